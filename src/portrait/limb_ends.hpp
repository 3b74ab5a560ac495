#pragma once

#include "portrait/drawing.hpp"

// The ends of the limbs: a glyph for each foot and hand type (hooves, paws, hands, flukes,
// feeler knobs), drawn at the limb's end and turned with it, with the claws the species bears.
// Every foot standing on the ground is one shared foot, put into the <defs> by put_feet.

// The shared feet (a digging foot has its own) into the <defs>.
void put_feet(portrait_drawing& drawing);

// The ends of the limbs in one layer.
void draw_limb_ends(portrait_drawing& drawing, depth layer);
