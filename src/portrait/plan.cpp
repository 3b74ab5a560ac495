/*
 * Fills and queries the portrait plan. Each add appends one piece to a fixed array and its count.
 * bounds measures how far everything reaches once drawn, and move_plan shifts every stored
 * position by one offset. bounds starts from the first part's first node, so the torso must be
 * laid out before it is called. Limb ends, wings, spikes and the face are grown by their drawn
 * reach rather than by their bare points.
 */
#include "portrait/plan.hpp"

#include <algorithm>
#include <limits>

#include "portrait/fixed_list.hpp"

namespace {

// Widens the box to hold a square of half-side `margin` around `at`.
void grow(box& bounds, point at, int margin) {
    bounds.left = std::min(bounds.left, at.x - margin);
    bounds.right = std::max(bounds.right, at.x + margin);
    bounds.top = std::min(bounds.top, at.y - margin);
    bounds.bottom = std::max(bounds.bottom, at.y + margin);
}

// A tube's outline lies up to six percent wider than its nodes' widths (tube_sides).
void grow(box& bounds, const tube& shape) {
    for (int k = 0; k < shape.count; ++k)
        grow(bounds, shape.nodes[k].at, percent(shape.nodes[k].half_width, 106));
}

}  // namespace

int add_part(portrait_plan& plan, const tube& shape, depth layer) {
    // The returned index is where the part sits, for example 0 for the torso. This is the value
    // plan.tail holds for the tail.
    appended(plan.parts, plan.part_count, "body parts") = {shape, layer};
    return plan.part_count - 1;
}

limb_part& add_limb(portrait_plan& plan, const tube& shape, limb_role role, depth layer) {
    limb_part& limb = appended(plan.limbs, plan.limb_count, "limbs");
    // Resets the slot so its end piece, size, ground and digging flags start at their defaults.
    // The caller then sets only what applies.
    limb = {};
    limb.shape = shape;
    limb.role = role;
    limb.layer = layer;
    return limb;
}

void add_fin(portrait_plan& plan, const fin_plan& fin) {
    appended(plan.fins, plan.fin_count, "fins") = fin;
}

void add_wing(portrait_plan& plan, const wing_plan& wing) {
    appended(plan.wings, plan.wing_count, "wings") = wing;
}

membrane_plan& add_membrane(portrait_plan& plan, depth layer) {
    membrane_plan& membrane = appended(plan.membranes, plan.membrane_count, "membranes");
    membrane = {};
    membrane.layer = layer;
    return membrane;
}

void add_fringe_root(portrait_plan& plan, point root) {
    appended(plan.fringe, plan.fringe_count, "fringe strands") = root;
}

point above_torso(const portrait_plan& plan, int k, int up) {
    const tube_node& node = torso_of(plan).nodes[k];
    // Up is negative y, so `up` = 100 lifts the node by its full half-width to the top of its
    // outline.
    return node.at - point{0, percent(node.half_width, up)};
}

// Facing right, the frontmost limb has the largest root x. A strict comparison keeps the first of
// limbs that share an x.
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

bool has_layer(const portrait_plan& plan, depth layer) {
    for (int k = 0; k < plan.part_count; ++k) {
        if (plan.parts[k].layer == layer) return true;
    }
    for (int k = 0; k < plan.limb_count; ++k) {
        if (plan.limbs[k].layer == layer) return true;
    }
    return false;
}

bool has_main_limbs(const portrait_plan& plan) {
    for (int k = 0; k < plan.limb_count; ++k) {
        if (plan.limbs[k].role != limb_role::extra) return true;
    }
    return false;
}

int lowest_body_point(const portrait_plan& plan) {
    // Larger y lies lower. With no parts the result stays at the smallest int.
    int lowest = std::numeric_limits<int>::min();
    for (int k = 0; k < plan.part_count; ++k) {
        lowest = std::max(lowest, lowest_outline_point(plan.parts[k].shape));
    }
    return lowest;
}

int end_reach(const limb_part& limb) {
    // Uses the half-width at the limb's last node, its tip. For example, end_size 40 and width 10
    // give 100 for a fluke and 80 otherwise.
    const int width = limb.shape.nodes[limb.shape.count - 1].half_width;
    // a flipper lies back twice its length; claws reach twice the limb's width past the digits
    if (limb.end == limb_end::fluke) return 2 * limb.end_size + 2 * width;
    return limb.end_size + 4 * width;
}

