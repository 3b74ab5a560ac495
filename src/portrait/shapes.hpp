#pragma once

#include <array>
#include <span>

#include "portrait/geometry.hpp"
#include "portrait/svg_writer.hpp"

// The shapes a species is built from. Most of a body is tubes: a torso, a neck, a head, a tail,
// each leg and tentacle is a line of nodes with a width at each, outlined by smooth curves and
// closed by round ends. Drawn all in one colour and outlined together, they read as one body.

struct tube_node {
    point at;
    int half_width = 0;
};

struct tube {
    std::array<tube_node, 7> nodes{};
    int count = 0;
};

void add_node(tube& shape, point at, int half_width);

inline point tube_end(const tube& shape) {
    return shape.nodes[shape.count - 1].at;
}

// The direction of the tube at its end, in degrees: where an end piece (a foot, a hand) points.
int end_angle(const tube& shape);

// The path data of the tube's outline (`d`), starting with its move.
void put_tube(svg_out& svg, const tube& shape);

// Smooth curves through the points (Catmull-Rom splines drawn as quadratic Béziers): an open one
// from the first point to the last, starting with its move, or a closed one.
void put_smooth_line(svg_out& svg, std::span<const point> points);
void put_smooth_loop(svg_out& svg, std::span<const point> points);
