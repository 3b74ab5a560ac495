/*
 * Holds the display text for each society_type in enum order; hive is last, there is no none
 * value, and the static_assert counts from hive.
 */
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/values/display.hpp"

// How a species lives with its own kind.

enum class society_type : std::uint8_t {
    solitary,
    pair_bonding,
    family_group,
    pack_troop,
    herd,
    hive
};
inline constexpr std::array<std::string_view, 6> societies{
    "Solitary", "Pair-Bonding", "Family Group", "Pack or Troop", "Herd", "Hive"};
static_assert(societies.size() == static_cast<std::size_t>(society_type::hive) + 1);
