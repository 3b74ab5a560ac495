#pragma once

#include "core/creature.hpp"
#include "core/dice.hpp"
#include "portrait/svg_writer.hpp"

// Where a species lives, as its portrait's backdrop shows it.
enum class habitat : std::uint8_t {
    desert,
    tundra,
    grassland,
    forest,
    seashore,
    ice,
    mountains,
    burrows,
    swamp,
    ocean,
    exotic,
};

habitat habitat_of(const creature_data_type& creature);

// The colours of one portrait: the backdrop's from the habitat, the species' from the habitat
// shifted by its covering, each varied a little by the portrait's dice.
struct palette {
    colour sky_top;
    colour sky_low;
    colour ground;
    colour distance;  // hills, dunes, trees, the far water
    colour detail;    // tufts, stones, reeds
    colour body;
    colour far_body;  // the far side, in shadow
    colour outline;
    colour ink;     // the covering's marks
    colour second;  // the second covering of a combined one, or a chameleon's blotches
    colour iris;
    colour ivory;  // horns, tusks, teeth, claws
    colour horn;   // hooves
};

palette palette_of(const creature_data_type& creature, habitat home, dice_type& dice);
