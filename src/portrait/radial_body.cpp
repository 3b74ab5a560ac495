// The radial body plans, seen from three quarters above: a central body (a mound for an
// invertebrate, a dome for a semi-upright species, a column for an upright one) with its limbs
// at equal angles around it. A limb's angle around the body is its azimuth: 90 points at the
// viewer, 270 away; limbs on the far half are drawn behind the body. The ground under the body
// is a plane seen from above, so a foot on the near side stands lower in the picture: y = 0 is
// the far edge of the limbs' reach and every foot stands at or below it.

#include "portrait/radial_body.hpp"

namespace {

// How much a circle on the ground is flattened, seen from three quarters above.
constexpr int flattening = 24;

// The point of a horizontal circle of `radius` round (0, height) at `azimuth`.
point around(int radius, int azimuth, int height) {
    return {radius * cosine(azimuth) / unit,
            height + percent(radius, flattening) * sine(azimuth) / unit};
}

// Where a foot `reach` from the middle stands on the ground at `azimuth`.
point on_ground(int reach, int azimuth) {
    return around(reach, azimuth, percent(reach, flattening));
}

depth side_of(int azimuth, depth near) {
    return sine(azimuth) < 0 ? depth::far : near;
}

// The first limb's azimuth: an odd count has one limb towards the viewer, an even one a pair
// on either side of it; the whole ring is turned a little, so that no two limbs hide each other.
int first_azimuth(int count) {
    return (count % 2 == 1 ? 90 : 90 + 180 / count) + 20;
}

void add_body(layout_context& context, point bottom, point middle, point top, int width) {
    tube body;
    add_node(body, bottom, percent(width, 84));
    add_node(body, middle, width);
    add_node(body, top, percent(width, 78));
    add_part(context.plan, body, depth::body);
}

void add_radial_leg(layout_context& context, point centre, int width, int radius, int azimuth) {
    const int reach = percent(radius, 135) + percent(context.leg, 55);
    const point root = around(percent(width, 70), azimuth, centre.y + percent(width, 35));
    const point knee = around(percent(radius + reach, 62), azimuth, centre.y - percent(radius, 25));
    const limb_end end = context.traits.walking_end;
    const int foot = end == limb_end::fluke ? percent(context.leg, 22) : percent(context.leg, 12);
    const point ground = on_ground(reach, azimuth);
    const int thick = percent(percent(radius, 20), context.limb);
    tube shape;
    add_node(shape, root, thick);
    add_node(shape, knee, percent(thick, 62));
    add_node(shape, ground - point{0, foot}, percent(thick, 40));
    if (context.traits.walking_limbs == 1) {
        // a single leg stands under the middle of the body, like a stalk
        const point under = on_ground(percent(radius, 12), 90);
        const point hip = centre + point{0, percent(width, 40)};
        shape = {};
        add_node(shape, hip, percent(thick, 130));
        add_node(shape, between(hip, under, 1, 2) + point{percent(thick, 40), 0}, thick);
        add_node(shape, under - point{0, foot}, percent(thick, 60));
    }
    if (context.plan.airborne) {
        // hanging below the body and spread, trailing as it swims or flies
        shape.nodes[1].at = around(percent(reach, 55), azimuth, centre.y + percent(width, 60));
        shape.nodes[2].at =
            around(percent(reach, 75), azimuth, centre.y + percent(width, 60) + context.leg);
    }
    limb_part& limb =
        add_limb(context.plan, shape, limb_role::walking, side_of(azimuth, depth::body));
    limb.end = end;
    limb.end_size = foot;
    limb.on_ground = !context.plan.airborne;
}

// An arm from the upper body, held out to the side and bent down at the elbow.
void add_radial_arm(layout_context& context, point upper, int radius, int azimuth) {
    const int outward = cosine(azimuth);
    const point root = around(percent(radius, 70), azimuth, upper.y);
    const int out = outward >= 0 ? 340 : 200;
    const tube shape = curling_tube(root, out, outward >= 0 ? 90 : -90, percent(context.size, 30),
                                    percent(radius, 17), percent(radius, 10), 4);
    limb_part& limb =
        add_limb(context.plan, shape, limb_role::handling, side_of(azimuth, depth::front));
    limb.end = context.traits.handling_end;
    limb.end_size = percent(context.size, 6);
}

// A tentacle that lies along the ground from the rim of a mound and lifts its tip.
void add_ground_tentacle(layout_context& context, int radius, int azimuth) {
    const int reach = radius + percent(context.size, 34);
    tube shape;
    const int thick = percent(radius, 28);
    for (int k = 0; k < 5; ++k) {
        const int from_middle = percent(radius, 70) + (reach - percent(radius, 70)) * k / 4;
        point at = on_ground(from_middle, azimuth) - point{0, percent(thick, 100 - 18 * k)};
        if (k == 0) at.y -= percent(radius, 20);
        if (k == 4) at.y -= percent(radius, 30);
        add_node(shape, at, thick - percent(thick, 17 * k));
    }
    limb_part& limb =
        add_limb(context.plan, shape, limb_role::handling, side_of(azimuth, depth::front));
    limb.end = context.traits.handling_end;
    limb.end_size = percent(context.size, 5);
}

// Extra limbs round the body: feelers on its crown (`top`, the top of its middle line),
// tendrils and tentacles from its rim, "many" as a fringe round its lower edge.
void add_radial_extras(layout_context& context, point top, int radius) {
    const portrait_traits& traits = context.traits;
    const int count = traits.extra_limbs;
    portrait_plan& plan = context.plan;
    if (count == many_extra_limbs) {
        constexpr int strands = 15;
        plan.fringe_length = percent(radius, 55);
        for (int k = 0; k < strands; ++k) {
            add_fringe_root(plan, around(percent(radius, 92), 12 * k + 6,
                                         plan.dome_centre.y + percent(radius, 35)));
        }
        return;
    }
    const bool feelers = traits.extras == extra_kind::feeler;
    for (int k = 0; k < count; ++k) {
        const int azimuth = first_azimuth(count) + 360 * k / count + 20;
        const int outward = cosine(azimuth);
        tube shape;
        limb_end end = limb_end::none;
        if (feelers) {
            shape =
                curling_tube(around(percent(radius, 30), azimuth, top.y), 270 + 40 * outward / unit,
                             50 * outward / unit, percent(context.size, 24),
                             percent(context.size, 1) + 3, percent(context.size, 1) + 2, 4);
            end = limb_end::feeler;
        } else {
            shape =
                curling_tube(around(percent(radius, 85), azimuth, plan.dome_centre.y),
                             90 - 55 * outward / unit, -50 * outward / unit,
                             percent(context.size, 28), percent(radius, 14), percent(radius, 5), 4);
        }
        limb_part& limb = add_limb(plan, shape, limb_role::extra, side_of(azimuth, depth::front));
        limb.end = end;
        limb.end_size = shape.nodes[shape.count - 1].half_width * 3;
    }
}

}  // namespace

