#include "portrait/layout.hpp"

#include <algorithm>
#include <array>

#include "portrait/bilateral_body.hpp"
#include "portrait/layout_context.hpp"
#include "portrait/movement.hpp"
#include "portrait/pick.hpp"
#include "portrait/radial_body.hpp"
#include "portrait/tail.hpp"

namespace {

// The species' height (or length, lying down) in millimetres, by size: a human is of average size.
constexpr std::array<int, 8> size_lengths{600, 950, 1350, 1700, 2100, 2600, 3500, 5000};

// By build, from slight to bulky, in percent of an average build: how thick the body is, how
// long, how stout its limbs, and how long its legs.
constexpr std::array<int, 5> build_thickness{70, 84, 100, 118, 138};
constexpr std::array<int, 5> build_length{114, 107, 100, 94, 88};
constexpr std::array<int, 5> build_limbs{86, 93, 100, 109, 120};
constexpr std::array<int, 5> build_legs{110, 105, 100, 94, 88};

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

// How far what grows on the face reaches out of it: stalked eyes, horns, a spear.
int face_reach(const portrait_traits& traits, const portrait_plan& plan) {
    const int face = plan.head.present ? plan.head.height : plan.dome_radius;
    const armament& weapons = traits.weapons;
    int reach = 0;
    if (traits.eyes_at == eye_position::stalks) reach = face;
    if (weapons.horns || weapons.butting_horns) reach = std::max(reach, face);
    if (weapons.large_horns_or_tusks) reach = std::max(reach, face * 17 / 10);
    if (weapons.spear) reach = std::max(reach, face * 3);
    return reach;
}

}  // namespace

portrait_plan lay_out(const portrait_traits& traits, dice_type& dice) {
    portrait_plan plan;
    const int size = size_lengths[static_cast<std::size_t>(traits.size)];
    plan.size = size;
    plan.airborne = traits.winged_flight || traits.glider || traits.fully_aquatic;
    layout_context context{traits, dice, plan};
    context.size = size;
    const auto build = static_cast<std::size_t>(traits.bulk);
    // from tiny (-3) to giant (+4), against an average size
    const int grown = static_cast<int>(traits.size) - static_cast<int>(size_type::average);
    context.girth = percent(percent(size, 14), build_thickness[build]);
    context.girth += percent(context.girth, pick(dice, -6, 6));
    plan.girth = context.girth;
    context.length = build_length[build];
    context.limb = build_limbs[build] + 5 * grown;
    context.head = 100 - 6 * grown;
    // a slight body carries a longer neck, a bulky one a shorter; the rest is the dice's
    context.neck = pick(dice, 55, 160) +
                   10 * (static_cast<int>(bulk_type::average) - static_cast<int>(traits.bulk));
    context.tail = pick(dice, 55, 150);
    if (traits.covering.first == covering::quills || traits.weapons.poison_barbs) {
        plan.spike_length = percent(context.girth, 55);
    }
    if (traits.weapons.smashing_tail || traits.weapons.stinger) {
        // the club's spikes, or the stinger's curve, round the tail's tip
        plan.tail_weapon = percent(context.girth, 70);
    }
    const bool radial = traits.symmetry == symmetry_type::radial;
    const bool upright = traits.posture == posture_type::upright && !radial;
    const bool semi_upright = traits.posture == posture_type::semi_upright && !radial;
    const int leg_length = upright ? 42 : (semi_upright ? 34 : (radial ? 24 : 30));
    context.leg = percent(percent(percent(size, leg_length), leg_share(traits.walking_end)),
                          build_legs[build]);
    context.leg += percent(context.leg, pick(dice, -8, 8));
    context.stride = percent(context.leg, pick(dice, 6, 22));
    if (radial) {
        lay_out_radial(context);
    } else {
        lay_out_bilateral(context);
    }
    add_weapon_tail(context);
    add_movement_parts(context);
    plan.face_reach = face_reach(traits, plan);
    if (!plan.airborne && !radial && traits.walking_limbs == 0) {
        // a body with no legs lies on the ground, neither in it nor above it
        move_plan(plan, {0, -lowest_body_point(plan)});
    }
    if (plan.airborne) {
        // aloft: its lowest point a third of its size above the ground
        const box extent = bounds(plan);
        move_plan(plan, {0, -extent.bottom - percent(size, 30)});
    }
    return plan;
}
