#pragma once

#include "portrait/drawing.hpp"
#include "portrait/layout_context.hpp"

// Wings for winged flight: a pair raised from the shoulders, the far one behind the body. They
// are feathered on a feathered species, clear insect wings on a shelled one, and a bat's skin
// wings on any other.

void add_wings(layout_context& context);

// The wings of one layer.
void draw_wings(portrait_drawing& drawing, depth layer);
