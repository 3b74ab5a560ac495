#include "stages/environment.hpp"

void generate_environment(creature_data_type& /*creature*/, run_state& /*run*/) {}
