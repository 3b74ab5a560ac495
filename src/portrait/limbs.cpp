#include "portrait/limbs.hpp"

#include <string_view>

namespace {

struct end_name {
    std::string_view text;
    limb_end end;
};

constexpr end_name limb_ends[] = {
    {"Running Hooves", limb_end::hoof},    {"Cloven Hoof", limb_end::cloven_hoof},
    {"Walking Paws", limb_end::paw},       {"Grasping Paws", limb_end::grasping_paw},
    {"Crude Hands", limb_end::crude_hand}, {"Hands", limb_end::hand},
    {"Large Fluke", limb_end::fluke},
};

limb_end end_named(std::string_view text) {
    for (const end_name& entry : limb_ends) {
        if (entry.text == text) return entry.end;
    }
    return limb_end::paw;
}

// The kinds of extra limb, by how strong the record says they are.
enum class extra_kind { feeler, tendril, tentacle, trunk };

extra_kind extra_kind_of(std::string_view strength) {
    if (strength.starts_with("Weak")) return extra_kind::tendril;
    if (strength.starts_with("Fair")) return extra_kind::tentacle;
    if (strength.starts_with("Strong")) return extra_kind::trunk;
    return extra_kind::feeler;
}

depth alternate_side(int k) {
    return k % 2 == 0 ? depth::front : depth::far;
}

void add_extra(layout_context& context, const tube& shape, depth layer, limb_end end) {
    limb_part& limb = add_limb(context.plan, shape, limb_role::extra, layer);
    limb.end = end;
    limb.end_size = shape.nodes[shape.count - 1].half_width * 3;
}

void add_fringe(layout_context& context, point from, point to, int length) {
    portrait_plan& plan = context.plan;
    plan.fringe_count = 14;
    plan.fringe_length = length;
    for (int k = 0; k < plan.fringe_count; ++k) {
        plan.fringe[k] = between(from, to, k, plan.fringe_count - 1);
    }
}

}  // namespace

point on_head(const head_plan& head, int along, int up) {
    const point centre = between(head.back, head.snout, along, 100);
    const point across = quarter_turn(normalised(head.snout - head.back));
    return centre - scaled(across, percent(head.height, up), unit);
}

limb_end walking_end(const creature_data_type& creature) {
    return end_named(creature.walk_limb_type);
}

limb_end handling_end(const creature_data_type& creature) {
    return end_named(creature.hand_limb_type);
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

void add_walking_leg(layout_context& context, point root, int foot_x, leg_style style,
                     depth layer) {
    const limb_end end = walking_end(context.creature);
    const int leg = context.leg;
    const int thick = percent(context.girth, style == leg_style::upright ? 60 : 46);
    const int foot = end == limb_end::fluke ? percent(leg, 26) : percent(leg, 13);
    const bool hind = style != leg_style::fore;
    tube shape;
    if (context.creature.glider) {
        // spread to stretch the gliding membrane: fore legs forward, hind legs back
        const point ankle =
            root + point{hind ? -percent(leg, 65) : percent(leg, 65), percent(leg, 55)};
        add_node(shape, root, thick);
        add_node(shape, between(root, ankle, 1, 2) + point{0, percent(leg, 8)}, percent(thick, 55));
        add_node(shape, ankle, percent(thick, 34));
    } else if (context.plan.airborne) {
        // tucked under the body, trailing backwards
        const point ankle = root + point{-percent(leg, 55), percent(leg, 50)};
        const point knee =
            middle_joint(root, ankle, percent(leg, 45), percent(leg, 45), hind ? -1 : 1);
        add_node(shape, root, thick);
        add_node(shape, knee, percent(thick, 55));
        add_node(shape, ankle, percent(thick, 34));
    } else if (style == leg_style::hind) {
        const point ankle{foot_x, -foot};
        const point hock = ankle + point{-percent(leg, 12), -percent(leg, 26)};
        const int bone = percent(distance(root, hock), 60);
        add_node(shape, root, thick);
        add_node(shape, middle_joint(root, hock, bone, bone, -1), percent(thick, 55));
        add_node(shape, hock, percent(thick, 36));
        add_node(shape, ankle, percent(thick, 30));
    } else {
        const point ankle{foot_x, -foot};
        const int bone = percent(distance(root, ankle), style == leg_style::upright ? 53 : 54);
        const bool knee_forward = style == leg_style::upright;
        add_node(shape, root, percent(thick, 90));
        add_node(shape, middle_joint(root, ankle, bone, bone, knee_forward ? -1 : 1),
                 percent(thick, knee_forward ? 52 : 45));
        add_node(shape, ankle, percent(thick, 30));
    }
    limb_part& limb = add_limb(context.plan, shape, limb_role::walking, layer);
    limb.end = end;
    limb.end_size = foot;
    limb.on_ground = !context.plan.airborne;
}

void add_arm(layout_context& context, point root, point hand, depth layer) {
    const int thick = percent(context.girth, 30);
    const int bone = percent(distance(root, hand), 58);
    tube shape;
    add_node(shape, root, thick);
    add_node(shape, middle_joint(root, hand, bone, bone, 1), percent(thick, 62));
    add_node(shape, hand, percent(thick, 48));
    limb_part& limb = add_limb(context.plan, shape, limb_role::handling, layer);
    limb.end = handling_end(context.creature);
    limb.end_size = percent(context.size, 7);
}

void add_head(layout_context& context, point back, int angle, int length) {
    const creature_data_type& creature = context.creature;
    int height = percent(length, 52);
    int snout_share = 34;  // the snout's height against the skull's
    switch (creature.diet) {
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
    add_node(shape, head.snout, percent(height, snout_share / 2));
    add_part(context.plan, shape, depth::body);
}

void add_neck(layout_context& context, point root, point top, int root_width, int top_width) {
    tube shape;
    add_node(shape, root, root_width);
    add_node(shape, between(root, top, 55, 100) + point{percent(distance(root, top), 6), 0},
             (root_width + top_width) / 2);
    add_node(shape, top, top_width);
    add_part(context.plan, shape, depth::body);
}

void add_tail(layout_context& context, point root, int length, int width, int angle, int curl) {
    tube shape = curling_tube(root, angle, curl, length, width, percent(width, 18), 4);
    // a tail rests on the ground rather than through it
    for (int k = 0; k < shape.count; ++k) {
        tube_node& node = shape.nodes[k];
        if (!context.plan.airborne && node.at.y > -node.half_width) node.at.y = -node.half_width;
    }
    context.plan.tail = add_part(context.plan, shape, depth::body);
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

void add_extra_limbs(layout_context& context) {
    const creature_data_type& creature = context.creature;
    const head_plan& head = context.plan.head;
    const int count = creature.num_extra_limbs;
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
        switch (extra_kind_of(creature.ext_limb_st)) {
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
                const tentacle_root root = tentacle_root_of(context.plan.parts[0].shape, k, count);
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
