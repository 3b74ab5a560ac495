#pragma once

#include "core/creature.hpp"
#include "stages/run_state.hpp"

// Place in the food chain, offspring and lifespan.
void generate_food_chain(creature_data_type& creature, run_state& run);

// The steps of the stage. Used by tests.

// Where the species stands among hunters and hunted.
void select_chain_position(creature_data_type& creature, run_state& run);

// How many young it has and how much care it gives them.
void select_offspring(creature_data_type& creature, run_state& run);

// Its lifespan text, from size and offspring.
void select_lifespan(creature_data_type& creature, run_state& run);
