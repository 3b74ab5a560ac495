#pragma once

#include "portrait/drawing.hpp"
#include "portrait/layout_context.hpp"

// A glider's membranes: skin stretched from its front limbs to its hind ones on each side, flaps
// along the flanks of a body with too few limbs, or a web between all the limbs of a radial body.

// Lays out the membranes; the limbs they stretch between must be laid out first.
void add_membranes(layout_context& context);

// The membranes of one layer.
void draw_membranes(portrait_drawing& drawing, depth layer);
