#include "portrait/tube.hpp"

#include "portrait/fixed_list.hpp"

void add_node(tube& shape, point at, int half_width) {
    appended(shape.nodes, shape.count, "a tube's nodes") = {at, half_width};
}

int end_angle(const tube& shape) {
    return angle_of(shape.nodes[shape.count - 2].at, shape.nodes[shape.count - 1].at);
}

tube curling_tube(point from, int angle, int curl, int length, int root_width, int tip_width,
                  int nodes) {
    tube shape;
    const int steps = nodes - 1;
    point at = from;
    for (int k = 0; k <= steps; ++k) {
        add_node(shape, at, root_width + (tip_width - root_width) * k / steps);
        at = polar(at, length / steps, angle + curl * k / steps);
    }
    return shape;
}
