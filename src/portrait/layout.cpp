#include <algorithm>
#include <array>

#include "portrait/body_plans.hpp"
#include "portrait/movement.hpp"

namespace {

// The species' height (or length, lying down) in millimetres, by size: a human is "Average".
constexpr std::array<int, 8> size_lengths{600, 950, 1350, 1700, 2100, 2600, 3500, 5000};

// How thick a build is against an average one, in percent.
constexpr std::array<int, 5> build_thickness{78, 89, 100, 112, 128};

// How long a walking leg is against a paw's, in percent, by what it ends in.
int leg_share(limb_end end) {
    switch (end) {
        case limb_end::hoof:
            return 118;
        case limb_end::cloven_hoof:
            return 112;
        case limb_end::grasping_paw:
            return 94;
        case limb_end::crude_hand:
            return 90;
        case limb_end::fluke:
            return 70;
        default:
            return 100;
    }
}

void grow(box& bounds, point at, int margin) {
    bounds.left = std::min(bounds.left, at.x - margin);
    bounds.right = std::max(bounds.right, at.x + margin);
    bounds.top = std::min(bounds.top, at.y - margin);
    bounds.bottom = std::max(bounds.bottom, at.y + margin);
}

void grow(box& bounds, const tube& shape) {
    for (int k = 0; k < shape.count; ++k)
        grow(bounds, shape.nodes[k].at, shape.nodes[k].half_width);
}

void move_all(portrait_plan& plan, point by) {
    const auto move_tube = [by](tube& shape) {
        for (int k = 0; k < shape.count; ++k) shape.nodes[k].at = shape.nodes[k].at + by;
    };
    for (int k = 0; k < plan.part_count; ++k) move_tube(plan.parts[k].shape);
    for (int k = 0; k < plan.limb_count; ++k) move_tube(plan.limbs[k].shape);
    plan.head.back = plan.head.back + by;
    plan.head.snout = plan.head.snout + by;
    for (int k = 0; k < plan.fin_count; ++k) {
        fin_plan& fin = plan.fins[k];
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

bool has_entry(const repeat_data_type& list, std::string_view entry) {
    return std::find(list.begin(), list.end(), entry) != list.end();
}

// How far what grows on the face reaches out of it: stalked eyes, horns, a spear.
int face_reach(const creature_data_type& creature, const portrait_plan& plan) {
    const int face = plan.head.present ? plan.head.height : plan.dome_radius;
    int reach = 0;
    if (creature.eye_placement.starts_with("Eyes on Stalks")) reach = face;
    const repeat_data_type& weapons = creature.natural_weapons;
    if (has_entry(weapons, "Horns") || has_entry(weapons, "Butting Horns")) {
        reach = std::max(reach, face);
    }
    if (has_entry(weapons, "Large Horns or Tusks")) reach = std::max(reach, face * 17 / 10);
    if (has_entry(weapons, "Spear")) reach = std::max(reach, face * 3);
    return reach;
}

// A clubbed tail or a stinger needs a tail to grow on: a body plan without one grows one from
// the rear of its torso.
void add_weapon_tail(layout_context& context) {
    const creature_data_type& creature = context.creature;
    const bool armed = has_entry(creature.natural_weapons, "Smashing Tail") ||
                       has_entry(creature.natural_poisons, "Stinger");
    if (!armed || context.plan.tail >= 0) return;
    const tube& torso = context.plan.parts[0].shape;
    if (creature.symmetry == symmetry_type::radial) {
        // arched over the crown, as a scorpion carries its sting
        const tube_node& crown = torso.nodes[torso.count - 1];
        add_tail(context, crown.at - point{percent(crown.half_width, 40), 0},
                 percent(context.size, 40), percent(context.girth, 30), 250, 130);
        return;
    }
    const tube_node& rear = torso.nodes[0];
    add_tail(context, rear.at + point{-percent(rear.half_width, 60), 0}, percent(context.size, 40),
             percent(context.girth, 40), 160, 40);
}

}  // namespace

int pick(dice_type& dice, int low, int high) {
    const auto span = static_cast<std::uint64_t>(high - low + 1);
    return low + static_cast<int>(next_random(dice) % span);
}

int add_part(portrait_plan& plan, const tube& shape, depth layer) {
    plan.parts[plan.part_count] = {shape, layer};
    return plan.part_count++;
}

limb_part& add_limb(portrait_plan& plan, const tube& shape, limb_role role, depth layer) {
    limb_part& limb = plan.limbs[plan.limb_count++];
    limb = {};
    limb.shape = shape;
    limb.role = role;
    limb.layer = layer;
    return limb;
}

box bounds(const portrait_plan& plan) {
    box all{plan.parts[0].shape.nodes[0].at.x, plan.parts[0].shape.nodes[0].at.y,
            plan.parts[0].shape.nodes[0].at.x, plan.parts[0].shape.nodes[0].at.y};
    for (int k = 0; k < plan.part_count; ++k) grow(all, plan.parts[k].shape);
    for (int k = 0; k < plan.limb_count; ++k) {
        const limb_part& limb = plan.limbs[k];
        grow(all, limb.shape);
        grow(all, tube_end(limb.shape), limb.end_size);
    }
    for (int k = 0; k < plan.fin_count; ++k) grow(all, plan.fins[k].tip, 0);
    for (int k = 0; k < plan.wing_count; ++k) {
        const wing_plan& wing = plan.wings[k];
        grow(all, polar(wing.root, wing.span, wing.angle), percent(wing.span, 12));
    }
    for (int k = 0; k < plan.membrane_count; ++k) {
        const membrane_plan& membrane = plan.membranes[k];
        for (int c = 0; c < membrane.count; ++c) grow(all, membrane.corners[c], 0);
    }
    for (int k = 0; k < plan.fringe_count; ++k) grow(all, plan.fringe[k], plan.fringe_length);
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

portrait_plan lay_out(const creature_data_type& creature, dice_type& dice) {
    portrait_plan plan;
    const int size = size_lengths[static_cast<std::size_t>(creature.size)];
    plan.size = size;
    plan.airborne = creature.winged_flight || creature.glider || creature.fully_aquatic;
    layout_context context{creature, dice, plan};
    context.size = size;
    context.girth =
        percent(percent(size, 14), build_thickness[static_cast<std::size_t>(creature.bulk)]);
    context.girth += percent(context.girth, pick(dice, -6, 6));
    plan.girth = context.girth;
    const bool radial = creature.symmetry == symmetry_type::radial;
    const bool upright = creature.posture == posture_type::upright && !radial;
    const bool semi_upright = creature.posture == posture_type::semi_upright && !radial;
    const int leg_length = upright ? 42 : (semi_upright ? 34 : (radial ? 24 : 30));
    context.leg = percent(percent(size, leg_length), leg_share(walking_end(creature)));
    context.leg += percent(context.leg, pick(dice, -8, 8));
    context.stride = percent(context.leg, pick(dice, 6, 22));
    if (creature.symmetry == symmetry_type::radial) {
        lay_out_radial(context);
    } else {
        lay_out_bilateral(context);
    }
    add_weapon_tail(context);
    add_movement_parts(context);
    plan.face_reach = face_reach(creature, plan);
    if (plan.airborne) {
        // aloft: its lowest point a third of its size above the ground
        const box extent = bounds(plan);
        move_all(plan, {0, -extent.bottom - percent(size, 30)});
    }
    return plan;
}
