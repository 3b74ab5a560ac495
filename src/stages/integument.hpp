#pragma once

#include <string>
#include <string_view>

#include "core/creature.hpp"
#include "stages/run_state.hpp"

// Skin covering.
void generate_integument(creature_data_type& creature, run_state& run);

// One of the rarer coverings (carapace, plates, quills, slime, chameleon or combined coverings),
// written into `covering`. Used by tests.
void special_integument(run_state& run, std::string& covering);

// One ordinary covering, as part of a chameleon or combined covering. Used by tests.
std::string_view other_covering(run_state& run);
