#pragma once

#include "portrait/drawing.hpp"

// The coat's markings in the palette's marking colour, laid over the body under its covering:
// stripes or bands across the body's axis, scattered spots, a belly paler than the back, or a
// saddle darker than the flanks.

// The markings' pattern or gradient into the <defs>; `turn` is the body's slant in degrees.
void put_markings(portrait_drawing& drawing, int turn);

// Whether the species bears markings over `drawing`'s body.
bool has_markings(const portrait_drawing& drawing);