box bounds(const portrait_plan& plan) {
    // Seeded from the torso's first node, so the box is never empty. This needs at least one part.
    box all{plan.parts[0].shape.nodes[0].at.x, plan.parts[0].shape.nodes[0].at.y,
            plan.parts[0].shape.nodes[0].at.x, plan.parts[0].shape.nodes[0].at.y};
    for (int k = 0; k < plan.part_count; ++k) grow(all, plan.parts[k].shape);
    const tube& torso = torso_of(plan);
    for (int k = 0; k < torso.count; ++k) {
        // Spikes stand out from the torso's outline, so each node grows by its half-width plus
        // their length.
        grow(all, torso.nodes[k].at, torso.nodes[k].half_width + plan.spike_length);
    }
    // The tail's tip grows by the weapon's reach; a plan without a tail (-1) skips this.
    if (plan.tail >= 0) grow(all, tube_end(plan.parts[plan.tail].shape), plan.tail_weapon);
    for (int k = 0; k < plan.limb_count; ++k) {
        const limb_part& limb = plan.limbs[k];
        grow(all, limb.shape);
        const point end = tube_end(limb.shape);
        const int reach = end_reach(limb);
        // A grounded foot grows up and sideways by its reach, but down only by end_size. For
        // example, an end at (100, 0) with reach 80 and end_size 40 spans x 20 to 180 and y -80 to
        // 40.
        if (limb.on_ground) {
            // a foot spreads along the ground, down to its sole and never into the ground
            grow(all, {end.x - reach, end.y - reach}, 0);
            grow(all, {end.x + reach, end.y + limb.end_size}, 0);
        } else {
            grow(all, end, reach);
        }
    }
    for (int k = 0; k < plan.fin_count; ++k) grow(all, plan.fins[k].tip, 0);
    for (int k = 0; k < plan.wing_count; ++k) {
        const wing_plan& wing = plan.wings[k];
        // The wing's tip lies `span` from its root towards its angle. A margin of 12% of the span
        // covers the wing's width there.
        grow(all, polar(wing.root, wing.span, wing.angle), percent(wing.span, 12));
    }
    for (int k = 0; k < plan.membrane_count; ++k) {
        const membrane_plan& membrane = plan.membranes[k];
        for (int c = 0; c < membrane.count; ++c) grow(all, membrane.corners[c], 0);
    }
    for (int k = 0; k < plan.fringe_count; ++k) grow(all, plan.fringe[k], plan.fringe_length);
    // Without a head, the face sits on the last node of the first part, its crown.
    if (plan.head.present) {
        grow(all, plan.head.back, plan.head.height / 2 + plan.face_reach);
        grow(all, plan.head.snout, plan.face_reach);
    } else {
        const tube& body = plan.parts[0].shape;
        const tube_node& crown = body.nodes[body.count - 1];
        grow(all, crown.at, crown.half_width + plan.face_reach);
    }
    return all;
}

// Only positions move: widths, radii, lengths and layers stay as they are.
void move_plan(portrait_plan& plan, point by) {
    const auto move_tube = [by](tube& shape) {
        for (int k = 0; k < shape.count; ++k) shape.nodes[k].at = shape.nodes[k].at + by;
    };
    for (int k = 0; k < plan.part_count; ++k) move_tube(plan.parts[k].shape);
    for (int k = 0; k < plan.limb_count; ++k) move_tube(plan.limbs[k].shape);
    plan.head.back = plan.head.back + by;
    plan.head.snout = plan.head.snout + by;
    for (int k = 0; k < plan.fin_count; ++k) {
        fin_plan& fin = plan.fins[k];
        // Rebuilt whole from its three moved points, keeping its layer.
        fin = {fin.front + by, fin.tip + by, fin.back + by, fin.layer};
    }
    for (int k = 0; k < plan.wing_count; ++k) plan.wings[k].root = plan.wings[k].root + by;
    for (int k = 0; k < plan.membrane_count; ++k) {
        membrane_plan& membrane = plan.membranes[k];
        for (int c = 0; c < membrane.count; ++c) membrane.corners[c] = membrane.corners[c] + by;
    }
    for (int k = 0; k < plan.fringe_count; ++k) plan.fringe[k] = plan.fringe[k] + by;
    plan.dome_centre = plan.dome_centre + by;
}
