#pragma once

#include "core/creature.hpp"
#include "stages/run_state.hpp"

// Basic diet and feeding method; energy feeding and a mixed feeder's secondary diet.
void generate_diet(creature_data_type& creature, run_state& run);

// Rolls three_d into total and returns the diet it gives in the table of the creature's
// environments; with no table for them, returns the_diet unchanged. Used by tests.
diet_type select_diet(const creature_data_type& creature, run_state& run, diet_type the_diet);
