#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/values/display.hpp"

// How a species has and raises its young.

enum class offspring_type : std::uint8_t {
    hordes_very_little,
    many_low,
    several_moderate,
    few_much,
    very_few_very_much
};
inline constexpr std::array<std::string_view, 5> offsprings{
    "Hordes/Very Little", "Many/Low", "Several/Moderate", "Few/Much", "Very Few/Very Much"};
static_assert(offsprings.size() ==
              static_cast<std::size_t>(offspring_type::very_few_very_much) + 1);
