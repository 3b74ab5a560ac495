/*
 * Lists a species' diets, feeding methods and metabolisms as enumerations. Each comes with a
 * display table whose entry i is the report text of enumerator i, and the static_asserts check
 * that each table has one entry per enumerator.
 */
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/values/display.hpp"

// What a species eats, how it gets it, and how fast it burns it.

enum class diet_type : std::uint8_t { carnivore, omnivore, herbivore, ergivore };
inline constexpr std::array<std::string_view, 4> diets{"Carnivore", "Omnivore", "Herbivore",
                                                       "Ergivore"};
// diet_type has no none enumerator, so before_none cannot take this table.
static_assert(diets.size() == static_cast<std::size_t>(diet_type::ergivore) + 1);

// Each diet's methods form one run, in diet order: carnivore 0 to 5, omnivore 6 to 8, herbivore 9
// to 12, ergivore 13 to 16. For example, values_between<feeding_type::gatherer_hunter,
// feeding_type::grazer> gives the three omnivore methods.
enum class feeding_type : std::uint8_t {
    // carnivore methods
    stalker,
    chaser,
    scavenger,
    pouncer,
    herder,
    trapper,
    // omnivore methods
    gatherer_hunter,
    opportunist_browser,
    hunter_browser,
    // herbivore methods
    grazer,
    browser,
    saprophytic,
    gatherer,
    // ergivore (energy-feeding) methods
    pure,
    mixed,
    rooted,
    tapper
};
inline constexpr std::array<std::string_view, 17> feeding_methods{
    "Stalker",        "Chaser",  "Scavenger",       "Pouncer",
    "Herder",         "Trapper", "Gatherer/Hunter", "Opportunist Browser",
    "Hunter/Browser", "Grazer",  "Browser",         "Saprophytic",
    "Gatherer",       "Pure",    "Mixed",           "Rooted",
    "Tapper"};
static_assert(feeding_methods.size() == static_cast<std::size_t>(feeding_type::tapper) + 1);

enum class metabolism_type : std::uint8_t { cold_blooded, warm_blooded, hyperactive };
inline constexpr std::array<std::string_view, 3> metabolisms{"Cold-Blooded", "Warm-Blooded",
                                                             "Hyperactive"};
static_assert(metabolisms.size() == static_cast<std::size_t>(metabolism_type::hyperactive) + 1);
