#pragma once

#include "core/creature.hpp"
#include "stages/run_state.hpp"

// Home environment, secondary or unusual environment, and movement.
void generate_environment(creature_data_type& creature, run_state& run);
