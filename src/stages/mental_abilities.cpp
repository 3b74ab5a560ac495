#include "stages/mental_abilities.hpp"

void generate_mental_abilities(creature_data_type& /*creature*/, run_state& /*run*/) {}
