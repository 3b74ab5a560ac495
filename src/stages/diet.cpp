#include "stages/diet.hpp"

void generate_diet(creature_data_type& /*creature*/, run_state& /*run*/) {}
