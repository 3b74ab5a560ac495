#include "stages/driver.hpp"

#include "stages/attributes.hpp"
#include "stages/body_plan.hpp"
#include "stages/communication.hpp"
#include "stages/diet.hpp"
#include "stages/environment.hpp"
#include "stages/food_chain.hpp"
#include "stages/galactic_standing.hpp"
#include "stages/integument.hpp"
#include "stages/kinesthetic_taste_smell.hpp"
#include "stages/mental_abilities.hpp"
#include "stages/metabolism_society.hpp"
#include "stages/personality.hpp"
#include "stages/reproduction.hpp"
#include "stages/run_state.hpp"
#include "stages/size.hpp"
#include "stages/vision_hearing.hpp"
#include "stages/weapons.hpp"

void generate_species(creature_data_type& creature, std::uint64_t seed) {
    creature = null_creature;
    run_state run{.dice = seeded_dice(seed)};

    // The order matters: later stages read what earlier ones decided, all draw from the one
    // generator in turn, and the order of appends is the order of the other characteristics.
    generate_environment(creature, run);
    generate_diet(creature, run);
    generate_metabolism_and_society(creature, run);
    generate_size(creature, run);
    generate_food_chain(creature, run);
    generate_reproduction(creature, run);
    generate_body_plan(creature, run);
    generate_weapons(creature, run);
    generate_integument(creature, run);
    generate_communication(creature, run);
    generate_vision_and_hearing(creature, run);
    generate_kinesthetic_taste_smell(creature, run);
    generate_mental_abilities(creature, run);
    generate_attributes(creature, run);
    generate_personality(creature, run);
    generate_galactic_standing(creature, run);
}

creature_data_type generate_species(std::uint64_t seed) {
    creature_data_type creature;
    generate_species(creature, seed);
    return creature;
}
