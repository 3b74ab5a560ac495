#include "stages/weapons.hpp"

void generate_weapons(creature_data_type& /*creature*/, run_state& /*run*/) {}
