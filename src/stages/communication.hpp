#pragma once

#include "core/creature.hpp"
#include "stages/run_state.hpp"

// Voice box and special means of communication.
void generate_communication(creature_data_type& creature, run_state& run);

// One die plus 1 for each of: fully aquatic, living in packs, herds or hives, breeding by
// dominance, herding or gathering/hunting for food (1 to 10). Used by tests.
int voice_box_total(const creature_data_type& creature, run_state& run);
