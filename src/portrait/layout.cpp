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
    context.girth =
        percent(percent(size, 14), build_thickness[static_cast<std::size_t>(traits.bulk)]);
    context.girth += percent(context.girth, pick(dice, -6, 6));
    plan.girth = context.girth;
    const bool radial = traits.symmetry == symmetry_type::radial;
    const bool upright = traits.posture == posture_type::upright && !radial;
    const bool semi_upright = traits.posture == posture_type::semi_upright && !radial;
    const int leg_length = upright ? 42 : (semi_upright ? 34 : (radial ? 24 : 30));
    context.leg = percent(percent(size, leg_length), leg_share(traits.walking_end));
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
    if (plan.airborne) {
        // aloft: its lowest point a third of its size above the ground
        const box extent = bounds(plan);
        move_plan(plan, {0, -extent.bottom - percent(size, 30)});
    }
    return plan;
}
