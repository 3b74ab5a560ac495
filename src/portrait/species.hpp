#pragma once

#include "portrait/drawing.hpp"

// The species itself, drawn back to front: the far wings, membranes, fins, limbs and ends, then
// the body with its weapons and face, then the near limbs, membranes, fins and wings.
void draw_species(portrait_drawing& drawing);
