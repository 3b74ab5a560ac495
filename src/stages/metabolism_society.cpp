#include "stages/metabolism_society.hpp"

void generate_metabolism_and_society(creature_data_type& /*creature*/, run_state& /*run*/) {}
