#include "stages/reproduction.hpp"

void generate_reproduction(creature_data_type& /*creature*/, run_state& /*run*/) {}
