#pragma once

#include "core/creature.hpp"
#include "stages/run_state.hpp"

// Skin covering.
void generate_integument(creature_data_type& creature, run_state& run);

// One of the rarer coverings (carapace, plates, quills, slime, chameleon or combined coverings),
// written into `covering`. Used by tests.
void special_integument(run_state& run, covering_type& covering);

// One of the other coverings, as part of a chameleon or combined covering. Used by tests.
integument_type other_covering(run_state& run);
