#pragma once

#include "core/dice.hpp"
#include "portrait/plan.hpp"
#include "portrait/traits.hpp"

// The state of one lay-out, which each step that places parts takes: the species' traits, the
// portrait's dice, the plan being filled, and the body's measures.
//
// Each draw from the portrait's dice is a statement of its own: two in one call's arguments
// would be taken in an order the compiler chooses, and the picture would differ between builds.
struct layout_context {
    const portrait_traits& traits;
    dice_type& dice;
    portrait_plan& plan;
    int size = 1000;  // characteristic length
    int girth = 100;  // half the body's thickness
    int leg = 300;    // the length of a walking leg, hip to ground
    int stride = 0;   // how far a foot steps from under its hip
    // The body's proportions against the usual ones of its posture, in percent: by its build
    // and size, and by the portrait's dice for what the record leaves open.
    int length = 100;  // the torso's length: a slight body is long, a bulky one short
    int limb = 100;    // the limbs' thickness: heavier and larger bodies stand on stouter ones
    int head = 100;    // the head's size: small species have large heads
    int neck = 100;    // the neck's length
    int tail = 100;    // the tail's length
};
