#pragma once

#include "core/creature.hpp"
#include "core/run_state.hpp"

// The finishing rolls of the attributes and personality modifiers.
void generate_attributes(creature_data_type& creature, run_state& run);
