#pragma once

#include "core/creature.hpp"
#include "core/run_state.hpp"

// Natural weapons, poisons and an extraordinary weapon.
void generate_weapons(creature_data_type& creature, run_state& run);