void lay_out_radial(layout_context& context) {
    const portrait_traits& traits = context.traits;
    portrait_plan& plan = context.plan;
    const int radius = percent(context.girth, 190);
    const int walking = traits.walking_limbs;
    const int handling = traits.handling_limbs;
    const bool mound = traits.posture == posture_type::invertebrate;
    const bool column = traits.posture == posture_type::upright;
    // the body's half width at its middle, and how far its middle lies above and below its ends
    const int width = mound ? percent(radius, 80) : (column ? percent(radius, 80) : radius);
    const int half_height =
        mound ? percent(radius, 32) : (column ? percent(radius, 120) : percent(radius, 25));
    int lift = half_height + percent(width, 85);
    if (mound) lift = percent(radius, 70);
    if (!mound && walking > 0) lift += percent(context.leg, 40);
    const point middle{0, -lift};
    add_body(context, middle + point{0, half_height}, middle, middle - point{0, half_height},
             width);
    plan.dome_centre = middle;
    plan.dome_radius = width;
    const point upper = middle - point{0, percent(half_height, 80) + percent(width, 20)};
    for (int k = 0; k < walking; ++k) {
        add_radial_leg(context, middle, width, radius, first_azimuth(walking) + 360 * k / walking);
    }
    for (int k = 0; k < handling; ++k) {
        const int azimuth = first_azimuth(handling) + 360 * k / handling + (walking > 0 ? 30 : 0);
        if (mound) {
            add_ground_tentacle(context, width, azimuth);
        } else {
            add_radial_arm(context, upper, width, azimuth);
        }
    }
    add_radial_extras(context, middle - point{0, half_height}, width);
}
