#pragma once

#include "core/creature.hpp"
#include "core/run_state.hpp"

// Voice box and special means of communication.
void generate_communication(creature_data_type& creature, run_state& run);
