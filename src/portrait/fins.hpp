#pragma once

#include "portrait/drawing.hpp"
#include "portrait/layout_context.hpp"

// Fins for swimmers, amphibians and aquatic species: a fin on the back (of a fully aquatic
// species, or of one with no tail), a pair at the tail's tip, and a flipper at the chest of a
// fully aquatic bilateral species.

// Lays out the fins; the torso and the tail must be laid out first.
void add_fins(layout_context& context);

// The fins of one layer.
void draw_fins(portrait_drawing& drawing, depth layer);
