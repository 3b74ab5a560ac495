#pragma once

#include "core/creature.hpp"
#include "stages/run_state.hpp"

// Standing among the galactic races, special cases and wealth.
void generate_galactic_standing(creature_data_type& creature, run_state& run);

// The race's place among the races; a Retired Race also gains racial status.
void select_social_standing(creature_data_type& creature, run_state& run);

// Special-case roll number i (1 to 3): writes entry i, may set the wealth and count the result
// in entry i of its tally.
void roll_special_case(creature_data_type& creature, run_state& run, int i);

// Two or three results of one kind become one stronger result at the lowest position involved.
// Returns whether the tally's entries were combined.
bool combine_tally(repeat_list<special_case_type>& cases, const sc_type& tally,
                   special_case_type two_case, special_case_type three_case);

// Bad reputations, transfer points, military powers and institute memberships combined.
void combine_special_cases(creature_data_type& creature, const run_state& run);

// A special case that repeats an earlier one is emptied; nothing moves up into the gap.
void remove_repeated_special_cases(creature_data_type& creature);
