#pragma once

#include "core/creature.hpp"
#include "core/run_state.hpp"

// The eight personality trait texts.
void generate_personality(creature_data_type& creature, run_state& run);
