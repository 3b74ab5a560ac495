#include "portrait/extra_limbs.hpp"

#include "portrait/head.hpp"
#include "portrait/marked_paths.hpp"

namespace {

depth alternate_side(int k) {
    return k % 2 == 0 ? depth::front : depth::far;
}

void add_extra(layout_context& context, const tube& shape, depth layer, limb_end end) {
    limb_part& limb = add_limb(context.plan, shape, limb_role::extra, layer);
    limb.end = end;
    limb.end_size = shape.nodes[shape.count - 1].half_width * 3;
}

void add_fringe(layout_context& context, point from, point to, int length) {
    constexpr int strands = 14;
    portrait_plan& plan = context.plan;
    plan.fringe_length = length;
    for (int k = 0; k < strands; ++k) add_fringe_root(plan, between(from, to, k, strands - 1));
}

// Where tentacle `k` of `count` grows: spaced along the back of the torso from its front
// towards its rear, and the direction it leaves in, up and back.
struct tentacle_root {
    point at;
    int angle;
};

tentacle_root tentacle_root_of(const tube& torso, int k, int count) {
    // a share of the way along the torso's nodes, from the front one back
    const int share = count == 1 ? 15 : 10 + 65 * k / (count - 1);
    const int steps = (torso.count - 1) * share;  // in hundredths of a segment
    const int segment = torso.count - 2 - steps / 100;
    const tube_node& behind = torso.nodes[segment];
    const tube_node& ahead = torso.nodes[segment + 1];
    const int within = 100 - steps % 100;  // how far from `behind` towards `ahead`
    const point axis = normalised(ahead.at - behind.at);
    const point back{axis.y, -axis.x};  // the axis turned a quarter towards the back
    const point centre = between(behind.at, ahead.at, within, 100);
    const int width = behind.half_width + (ahead.half_width - behind.half_width) * within / 100;
    return {centre + scaled(back, percent(width, 70), unit),
            angle_of({}, scaled(back, 2, 1) - axis)};
}

}  // namespace

void add_extra_limbs(layout_context& context) {
    const portrait_traits& traits = context.traits;
    const head_plan& head = context.plan.head;
    const int count = traits.extra_limbs;
    if (count == 0) return;
    const int size = context.size;
    if (count == many_extra_limbs) {
        // a beard of strands under the jaw, down to the throat
        add_fringe(context, on_head(head, 75, -40), on_head(head, 5, -45), percent(size, 9));
        return;
    }
    const int head_length = distance(head.back, head.snout);
    const int facing = angle_of(head.back, head.snout);
    for (int k = 0; k < count; ++k) {
        const int spread = (k / 2) * 12;  // each pair fans out a little further
        const depth layer = alternate_side(k);
        switch (traits.extras) {
            case extra_kind::feeler: {
                const point root = on_head(head, 55 - (k / 2) * 10, 42);
                add_extra(context,
                          curling_tube(root, facing - 75 - spread, 35, percent(size, 24),
                                       percent(size, 1) + 3, percent(size, 1) + 2, 4),
                          layer, limb_end::feeler);
                break;
            }
            case extra_kind::tendril: {
                const point root = on_head(head, 78 - (k / 2) * 8, -14);
                add_extra(context,
                          curling_tube(root, facing + 80 - spread, -40, percent(head_length, 60),
                                       percent(head.height, 9), percent(head.height, 4), 4),
                          layer, limb_end::none);
                break;
            }
            case extra_kind::trunk:
                if (k == 0) {
                    add_extra(context,
                              curling_tube(head.snout, facing + 50, 70, percent(size, 30),
                                           percent(head.height, 22), percent(head.height, 11), 5),
                              depth::front, limb_end::none);
                    break;
                }
                [[fallthrough]];
            case extra_kind::tentacle: {
                // from along the back, reaching up and back and curling over
                // the near ones grow out of the body's own outline, the far ones from behind it
                const tentacle_root root = tentacle_root_of(torso_of(context.plan), k, count);
                add_extra(
                    context,
                    curling_tube(root.at, root.angle, k % 2 == 0 ? -110 : 110, percent(size, 28),
                                 percent(context.girth, 13), percent(context.girth, 4), 6),
                    layer == depth::front ? depth::body : layer, limb_end::none);
                break;
            }
        }
    }
}

void draw_fringe(portrait_drawing& drawing) {
    const portrait_plan& plan = drawing.plan;
    if (plan.fringe_count == 0) return;
    svg_out& svg = drawing.svg;
    open_marked(drawing, "fringe");
    const int length = plan.fringe_length;
    for (int k = 0; k < plan.fringe_count; ++k) {
        const point root = plan.fringe[k];
        const int sway = (k % 3 - 1) * length / 4;
        move_to(svg, root);
        quad_to(svg, root + point{sway, length / 2},
                root + point{-sway / 2, length - (k % 2) * length / 5});
    }
    close_lines(drawing, drawing.colours.outline, drawing.stroke);
}
