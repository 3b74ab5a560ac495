#pragma once

#include <string_view>

#include "portrait/colour.hpp"
#include "portrait/drawing.hpp"

// The path elements most parts are drawn as: marked with their class for what they are
// (class="wing", "fin", "weapon horns", ...), filled and outlined.

// `<path class="MARK" d="`, for the path data that follows.
void open_marked(portrait_drawing& drawing, std::string_view mark);

// Ends a path filled with `fill` (at `opacity`, unless empty) and outlined at the full width.
void close_painted(portrait_drawing& drawing, colour fill, std::string_view opacity);

// Ends a path filled with `fill` and outlined a little finer, as the small pieces of a face are:
// teeth, fangs, horns, pincers.
void close_finely(portrait_drawing& drawing, colour fill);

// Ends a path of unfilled lines in `ink`, `width` wide, with round ends: veins, rays, feathers.
void close_lines(portrait_drawing& drawing, colour ink, int width);
