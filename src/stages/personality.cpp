/*
 * Calls each trait decider once. Three of them may draw from run.dice, so changing the call order
 * changes which rolls each one sees.
 */
#include "stages/personality.hpp"

void generate_personality(creature_data_type& creature, run_state& run) {
    decide_chauvinism_trait(creature);
    decide_concentration_trait(creature, run);
    decide_curiosity_trait(creature);
    decide_egotism_trait(creature);
    decide_empathy_trait(creature, run);
    decide_gregariousness_trait(creature);
    decide_imagination_trait(creature);
    decide_suspicion_trait(creature, run);
}
