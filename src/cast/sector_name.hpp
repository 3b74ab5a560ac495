#pragma once

#include <cstdint>
#include <string>

#include "core/dice.hpp"

// Names for a cast's sector when none is given: a made-up word and the kind of space it is,
// "Vaelin Drift", "Korras Reach". They come from dice of their own, seeded from the cast's seed,
// so the same cast has the same sector everywhere, and they follow the name rule of a species.

struct sector_names {
    dice_type dice;
};

sector_names sector_names_for(std::uint64_t cast_seed);

// The next name of the sequence: the first is the sector's name, the others are offered when it
// is taken.
std::string next_sector_name(sector_names& names);
