#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/values/display.hpp"

// How a species' body is laid out.

enum class symmetry_type : std::uint8_t { bilateral, radial };
inline constexpr std::array<std::string_view, 2> symmetries{"Bilateral", "Radial"};
static_assert(symmetries.size() == static_cast<std::size_t>(symmetry_type::radial) + 1);

enum class posture_type : std::uint8_t {
    horizontal,
    centauroid,
    semi_upright,
    upright,
    invertebrate
};
inline constexpr std::array<std::string_view, 5> postures{
    "Horizontal", "Centauroid", "Semi-Upright", "Upright", "Invertebrate"};
static_assert(postures.size() == static_cast<std::size_t>(posture_type::invertebrate) + 1);
