#include "stages/communication.hpp"

void generate_communication(creature_data_type& /*creature*/, run_state& /*run*/) {}
