#include "stages/attributes.hpp"

void generate_attributes(creature_data_type& /*creature*/, run_state& /*run*/) {}
