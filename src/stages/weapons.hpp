#pragma once

#include "core/creature.hpp"
#include "stages/run_state.hpp"

// Natural weapons, poisons and an extraordinary weapon.
void generate_weapons(creature_data_type& creature, run_state& run);

// Overwrites one poison position with the poison the value gives and sets the creature's
// poison potency afresh (a quarter of its health, plus 2 for a water creature's fangs). Used
// by tests.
void generate_poisons(creature_data_type& creature, run_state& run, int value, poison_type& poison);
