#pragma once

#include <span>

#include "portrait/svg_writer.hpp"
#include "portrait/tube.hpp"

// Smooth outlines as SVG path data.

// The path data of the tube's outline (`d`), starting with its move: smooth curves along its
// sides, closed by round ends.
void put_tube(svg_out& svg, const tube& shape);

// A smooth closed curve through the points (a Catmull-Rom spline drawn as quadratic Béziers),
// starting with its move.
void put_smooth_loop(svg_out& svg, std::span<const point> points);
