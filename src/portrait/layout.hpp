#pragma once

#include "core/dice.hpp"
#include "portrait/plan.hpp"
#include "portrait/traits.hpp"

// Lays out the species of `traits`: its body plan, then the tail its weapons need, then what its
// way of moving adds, and lifts it off the ground when it flies, glides or swims. The variety the
// record leaves open is drawn from `dice` (the portrait's own generator, never the species' dice).
portrait_plan lay_out(const portrait_traits& traits, dice_type& dice);
