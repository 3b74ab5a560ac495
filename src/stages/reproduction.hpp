#pragma once

#include "core/creature.hpp"
#include "stages/run_state.hpp"

// Number of sexes, method of delivery and reproductive special features.
void generate_reproduction(creature_data_type& creature, run_state& run);

// The steps of the stage, in the order it makes them. Used by tests.

// The number of sexes (`genders`).
void select_genders(creature_data_type& creature, run_state& run);

// How the young are delivered (`delivery`).
void select_delivery(creature_data_type& creature, run_state& run);

// One pass of the reproductive-specials loop, filling at most position `ctr` (1 or 2) of
// `reprod_spec`. Returns false when the roll ends the loop.
bool reproductive_special(creature_data_type& creature, run_state& run, int ctr);

// After the loop: a doubled dimorphism becomes one sentient sex, any other repeat is dropped.
void tidy_reprod_specials(creature_data_type& creature, run_state& run);
