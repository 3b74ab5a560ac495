/*
 * Adds a head and a neck to the plan as tube parts; on_head reads only the head_plan that add_head
 * fills.
 */
#include "portrait/head.hpp"

void add_head(layout_context& context, point back, int angle, int length) {
    int height = percent(length, 52);
    int snout_share = 34;  // the snout's height against the skull's
    switch (context.traits.diet) {
        case diet_type::carnivore:
            height = percent(length, 46);
            snout_share = 40;
            break;
        case diet_type::herbivore:
            height = percent(length, 44);
            snout_share = 56;
            break;
        case diet_type::omnivore:
            break;
        case diet_type::ergivore:
            height = percent(length, 64);
            snout_share = 44;
            break;
    }
    head_plan& head = context.plan.head;
    head.back = back;
    head.snout = polar(back, length, angle);
    head.height = height;
    head.present = true;
    tube shape;
    add_node(shape, head.back, percent(height, 44));
    add_node(shape, between(head.back, head.snout, 38, 100), percent(height, 50));
    // Node widths are half-widths, so the snout is snout_share percent of the height thick: a
    // carnivore of length 400 has height 184 and snout half-width 36.
    add_node(shape, head.snout, percent(height, snout_share / 2));
    add_part(context.plan, shape, depth::body);
}

void add_neck(layout_context& context, point root, point top, int root_width, int top_width) {
    tube shape;
    add_node(shape, root, root_width);
    // The neck's middle node is pushed 6 percent of its length towards +x, bowing the neck.
    add_node(shape, between(root, top, 55, 100) + point{percent(distance(root, top), 6), 0},
             (root_width + top_width) / 2);
    add_node(shape, top, top_width);
    add_part(context.plan, shape, depth::body);
}

point on_head(const head_plan& head, int along, int up) {
    const point centre = between(head.back, head.snout, along, 100);
    // This points below the middle line, so subtracting it moves up; normalised makes the offset
    // accurate only within five percent.
    const point across = quarter_turn(normalised(head.snout - head.back));
    return centre - scaled(across, percent(head.height, up), unit);
}
