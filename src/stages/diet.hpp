#pragma once

#include "core/creature.hpp"
#include "core/run_state.hpp"

// Basic diet and feeding method; energy feeding and a mixed feeder's secondary diet.
void generate_diet(creature_data_type& creature, run_state& run);
