#pragma once

#include "core/creature.hpp"
#include "core/run_state.hpp"

// Place in the food chain, offspring and lifespan.
void generate_food_chain(creature_data_type& creature, run_state& run);
