#include "stages/personality.hpp"

void generate_personality(creature_data_type& /*creature*/, run_state& /*run*/) {}
