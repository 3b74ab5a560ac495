#include "stages/galactic_standing.hpp"

void generate_galactic_standing(creature_data_type& /*creature*/, run_state& /*run*/) {}
