#pragma once

#include "core/creature.hpp"
#include "stages/run_state.hpp"

// Symmetry, limbs and their types, posture.
void generate_body_plan(creature_data_type& creature, run_state& run);

// The steps of the stage, in the order it makes them. Used by tests.

// `num_limbs`, and the symmetry threshold `run.sym_number` that goes with it.
void roll_num_limbs(creature_data_type& creature, run_state& run);

// Bilateral on a die above `run.sym_number`, otherwise radial.
void roll_symmetry(creature_data_type& creature, run_state& run);

// `num_extra_limbs`: 0, 1, 4 to 9, or `many_extra_limbs`.
void roll_num_extra_limbs(creature_data_type& creature, run_state& run);

// Strength, dexterity and sensitivity of the extra limbs, rolled even when there are none.
void roll_ext_limb_st(creature_data_type& creature, run_state& run);
void roll_ext_limb_dx(creature_data_type& creature, run_state& run);
void roll_ext_limb_sens(creature_data_type& creature, run_state& run);

// How the creature carries its body, by its symmetry.
void roll_posture(creature_data_type& creature, run_state& run);

// Divides `num_limbs` into walking and handling limbs by posture.
void split_limbs(creature_data_type& creature, run_state& run);

// Foot and hand types, with their movement notes.
void roll_walk_limb_type(creature_data_type& creature, run_state& run);
void roll_hand_limb_type(creature_data_type& creature, run_state& run);
