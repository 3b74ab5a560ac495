#pragma once

#include "core/creature.hpp"
#include "stages/run_state.hpp"

// Kinesthetic sense, special kinesthetic ability, taste and smell.
void generate_kinesthetic_taste_smell(creature_data_type& creature, run_state& run);

// The steps of the stage, in the order it runs them. Used by tests.
void roll_kinesthetic_sense(creature_data_type& creature, run_state& run);
void roll_special_kinesthetic(creature_data_type& creature, run_state& run);
void roll_taste(creature_data_type& creature, run_state& run);
void roll_smell(creature_data_type& creature, run_state& run);
