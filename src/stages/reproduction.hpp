#pragma once

#include "core/creature.hpp"
#include "core/run_state.hpp"

// Number of sexes, method of delivery and reproductive special features.
void generate_reproduction(creature_data_type& creature, run_state& run);
