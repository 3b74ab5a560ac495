#include "stages/integument.hpp"

void generate_integument(creature_data_type& /*creature*/, run_state& /*run*/) {}
