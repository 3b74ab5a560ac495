#pragma once

#include "portrait/drawing.hpp"

// The face, on the head of a bilateral species or the crown of a radial one: the mouth with its
// teeth and fangs, horns, tusks and a spear, the pincers of a limbless species with claws, a
// tunneller's digging plate, and the eyes over all.
void draw_face(portrait_drawing& drawing);
