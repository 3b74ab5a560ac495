#pragma once

#include "core/creature.hpp"
#include "core/run_state.hpp"

// Skin covering.
void generate_integument(creature_data_type& creature, run_state& run);
