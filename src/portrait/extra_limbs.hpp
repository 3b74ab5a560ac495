#pragma once

#include "portrait/drawing.hpp"
#include "portrait/layout_context.hpp"

// The extra limbs of a species with a head: feelers on the crown, tendrils at the mouth,
// tentacles along the back of its torso or a trunk, as their strength says; "many" as a fringe
// of strands under the jaw. (A radial body's extra limbs are laid out with it, in radial_body.)

// Lays out the extra limbs; the torso and the head must be laid out first.
void add_extra_limbs(layout_context& context);

// The fringe of "many" extra limbs, of a head or of a radial body.
void draw_fringe(portrait_drawing& drawing);
