#pragma once

#include "core/creature.hpp"
#include "stages/run_state.hpp"

// Vision, eyes, special vision, hearing and special hearing.
void generate_vision_and_hearing(creature_data_type& creature, run_state& run);

// The steps of the stage, in the order it runs them. Used by tests.
void roll_virtual_blindness(creature_data_type& creature, run_state& run);
void roll_vision_level(creature_data_type& creature, run_state& run);
void roll_number_of_eyes(creature_data_type& creature, run_state& run);
void roll_eye_placement(creature_data_type& creature, run_state& run);
void roll_special_vision(creature_data_type& creature, run_state& run);
void roll_hearing(creature_data_type& creature, run_state& run);
void roll_special_hearing(creature_data_type& creature, run_state& run);
