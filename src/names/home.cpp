/*
 * Maps a species' home environment to the consonants, places and scents its names draw on. The
 * table holds one row per environment_type before unusual, then one row per unusual_env_type
 * starting at unusual_start. The static_assert ties its length to both enums, so neither can grow
 * without a new row. lives_by_water decides whether water_colour is added on top.
 */
#include "names/home.hpp"

#include <array>

namespace {

// By environment_type, then by unusual_env_type after `unusual`.
constexpr std::array home_colours{
    // desert
    home_colour{"s z kh s", "s sh", "Dune Sand Mesa Dust", "Dust Sage Resin Flint"},
    // tundra or steppe
    home_colour{"k v kr g", "k rk", "Steppe Frost Tundra Snow", "Frost Lichen Snow Smoke"},
    // grassland
    home_colour{"h f s h", "s rn", "Plain Meadow Prairie Field", "Clover Hay Pollen Sorrel"},
    // forest
    home_colour{"f v th f", "f th", "Fern Bough Leaf Moss Root", "Pine Loam Moss Cedar"},
    // seashore
    home_colour{"l w sh", "l sh", "Shore Tide Surf Cove", "Brine Kelp Salt Driftwood"},
    // ice desert
    home_colour{"k kr v", "k rk", "Ice Rime Glacier Floe", "Frost Rime Snow Ozone"},
    // mountains or cliffside
    home_colour{"k t dr kr", "k t", "Crag Cliff Stone Peak Ledge", "Flint Lichen Stone Thyme"},
    // burrower
    home_colour{"m n d b", "m nd", "Burrow Deep Tunnel Loam", "Loam Clay Root Mould"},
    // swamp or bog
    home_colour{"l w b", "l m", "Bog Reed Mire Fen", "Peat Reed Mire Moss"},
    // fully aquatic
    home_colour{"l w sh r", "l sh", "Deep Reef Current Abyss", "Brine Kelp Salt Coral"},
    // exotic environment
    home_colour{"x q zh", "x zh", "Mist Ember Void Shimmer", "Ozone Sulphur Ember Ash"},
};

constexpr auto unusual_start = static_cast<std::size_t>(environment_type::unusual);
static_assert(home_colours.size() ==
              unusual_start + static_cast<std::size_t>(unusual_env_type::none));

}  // namespace

const home_colour& home_colour_of(const creature_data_type& creature) {
    if (creature.environment == environment_type::unusual &&
        creature.unusual_env != unusual_env_type::none) {
        // The row at unusual_start belongs to the first unusual_env_type, not to
        // environment_type::unusual itself, which has no row of its own.
        return home_colours[unusual_start + static_cast<std::size_t>(creature.unusual_env)];
    }
    // Only a record no stage has seen lives nowhere; open country suits it.
    if (creature.environment >= environment_type::unusual) {
        return home_colours[static_cast<std::size_t>(environment_type::grassland)];
    }
    // Only environments below unusual get here, so the index stays within the environment rows.
    return home_colours[static_cast<std::size_t>(creature.environment)];
}

bool lives_by_water(const creature_data_type& creature) {
    // Any one of the four flags, or a seashore environment, is enough.
    return creature.fully_aquatic || creature.swimmer || creature.amphibious ||
           creature.bog_dweller || lives_in(creature, environment_type::seashore);
}
