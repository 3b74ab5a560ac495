#include "stages/food_chain.hpp"

void generate_food_chain(creature_data_type& /*creature*/, run_state& /*run*/) {}
