#pragma once

#include "core/creature.hpp"
#include "core/run_state.hpp"

// Size class, build, average weight and their strength and health adjustments.
void generate_size(creature_data_type& creature, run_state& run);
