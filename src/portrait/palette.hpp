#pragma once

#include <cstdint>

#include "core/dice.hpp"
#include "portrait/colour.hpp"
#include "portrait/traits.hpp"

// The colours of one portrait: the backdrop's from the habitat; the species' own chosen by the
// portrait's dice from the colours its covering comes in (fur in golds, russets, slate blues and
// mosses; feathers and scales in blues, reds, greens and golds; shells lacquered), drawn towards
// its habitat, or, now and then, in its habitat's own camouflage; its markings (stripes, spots,
// bands, a pale belly, a dark saddle) by its covering and the dice; and the whole kept readable
// against the ground behind it.

// The markings laid over the coat in the marking colour.
enum class markings : std::uint8_t { none, stripes, spots, bands, pale_belly, dark_saddle };

struct palette {
    colour sky_top;
    colour sky_low;
    colour ground;
    colour distance;  // hills, dunes, trees, the far water
    colour detail;    // tufts, stones, reeds
    colour body;
    colour far_body;  // the far side, in shadow
    colour outline;
    colour ink;      // the covering's marks
    colour second;   // the second covering of a combined one, or a chameleon's blotches
    colour marking;  // the markings' colour
    markings pattern = markings::none;
    colour iris;
    colour ivory;  // horns, tusks, teeth, claws
    colour horn;   // hooves
};

palette palette_of(const portrait_traits& traits, dice_type& dice);

// How light a colour looks, from 0 (black) to 255 (white).
int lightness(colour shade);
