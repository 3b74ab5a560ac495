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
};
