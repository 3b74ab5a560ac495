#pragma once

#include "portrait/plan.hpp"

// The pieces every body plan is built from: legs that reach the ground, arms, heads, necks,
// tails and the extra limbs, each a tube laid out in millimetres.

// The state of one lay-out: the record, the portrait's dice, the plan being filled, and the
// body's measures.
struct layout_context {
    const creature_data_type& creature;
    dice_type& dice;
    portrait_plan& plan;
    int size = 1000;  // characteristic length
    int girth = 100;  // half the body's thickness
    int leg = 300;    // the length of a walking leg, hip to ground
    int stride = 0;   // how far a foot steps from under its hip
};

// The point `along` percent of the way from the back of the head to the snout, `up` percent of
// the head's height above its middle line.
point on_head(const head_plan& head, int along, int up);

// What the walking and the handling limbs of the record end in.
limb_end walking_end(const creature_data_type& creature);
limb_end handling_end(const creature_data_type& creature);

// How a walking leg bends: a hind leg forward at the knee and back at the hock, a fore leg back
// at the elbow, the leg of an upright body forward at the knee.
enum class leg_style : std::uint8_t { hind, fore, upright };

// A walking leg from `root` whose foot stands on the ground at `foot_x`, or trails behind when
// the species is airborne.
void add_walking_leg(layout_context& context, point root, int foot_x, leg_style style, depth layer);

// An arm from the shoulder `root` whose hand reaches `hand`.
void add_arm(layout_context& context, point root, point hand, depth layer);

// The head, whose skull starts at `back` and whose snout points `angle` degrees.
void add_head(layout_context& context, point back, int angle, int length);

// A neck from `root` to `top`, as thick as the body's girth allows.
void add_neck(layout_context& context, point root, point top, int root_width, int top_width);

// A tail from `root`, `length` long, leaving at `angle` degrees and curling by `curl` degrees.
void add_tail(layout_context& context, point root, int length, int width, int angle, int curl);

// The extra limbs of a species with a head: feelers on the crown, tendrils at the mouth,
// tentacles along the back of its torso or a trunk, as their strength says; "many" as a fringe.
void add_extra_limbs(layout_context& context);

// A tube of nodes along a gentle curve: from `from` at `angle` degrees, turning `curl` degrees
// in all, `length` long, its width going from `root_width` to `tip_width`.
tube curling_tube(point from, int angle, int curl, int length, int root_width, int tip_width,
                  int nodes);
