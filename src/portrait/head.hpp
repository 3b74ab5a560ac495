#pragma once

#include "portrait/layout_context.hpp"

// A bilateral species' head and the neck it sits on.

// The head, whose skull starts at `back` and whose snout points `angle` degrees, its height by
// the species' diet.
void add_head(layout_context& context, point back, int angle, int length);

// A neck from `root` to `top`, as thick as the body's girth allows.
void add_neck(layout_context& context, point root, point top, int root_width, int top_width);

// The point `along` percent of the way from the back of the head to the snout, `up` percent of
// the head's height above its middle line.
point on_head(const head_plan& head, int along, int up);
