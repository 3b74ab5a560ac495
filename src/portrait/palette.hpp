#pragma once

#include "core/dice.hpp"
#include "portrait/colour.hpp"
#include "portrait/traits.hpp"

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

palette palette_of(const portrait_traits& traits, dice_type& dice);
