#pragma once

#include "core/creature.hpp"
#include "core/run_state.hpp"

// Metabolism and social organisation.
void generate_metabolism_and_society(creature_data_type& creature, run_state& run);
