#include "stages/body_plan.hpp"

void generate_body_plan(creature_data_type& /*creature*/, run_state& /*run*/) {}
