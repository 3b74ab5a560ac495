#pragma once

#include <array>
#include <span>
#include <string_view>

#include "core/enumerations.hpp"
#include "report/field_reading.hpp"

// The values the tables produce for each enumerated field, in the tables' order, and the words
// the one-sentence summary uses for them. Only what some roll makes is listed: a value listed
// here is offered to searches, completions and the page's filters, so a value no species can
// have would send a search through every seed for nothing. The tests of the field table hold a
// species for each value listed, and find none outside the list.

namespace value_sets {

// What the home environment line can start with: an ordinary environment or an unusual one.
inline constexpr std::array<std::string_view, 11> home_environments{
    environments[0],         environments[1],         environments[2],
    environments[3],         environments[4],         unusual_environments[0],
    unusual_environments[1], unusual_environments[2], unusual_environments[3],
    unusual_environments[4], unusual_environments[5]};
inline constexpr std::array<std::string_view, 11> home_environment_words{
    "of the desert",
    "of the tundra",
    "of the open grasslands",
    "of the forest",
    "of the seashore",
    "of the ice deserts",
    "of the mountains and cliffs",
    "of underground burrows",
    "of the swamps and bogs",
    "of the open water",
    "of an exotic environment",
};

// The environments that can surround a seashore or an unusual home.
inline constexpr std::span<const std::string_view> surrounding_environments{environments.data(), 5};

inline constexpr std::span<const std::string_view> all_diets{diets};
inline constexpr std::array<std::string_view, 4> diet_words{"carnivore", "omnivore", "herbivore",
                                                            "ergivore"};
// A mixed energy feeder's second diet is drawn until it is a material one.
inline constexpr std::span<const std::string_view> material_diets{diets.data(), 3};

inline constexpr std::span<const std::string_view> all_feeding_methods{feeding_methods};
inline constexpr std::array<std::string_view, 17> feeding_words{
    "hunts by stalking",
    "runs its prey down",
    "scavenges",
    "hunts by pouncing",
    "herds its prey",
    "traps its prey",
    "gathers as well as hunts",
    "browses on whatever it finds",
    "hunts as well as browses",
    "grazes",
    "browses",
    "feeds on decaying matter",
    "gathers its food",
    "lives on energy alone",
    "feeds on energy as well as food",
    "draws energy while rooted",
    "taps sources of energy",
};
// The feeding methods of the material diets, carnivore to herbivore.
inline constexpr std::span<const std::string_view> material_feeding_methods{
    feeding_methods.data(), static_cast<std::size_t>(feeding_type::gatherer) + 1};

inline constexpr std::span<const std::string_view> all_metabolisms{metabolisms};
inline constexpr std::array<std::string_view, 3> metabolism_words{"cold-blooded", "warm-blooded",
                                                                  "hyperactive"};

inline constexpr std::span<const std::string_view> all_societies{societies};
inline constexpr std::array<std::string_view, 6> society_words{
    "lives alone",    "lives in bonded pairs", "lives in family groups", "lives in packs or troops",
    "lives in herds", "lives in a hive",
};

// Every total of the size roll above the big band is huge: no roll makes a giant.
inline constexpr std::span<const std::string_view> occurring_sizes{
    sizes.data(), static_cast<std::size_t>(size_type::huge) + 1};
inline constexpr std::array<std::string_view, 7> size_words{"tiny", "small", "short", "",
                                                            "tall", "big",   "huge"};

inline constexpr std::span<const std::string_view> all_bulks{bulks};
inline constexpr std::array<std::string_view, 5> bulk_words{"slight", "lightly built", "", "heavy",
                                                            "bulky"};

inline constexpr std::span<const std::string_view> all_chain_positions{chain_positions};
inline constexpr std::span<const std::string_view> all_offsprings{offsprings};
inline constexpr std::span<const std::string_view> all_movement_methods{
    field_reading::movement_methods};
inline constexpr std::span<const std::string_view> all_symmetries{symmetries};
inline constexpr std::span<const std::string_view> all_postures{postures};

// The senses, from the least to the most acute. A burrower that cannot see stands below the
// vision table's lowest band.
inline constexpr std::array<std::string_view, 8> vision_levels{
    "Virtually Blind (can sense the presence of light but nothing else)",
    "Motion detection only",
    "Poor",
    "Average",
    "Good (human range)",
    "Excellent",
    "Extraordinary (hawk-like)",
    "Astonishing",
};
inline constexpr std::array<std::string_view, 4> hearing_levels{"Poor", "Average (human-level)",
                                                                "Good (dog-like)", "Excellent"};
inline constexpr std::array<std::string_view, 4> kinesthetic_levels{
    "Poor", "Average (human-level)", "Good (as cats or monkeys)", "Excellent (born acrobats)"};
inline constexpr std::array<std::string_view, 5> taste_levels{
    "No sense of Taste",
    "Poor",
    "Average (as human)",
    "Good",
    "Excellent; with training can determine exact chemical makeup of substances",
};
inline constexpr std::array<std::string_view, 5> smell_levels{
    "No sense of Smell",
    "Poor",
    "Average (as human)",
    "Good; can track by scent",
    "Excellent; Bloodhound level; can track by scent and detect and identify very weak scents",
};

}  // namespace value_sets
