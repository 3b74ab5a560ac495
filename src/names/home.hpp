#pragma once

#include <string_view>

#include "core/creature.hpp"

// What a species' home lends its names: consonants for the names of a voiced species, and for
// one without a voice the places others name it after and the smells of its pheromones. Each
// is a list of entries separated by blanks (names/lists.hpp).
struct home_colour {
    std::string_view onsets;
    std::string_view codas;
    std::string_view places;
    std::string_view scents;
};

// The colour of the species' home environment, or of its unusual environment.
const home_colour& home_colour_of(const creature_data_type& creature);

// Whether the species lives in or by water: its names take liquid sounds.
bool lives_by_water(const creature_data_type& creature);

// What living by water lends a species' names besides its home's.
inline constexpr home_colour water_colour{
    .onsets = "l w r", .codas = "l r", .places = "Water Pool Stream", .scents = "Rain"};
