#include "portrait/movement.hpp"

namespace {

const tube& torso_of(const portrait_plan& plan) {
    return plan.parts[0].shape;  // every body plan lays out its torso first
}

// The torso's node `k` from its rear and a point on its outline `up` percent of its width above.
point above_torso(const portrait_plan& plan, int k, int up) {
    const tube_node& node = torso_of(plan).nodes[k];
    return node.at - point{0, percent(node.half_width, up)};
}

void add_fin(portrait_plan& plan, point front, point tip, point back, depth layer) {
    plan.fins[plan.fin_count++] = {front, tip, back, layer};
}

void add_wings(layout_context& context) {
    portrait_plan& plan = context.plan;
    const int span = percent(context.size, 80);
    if (context.creature.symmetry == symmetry_type::radial) {
        const point root = plan.dome_centre - point{0, percent(plan.dome_radius, 50)};
        plan.wings[plan.wing_count++] = {root, span, 200, depth::far};
        plan.wings[plan.wing_count++] = {root, span, 340, depth::front};
        return;
    }
    const tube& torso = torso_of(plan);
    const int middle = torso.count / 2;
    const point root =
        between(above_torso(plan, middle, 60), above_torso(plan, torso.count - 1, 60), 1, 2);
    // raised behind the body, the near one spread towards the viewer
    plan.wings[plan.wing_count++] = {root, span, 240, depth::far};
    plan.wings[plan.wing_count++] = {root, span, 200, depth::front};
}

// The nearest limb of `role` that lies frontmost (`front`) or rearmost along the body.
const limb_part* end_limb(const portrait_plan& plan, limb_role role, depth layer, bool front) {
    const limb_part* found = nullptr;
    for (int k = 0; k < plan.limb_count; ++k) {
        const limb_part& limb = plan.limbs[k];
        if (limb.role != role || limb.layer != layer) continue;
        const int x = limb.shape.nodes[0].at.x;
        if (found == nullptr ||
            (front ? x > found->shape.nodes[0].at.x : x < found->shape.nodes[0].at.x)) {
            found = &limb;
        }
    }
    return found;
}

void add_membrane(portrait_plan& plan, const limb_part& front, const limb_part& rear, depth layer) {
    membrane_plan& membrane = plan.membranes[plan.membrane_count++];
    membrane.corners[0] = tube_end(front.shape);
    membrane.corners[1] = front.shape.nodes[0].at;
    membrane.corners[2] = rear.shape.nodes[0].at;
    membrane.corners[3] = tube_end(rear.shape);
    membrane.count = 4;
    membrane.layer = layer;
}

// Flaps along the flanks of a body with too few limbs to stretch a membrane between.
void add_flank_flaps(portrait_plan& plan) {
    const tube& torso = torso_of(plan);
    const tube_node& front = torso.nodes[torso.count - 1];
    const tube_node& rear = torso.nodes[0];
    membrane_plan& membrane = plan.membranes[plan.membrane_count++];
    membrane.corners[0] = front.at;
    membrane.corners[1] = front.at + point{-front.half_width, front.half_width * 2};
    membrane.corners[2] = rear.at + point{rear.half_width, rear.half_width * 2};
    membrane.corners[3] = rear.at;
    membrane.count = 4;
    membrane.layer = depth::front;
}

// A web between the ends of a radial body's limbs, all round it.
void add_web(portrait_plan& plan) {
    membrane_plan& membrane = plan.membranes[plan.membrane_count++];
    membrane.web = true;
    membrane.middle = plan.dome_centre;
    membrane.layer = depth::far;
    for (int k = 0; k < plan.limb_count && membrane.count < 12; ++k) {
        if (plan.limbs[k].role == limb_role::extra) continue;
        membrane.corners[membrane.count++] = tube_end(plan.limbs[k].shape);
    }
}

void add_membranes(layout_context& context) {
    portrait_plan& plan = context.plan;
    if (context.creature.symmetry == symmetry_type::radial && context.creature.num_limbs >= 3) {
        add_web(plan);
        return;
    }
    for (const depth layer : {depth::far, depth::body}) {
        const limb_part* front = end_limb(plan, limb_role::handling,
                                          layer == depth::body ? depth::front : depth::far, true);
        if (front == nullptr) front = end_limb(plan, limb_role::walking, layer, true);
        const limb_part* rear = end_limb(plan, limb_role::walking, layer, false);
        if (front != nullptr && rear != nullptr && front != rear) {
            add_membrane(plan, *front, *rear, layer == depth::body ? depth::front : depth::far);
        }
    }
    if (plan.membrane_count == 0) add_flank_flaps(plan);
}

void add_fins(layout_context& context) {
    const creature_data_type& creature = context.creature;
    portrait_plan& plan = context.plan;
    const int size = context.size;
    const bool has_tail = plan.tail >= 0;
    if (creature.fully_aquatic || !has_tail) {
        const tube& torso = torso_of(plan);
        const int middle = torso.count / 2;
        const point base = above_torso(plan, middle, 80);
        const int half = torso.nodes[middle].half_width;
        add_fin(plan, base + point{percent(half, 50), 0},
                base + point{-percent(half, 70), -percent(size, creature.fully_aquatic ? 16 : 9)},
                base + point{-percent(half, 80), percent(half, 10)}, depth::body);
    }
    if (has_tail) {
        const tube& tail = plan.parts[plan.tail].shape;
        const point tip = tube_end(tail);
        const point before = tail.nodes[tail.count - 2].at;
        const int angle = angle_of(before, tip);
        const int reach = percent(size, creature.fully_aquatic ? 16 : 10);
        add_fin(plan, before, polar(tip, reach, angle - 40), tip, depth::body);
        add_fin(plan, before, polar(tip, reach, angle + 40), tip, depth::body);
    }
    if (creature.fully_aquatic && creature.symmetry == symmetry_type::bilateral) {
        const tube& torso = torso_of(plan);
        const tube_node& chest = torso.nodes[torso.count - 1];
        const point base =
            chest.at + point{-percent(chest.half_width, 40), percent(chest.half_width, 60)};
        add_fin(plan, base, base + point{-percent(size, 14), percent(size, 9)},
                base + point{-percent(size, 8), 0}, depth::front);
    }
}

// A tunneller digs with the claws of its handling limbs, or else of its foremost legs, or else
// with a plate on its snout.
void mark_digging(layout_context& context) {
    portrait_plan& plan = context.plan;
    const limb_role role =
        context.creature.handling_limbs > 0 ? limb_role::handling : limb_role::walking;
    bool marked = false;
    for (const depth layer : {depth::far, depth::body, depth::front}) {
        const limb_part* front = end_limb(plan, role, layer, true);
        if (front == nullptr) continue;
        plan.limbs[front - plan.limbs.data()].digging = true;
        marked = true;
    }
    if (!marked) plan.digging_snout = true;
}

}  // namespace

void add_movement_parts(layout_context& context) {
    const creature_data_type& creature = context.creature;
    if (creature.winged_flight) add_wings(context);
    if (creature.glider) add_membranes(context);
    if (creature.fully_aquatic || creature.swimmer || creature.amphibious) add_fins(context);
    if (creature.tunneller) mark_digging(context);
}
