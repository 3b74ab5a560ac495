#pragma once

#include "portrait/drawing.hpp"
#include "portrait/layout_context.hpp"

// The tail, and the weapons it bears: a clubbed tail's bony mace, a stinger.

// A tail from `root`, `length` long, leaving at `angle` degrees and curling by `curl` degrees.
void add_tail(layout_context& context, point root, int length, int width, int angle, int curl);

// A clubbed tail or a stinger needs a tail to grow on: a body plan without one grows one from
// the rear of its torso (arched over the crown of a radial body).
void add_weapon_tail(layout_context& context);

// The club and the stinger at the tail's tip, when there is a tail.
void draw_tail_weapons(portrait_drawing& drawing);
