#include "portrait/bilateral_body.hpp"

#include <algorithm>

#include "portrait/extra_limbs.hpp"
#include "portrait/head.hpp"
#include "portrait/limbs.hpp"
#include "portrait/pick.hpp"
#include "portrait/tail.hpp"

namespace {

// The places along the torso where walking limbs stand: a pair at each, an odd limb at the
// rear one.
struct stations {
    int count = 0;
    bool odd = false;
};

stations stations_of(int walking) {
    return {walking / 2 + walking % 2, walking % 2 == 1};
}

// An upright body carries a larger head than one that walks on all its legs.
int head_length(const layout_context& context) {
    const bool upright = context.traits.posture == posture_type::upright;
    const int share = (context.traits.diet == diet_type::ergivore ? 15 : 19) + (upright ? 3 : 0);
    return percent(percent(context.size, share), context.head);
}

// The legs at station x: a pair, or the odd limb alone, stepping forward or back by `phase`.
void add_station(layout_context& context, point root, bool single, leg_style style, int phase) {
    const int step = context.stride * phase;
    if (single) {
        add_walking_leg(context, root, root.x, style, depth::body);
        return;
    }
    const int offset = percent(context.girth, 22);
    add_walking_leg(context, root + point{offset, -percent(context.girth, 10)},
                    root.x + offset - step, style, depth::far);
    add_walking_leg(context, root, root.x + step, style, depth::body);
}

// Walking limbs along a torso from `rear` to `front` (their roots), the odd one at the rear.
void add_legs_along(layout_context& context, point rear, point front, int walking) {
    const stations places = stations_of(walking);
    for (int k = 0; k < places.count; ++k) {
        const point root = places.count == 1 ? between(rear, front, 1, 2)
                                             : between(rear, front, k, places.count - 1);
        const bool hind = 2 * k < places.count || places.count == 1;
        add_station(context, root, places.odd && k == 0, hind ? leg_style::hind : leg_style::fore,
                    k % 2 == 0 ? 1 : -1);
    }
}

// Handling limbs in pairs at `shoulder` and below it, an odd one from the middle of the chest;
// the near hand of each pair reaches forward, the far one hangs.
void add_arms(layout_context& context, point shoulder, int count) {
    // a long, slight body has long arms too
    const int length = percent(percent(context.size, 30), 200 - context.length);
    const int drop = percent(context.girth, 52);
    for (int k = 0; k < count / 2; ++k) {
        const point root = shoulder + point{0, drop * k};
        const int reach = percent(length, 30 + 8 * (k % 2));
        add_arm(context, root + point{-percent(context.girth, 25), 0},
                root + point{-percent(length, 8), percent(length, 88)}, depth::far);
        add_arm(context, root, root + point{reach, percent(length, 78)}, depth::front);
    }
    if (count % 2 == 1) {
        const point root = shoulder + point{percent(context.girth, 30), drop * (count / 2)};
        add_arm(context, root, root + point{percent(length, 45), percent(length, 62)},
                depth::front);
    }
}

// A torso of three nodes from `rear` through `middle` to `front`.
void add_torso(layout_context& context, point rear, point middle, point front, int rear_width,
               int front_width) {
    tube torso;
    add_node(torso, rear, rear_width);
    add_node(torso, middle, context.girth);
    add_node(torso, front, front_width);
    add_part(context.plan, torso, depth::body);
}

// How deep a stouter body's belly hangs below its flanks.
int belly_of(const layout_context& context) {
    return percent(context.girth, context.limb - 86);
}

// The height of a barrel body's back: its legs' length over the ground, and never so low that
// its belly touches the ground (the legs reach down further when they must).
int spine_height(const layout_context& context) {
    const int girth = context.girth;
    return -std::max(context.leg + percent(girth, 45),
                     girth + belly_of(context) + percent(girth, 40));
}

// A four-legged barrel of a body from `rear` to `front`: a level back over a belly that hangs
// lower in the middle.
void add_barrel(layout_context& context, point rear, point front) {
    const int girth = context.girth;
    tube torso;
    add_node(torso, rear, percent(girth, 84));
    // a stouter body hangs a deeper belly
    const int belly = belly_of(context);
    add_node(torso, between(rear, front, 1, 3) + point{0, belly}, girth);
    add_node(torso, between(rear, front, 2, 3) + point{0, percent(belly, 85)}, girth);
    add_node(torso, front, percent(girth, 96));
    add_part(context.plan, torso, depth::body);
}

// A neck from `root`, `neck_length` long for this posture before the species' own proportion,
// and the head on it.
void add_neck_and_head(layout_context& context, point root, int neck_angle, int neck_length,
                       int head_angle) {
    const point top = polar(root, percent(neck_length, context.neck), neck_angle);
    const int length = head_length(context);
    add_neck(context, root, top, percent(context.girth, 62), percent(length, 26));
    add_head(context, top + point{-percent(length, 8), 0}, head_angle, length);
}

// A serpent's body: it lies along the ground and raises its front, `rise` high, to the head.
point lay_out_serpent(layout_context& context, int rise) {
    const int length = percent(context.size, 95);
    const int girth = context.girth;
    tube body;
    add_node(body, {-percent(length, 50), -percent(girth, 40)}, percent(girth, 25));
    add_node(body, {-percent(length, 28), -percent(girth, 95)}, percent(girth, 80));
    add_node(body, {0, -girth}, girth);
    add_node(body, {percent(length, 24), -girth}, percent(girth, 95));
    add_node(body, {percent(length, 38), -girth - percent(rise, 50)}, percent(girth, 85));
    add_node(body, {percent(length, 42), -girth - rise}, percent(girth, 75));
    add_part(context.plan, body, depth::body);
    return {percent(length, 42), -girth - rise};
}

void lay_out_horizontal(layout_context& context, int walking) {
    const portrait_traits& traits = context.traits;
    const int girth = context.girth;
    if (walking == 0) {
        const point neck = lay_out_serpent(context, percent(context.size, 18));
        add_neck_and_head(context, neck, -60, percent(context.size, 8), 15);
        add_extra_limbs(context);
        return;
    }
    const stations places = stations_of(walking);
    const int length =
        percent(percent(context.size, 24 + 12 * std::max(places.count, 2)), context.length);
    const int spine = spine_height(context);
    const point rear{-length / 2, spine};
    const point front{length / 2, spine + percent(girth, 5)};
    add_barrel(context, rear, front);
    add_legs_along(context, rear + point{percent(girth, 55), percent(girth, 40)},
                   front + point{-percent(girth, 45), percent(girth, 50)}, walking);
    const bool long_neck = traits.diet == diet_type::herbivore;
    const point neck = front + point{-percent(girth, 25), -percent(girth, 30)};
    add_neck_and_head(context, neck, long_neck ? -62 : -45,
                      percent(context.size, long_neck ? 22 : 14), long_neck ? 35 : 18);
    const int tail_length = percent(percent(context.size, 34), context.tail);
    const int tail_curl = pick(context.dice, -30, 40);
    add_tail(context, rear + point{-percent(girth, 40), -percent(girth, 20)}, tail_length,
             percent(girth, 42), 165, tail_curl);
    add_extra_limbs(context);
}

void lay_out_centauroid(layout_context& context, int walking, int handling) {
    const int girth = context.girth;
    const stations places = stations_of(walking);
    const int length =
        percent(percent(context.size, 22 + 12 * std::max(places.count, 2)), context.length);
    const int spine = spine_height(context);
    const point rear{-length / 2, spine};
    const point front{length / 2 - percent(girth, 20), spine + percent(girth, 5)};
    add_barrel(context, rear, front);
    add_legs_along(context, rear + point{percent(girth, 55), percent(girth, 40)},
                   front + point{-percent(girth, 35), percent(girth, 50)}, walking);
    // the upright front torso rises from the front of the body
    const int rise = percent(context.size, 34);
    const point chest = front + point{percent(girth, 20), -rise};
    add_torso(context, front + point{0, -percent(girth, 20)},
              between(front, chest, 1, 2) + point{percent(girth, 10), 0}, chest, percent(girth, 85),
              percent(girth, 70));
    const point shoulder = chest + point{0, percent(girth, 30)};
    add_arms(context, shoulder, handling);
    add_neck_and_head(context, chest + point{percent(girth, 5), -percent(girth, 45)}, -80,
                      percent(context.size, 6), 8);
    const int tail_length = percent(percent(context.size, 34), context.tail);
    const int tail_curl = pick(context.dice, 0, 40);
    add_tail(context, rear + point{-percent(girth, 40), -percent(girth, 20)}, tail_length,
             percent(girth, 36), 150, tail_curl);
    add_extra_limbs(context);
}

void lay_out_semi_upright(layout_context& context, int walking, int handling) {
    const int girth = context.girth;
    const int torso = percent(percent(context.size, 34), context.length);
    const bool many_legs = walking > 2;
    const int tilt = walking == 0 ? -58 : (many_legs ? -24 : -42);
    const point hips =
        walking == 0 ? point{0, -girth} : point{0, -context.leg - percent(girth, 30)};
    const point rear = polar(hips, percent(girth, 45), tilt + 180);
    const point chest = polar(hips, torso, tilt);
    add_torso(context, rear, between(hips, chest, 2, 5), chest, percent(girth, 95),
              percent(girth, 78));
    if (walking > 0) {
        const point root = hips + point{0, percent(girth, 45)};
        const point front_root = between(hips, chest, 45, 100) + point{0, percent(girth, 60)};
        if (many_legs) {
            add_legs_along(context, root, front_root, walking);
        } else {
            add_station(context, root, walking == 1, leg_style::hind, 1);
        }
    }
    const point shoulder =
        polar(chest, percent(girth, 25), tilt + 180) + point{0, percent(girth, 10)};
    add_arms(context, shoulder, handling);
    add_neck_and_head(context, polar(chest, percent(girth, 35), tilt), -60,
                      percent(context.size, 9), 14);
    // a heavy tail behind the hips, as a balance; it rests on the ground for a one-legged body
    const bool propped = walking <= 1;
    const int tail_length = percent(percent(context.size, propped ? 55 : 44), context.tail);
    const int tail_curl = propped ? -10 : pick(context.dice, -20, 20);
    add_tail(context, rear, tail_length, percent(girth, 62), propped ? 170 : 155, tail_curl);
    add_extra_limbs(context);
}

void lay_out_upright(layout_context& context, int walking, int handling) {
    const int girth = context.girth;
    const int torso = percent(percent(context.size, 32), context.length);
    const point hips =
        walking == 0 ? point{0, -percent(girth, 90)} : point{0, -context.leg - percent(girth, 15)};
    const point shoulders = hips + point{percent(girth, 12), -torso};
    // a chest over a narrower waist and the hips; a legless body stands on a broad foot
    tube body;
    add_node(body, hips + point{0, percent(girth, 10)}, percent(girth, walking == 0 ? 110 : 78));
    add_node(body, between(hips, shoulders, 30, 100), percent(girth, 70));
    add_node(body, between(hips, shoulders, 68, 100) + point{percent(girth, 4), 0}, girth);
    add_node(body, shoulders, percent(girth, 80));
    add_part(context.plan, body, depth::body);
    if (walking == 2) {
        add_walking_leg(context, hips + point{-percent(girth, 28), -percent(girth, 5)},
                        -percent(girth, 28) - context.stride, leg_style::upright, depth::far);
        add_walking_leg(context, hips + point{percent(girth, 12), 0},
                        percent(girth, 12) + context.stride, leg_style::upright, depth::body);
    } else if (walking == 1) {
        add_walking_leg(context, hips, 0, leg_style::upright, depth::body);
    }
    const point shoulder = shoulders + point{0, percent(girth, 25)};
    add_arms(context, shoulder, handling);
    add_neck_and_head(context, shoulders + point{percent(girth, 10), -percent(girth, 30)}, -80,
                      percent(context.size, 7), 6);
    if (walking == 1) {
        add_tail(context, hips + point{-percent(girth, 40), 0},
                 percent(percent(context.size, 45), context.tail), percent(girth, 45), 135, 20);
    }
    add_extra_limbs(context);
}

}  // namespace

void lay_out_bilateral(layout_context& context) {
    const portrait_traits& traits = context.traits;
    const int walking = traits.walking_limbs;
    const int handling = traits.handling_limbs;
    switch (traits.posture) {
        case posture_type::horizontal:
            lay_out_horizontal(context, walking);
            break;
        case posture_type::centauroid:
            lay_out_centauroid(context, walking, handling);
            break;
        case posture_type::semi_upright:
            lay_out_semi_upright(context, walking, handling);
            break;
        case posture_type::upright:
        case posture_type::invertebrate:
            lay_out_upright(context, walking, handling);
            break;
    }
}
