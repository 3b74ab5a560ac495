/*
 * Holds the report words for each categorical value, one array per enumeration, read by position
 * through display. The tables hold text only. The enumerations they index are in enumerations.hpp,
 * and each entry's position must match its literal's value. Empty strings mark values with no word
 * of their own: the last two environments and the last unusual environment.
 */
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "core/enumerations.hpp"

// The words the report prints for each enumeration value, in literal order.

inline constexpr std::array<std::string_view, 7> environments{
    "Desert", "Tundra or Steppe", "Grassland or other Open Country", "Forest", "Seashore", "", ""};

inline constexpr std::array<std::string_view, 7> unusual_environments{
    "Ice Desert",    "Mountains or Cliffside", "Burrower", "Swamp or Bog",
    "Fully Aquatic", "Exotic Environment",     ""};

inline constexpr std::array<std::string_view, 4> diets{"Carnivore", "Omnivore", "Herbivore",
                                                       "Ergivore"};

// Seventeen methods grouped by diet in feeding_type's order: six carnivore, three omnivore, four
// herbivore, four ergivore.
inline constexpr std::array<std::string_view, 17> feeding_methods{
    "Stalker",        "Chaser",  "Scavenger",       "Pouncer",
    "Herder",         "Trapper", "Gatherer/Hunter", "Opportunist Browser",
    "Hunter/Browser", "Grazer",  "Browser",         "Saprophytic",
    "Gatherer",       "Pure",    "Mixed",           "Rooted",
    "Tapper"};

inline constexpr std::array<std::string_view, 3> metabolisms{"Cold-Blooded", "Warm-Blooded",
                                                             "Hyperactive"};

inline constexpr std::array<std::string_view, 6> societies{
    "Solitary", "Pair-Bonding", "Family Group", "Pack or Troop", "Herd", "Hive"};

inline constexpr std::array<std::string_view, 8> sizes{"Tiny", "Small", "Short", "Average",
                                                       "Tall", "Big",   "Huge",  "Giant"};

inline constexpr std::array<std::string_view, 5> bulks{"Slight", "Light", "Average", "Heavy",
                                                       "Bulky"};

inline constexpr std::array<std::string_view, 5> chain_positions{"Low", "Middle", "Near Top",
                                                                 "Top, Shared", "Top, Solitary"};

inline constexpr std::array<std::string_view, 5> offsprings{
    "Hordes/Very Little", "Many/Low", "Several/Moderate", "Few/Much", "Very Few/Very Much"};

inline constexpr std::array<std::string_view, 2> symmetries{"Bilateral", "Radial"};

inline constexpr std::array<std::string_view, 5> postures{
    "Horizontal", "Centauroid", "Semi-Upright", "Upright", "Invertebrate"};

// display(diets, creature.diet) is the report text of a value.
template <std::size_t N, typename Enum>
constexpr std::string_view display(const std::array<std::string_view, N>& table, Enum value) {
    // at() throws std::out_of_range for a value past the end of the table, and a
    // constant-evaluated call with such a value does not compile. For example, display(sizes,
    // size_type::short_) reads index 2, "Short".
    return table.at(static_cast<std::size_t>(value));
}
