#pragma once

#include "core/creature.hpp"
#include "core/run_state.hpp"

// Standing among the galactic races, special cases and wealth.
void generate_galactic_standing(creature_data_type& creature, run_state& run);
