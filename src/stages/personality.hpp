#pragma once

#include "core/creature.hpp"
#include "stages/run_state.hpp"

// The eight personality traits, decided in the order chauvinism, concentration,
// curiosity, egotism, empathy, gregariousness, imagination, suspicion.
void generate_personality(creature_data_type& creature, run_state& run);

// The egotism trait for an egotism score, refined by empathy, chauvinism and suspicion.
// Rolls nothing; a score of 0 gives no trait.
egotism_trait determine_egotism(int egotism, int empathy, int chauvinism, int suspicion);

// Each sets one trait from the finished scores (and the diet). Concentration, empathy
// and suspicion roll in some rows; a very unimaginative species loses a point of intelligence.
void decide_chauvinism_trait(creature_data_type& creature);
void decide_concentration_trait(creature_data_type& creature, run_state& run);
void decide_curiosity_trait(creature_data_type& creature);
void decide_egotism_trait(creature_data_type& creature);
void decide_empathy_trait(creature_data_type& creature, run_state& run);
void decide_gregariousness_trait(creature_data_type& creature);
void decide_imagination_trait(creature_data_type& creature);
void decide_suspicion_trait(creature_data_type& creature, run_state& run);
