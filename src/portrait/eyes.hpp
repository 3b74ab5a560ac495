#pragma once

#include "portrait/drawing.hpp"
#include "portrait/face_frame.hpp"

// The eyes: as many as the record says and where it says, plain dark eyespots for a species that
// senses motion only. Each is one of two shared eyes in the <defs>, a near one and a smaller far
// one. On a head they sit in pairs, seen from three quarters so that both eyes of a pair show; on
// a radial crown, in a ring or an arc; eyes on stalks rise above the face.

// The near and the far eye into the <defs>, sized for the face.
void put_eye_symbols(portrait_drawing& drawing);

void draw_eyes(portrait_drawing& drawing, const face& where);
