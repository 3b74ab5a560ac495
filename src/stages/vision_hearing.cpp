#include "stages/vision_hearing.hpp"

void generate_vision_and_hearing(creature_data_type& /*creature*/, run_state& /*run*/) {}
