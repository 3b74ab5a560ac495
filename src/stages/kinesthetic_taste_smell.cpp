#include "stages/kinesthetic_taste_smell.hpp"

void generate_kinesthetic_taste_smell(creature_data_type& /*creature*/, run_state& /*run*/) {}
