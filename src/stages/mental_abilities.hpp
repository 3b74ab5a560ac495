#pragma once

#include "core/creature.hpp"
#include "stages/run_state.hpp"

// Intelligence, presentience and special mental abilities.
void generate_mental_abilities(creature_data_type& creature, run_state& run);
