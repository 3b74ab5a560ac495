#pragma once

#include "core/creature.hpp"
#include "stages/run_state.hpp"

// Metabolism and social organisation.
void generate_metabolism_and_society(creature_data_type& creature, run_state& run);

// The steps of the stage. Used by tests.

// Cold-blooded, warm-blooded or hyperactive, from one die shifted by home and diet.
void select_metabolism(creature_data_type& creature, run_state& run);

// The social organisation and its nudges to the personality.
void select_society(creature_data_type& creature, run_state& run);

// How a feeding method shifts the society roll (a mixed feeder is looked up by its secondary
// method before this is asked).
int society_modifier(feeding_type method);
