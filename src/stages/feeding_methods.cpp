#include "stages/feeding_methods.hpp"

feeding_type get_carnivore_feeding_method(creature_data_type& /*creature*/, run_state& /*run*/,
                                          feeding_type method) {
    return method;
}

feeding_type get_omnivore_feeding_method(creature_data_type& /*creature*/, run_state& /*run*/,
                                         feeding_type method) {
    return method;
}

feeding_type get_herbivore_feeding_method(creature_data_type& /*creature*/, run_state& /*run*/,
                                          feeding_type method) {
    return method;
}
