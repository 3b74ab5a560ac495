#pragma once

#include "core/creature.hpp"
#include "core/run_state.hpp"

// Vision, eyes, special vision, hearing and special hearing.
void generate_vision_and_hearing(creature_data_type& creature, run_state& run);
