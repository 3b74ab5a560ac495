#pragma once

#include "core/dice.hpp"
#include "portrait/palette.hpp"
#include "portrait/svg_writer.hpp"
#include "portrait/traits.hpp"

// The home environment behind the species: sky and ground, and what marks the place (dunes,
// grass, trees, the sea, snow, peaks, a burrow, reeds, the deep water). Drawn on the canvas
// directly, the ground line at `ground`.

// Where the ground meets the sky on the canvas in a habitat: the line the feet stand on, unless
// the species, seen from above, needs more ground in front of it.
int ground_line(habitat home);

// The sky's gradient, into the <defs>.
void put_sky_gradient(svg_out& svg, const palette& colours);

void draw_backdrop(svg_out& svg, habitat home, int ground, const palette& colours, dice_type& dice);
