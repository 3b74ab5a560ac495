#pragma once

#include <string>

#include "core/creature.hpp"
#include "stages/run_state.hpp"

// Skin covering.
void generate_integument(creature_data_type& creature, run_state& run);

// One of the rarer coverings (carapace, plates, quills, slime, chameleon or combined coverings).
std::string special_integument(run_state& run);

// One ordinary covering, as part of a chameleon or combined covering.
std::string other_covering(run_state& run);
