#pragma once

#include "core/creature.hpp"
#include "core/run_state.hpp"

// Kinesthetic sense, special kinesthetic ability, taste and smell.
void generate_kinesthetic_taste_smell(creature_data_type& creature, run_state& run);
