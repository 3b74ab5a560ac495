#pragma once

#include "core/creature.hpp"
#include "stages/run_state.hpp"

// Feeding methods of the material diets, called by the diet stage. Each returns the method
// drawn; `method` is the current value of the field that receives the result.
feeding_type get_carnivore_feeding_method(creature_data_type& creature, run_state& run,
                                          feeding_type method);
feeding_type get_omnivore_feeding_method(creature_data_type& creature, run_state& run,
                                         feeding_type method);
feeding_type get_herbivore_feeding_method(creature_data_type& creature, run_state& run,
                                          feeding_type method);
