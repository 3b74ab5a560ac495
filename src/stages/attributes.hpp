#pragma once

#include "core/creature.hpp"
#include "core/dice.hpp"
#include "stages/run_state.hpp"

// The finishing roll of one attribute or personality modifier: a two-dice roll of its own
// shifts the value by -2 to +2.
int modified_attribute(int attribute, dice_type& dice);

// The finishing rolls of the attributes and personality modifiers.
void generate_attributes(creature_data_type& creature, run_state& run);
