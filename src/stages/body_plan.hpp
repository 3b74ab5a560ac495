#pragma once

#include "core/creature.hpp"
#include "core/run_state.hpp"

// Symmetry, limbs and their types, posture.
void generate_body_plan(creature_data_type& creature, run_state& run);
