#pragma once

#include "portrait/drawing.hpp"
#include "portrait/face_frame.hpp"

// The mouth, with the teeth and fangs the species bears, and the drop of venom on a venomous
// fang.

// Whether the face shows a mouth: an energy feeder shows one only for the teeth or fangs in it.
bool shows_mouth(const portrait_traits& traits);

// The mouth from `corner` to `front`.
void draw_mouth(portrait_drawing& drawing, const face& where, point corner, point front);
