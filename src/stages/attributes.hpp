#pragma once

#include "core/creature.hpp"
#include "core/dice.hpp"
#include "stages/run_state.hpp"

// The finishing roll of one attribute or personality modifier: a two-dice roll of its own
// shifts the value by -2 to +2. Inline, since every species makes eleven of them.
inline int modified_attribute(int attribute, dice_type& dice) {
    const int spread_roll = two_d(dice);
    if (spread_roll <= 3) return attribute - 2;
    if (spread_roll <= 5) return attribute - 1;
    if (spread_roll <= 8) return attribute;
    if (spread_roll <= 10) return attribute + 1;
    return attribute + 2;
}

// The finishing rolls of the attributes and personality modifiers.
void generate_attributes(creature_data_type& creature, run_state& run);
