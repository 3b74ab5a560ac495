/*
 * Builds the tubes of a bilateral body's walking legs and arms and adds each to the plan as a
 * limb_part for limb_ends.cpp to cap. Thickness comes from the context's girth scaled by its limb
 * percentage, lengths from its leg and size; y grows downward and the ground is y 0.
 */
#include "portrait/limbs.hpp"

#include <algorithm>

void add_walking_leg(layout_context& context, point root, int foot_x, leg_style style,
                     depth layer) {
    const limb_end end = context.traits.walking_end;
    const int leg = context.leg;
    // Girth 100 at limb 100 gives 46 for a hind or fore leg and 60 for an upright one.
    const int thick =
        percent(percent(context.girth, style == leg_style::upright ? 60 : 46), context.limb);
    // The ankle sits this far above y 0 and the same value becomes end_size, so the foot drawn
    // below the ankle stands with its sole on the ground.
    const int foot = end == limb_end::fluke ? percent(leg, 26) : percent(leg, 13);
    const bool hind = style != leg_style::fore;
    tube shape;
    if (context.traits.glider) {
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
        // Two bones of 60 percent of the hip-to-hock span add up to more than the span, which
        // leaves the knee room to bend; side -1 puts it forward.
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
    // An airborne leg is not on the ground, so its end is drawn where it hangs instead of as the
    // shared standing foot.
    limb.on_ground = !context.plan.airborne;
}

void add_arm(layout_context& context, point root, point hand, depth layer) {
    const int thick = percent(percent(context.girth, 30), context.limb);
    const int end_size = percent(context.size, 7);
    // a hand held low stops short of the ground, its fingers and claws too
    if (!context.plan.airborne) hand.y = std::min(hand.y, -end_size - 3 * thick / 2);
    const int bone = percent(distance(root, hand), 58);
    tube shape;
    add_node(shape, root, thick);
    add_node(shape, middle_joint(root, hand, bone, bone, 1), percent(thick, 62));
    add_node(shape, hand, percent(thick, 48));
    limb_part& limb = add_limb(context.plan, shape, limb_role::handling, layer);
    limb.end = context.traits.handling_end;
    limb.end_size = end_size;
}
