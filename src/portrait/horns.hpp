#pragma once

#include "portrait/drawing.hpp"
#include "portrait/face_frame.hpp"

// Horns, butting horns, tusks and a spear on the face: beside the skull of a head, at each side
// of a radial crown.

// A horn's path data: a tapering, curving tube from `root`. Pincers and a digging plate are
// drawn the same way.
void put_horn(portrait_drawing& drawing, point root, int angle, int curl, int length, int width);

void draw_horns(portrait_drawing& drawing, const face& where);
