#include "stages/size.hpp"

void generate_size(creature_data_type& /*creature*/, run_state& /*run*/) {}
