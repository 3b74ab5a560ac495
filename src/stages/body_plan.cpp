/*
 * Rolls the limb count and symmetry, the extra limbs and their qualities, then posture, how the
 * limbs divide between walking and handling, and the foot and hand types. Every step writes its
 * roll into run.total, and roll_posture places its die there before a helper adds modifiers.
 * roll_num_limbs leaves run.sym_number for roll_symmetry, and later steps read the symmetry, limb
 * count, posture and environment flags set earlier, so the order in generate_body_plan must hold.
 */
#include "stages/body_plan.hpp"

#include "core/dice.hpp"

namespace {

// Amphibious and fully aquatic creatures alike count as living in water for posture and feet.
bool water_dweller(const creature_data_type& creature) {
    return creature.amphibious || creature.fully_aquatic;
}

// run.total arrives holding roll_posture's die of 1 to 6; for example, a forest brachiator rolling
// 5 reaches 7 and stands upright.
void roll_bilateral_posture(creature_data_type& creature, run_state& run) {
    if (lives_in(creature, environment_type::forest)) run.total += 1;
    if (creature.brachiator) run.total += 1;
    if (creature.swimmer) run.total -= 1;
    if (water_dweller(creature)) run.total -= 2;

    if (run.total <= 2) {
        creature.posture = posture_type::horizontal;
    } else if (run.total == 3) {
        // At 3 a centauroid needs six limbs, and at 4 or 5 it needs eight, which keeps split_limbs
        // from going negative.
        creature.posture =
            creature.num_limbs >= 6 ? posture_type::centauroid : posture_type::horizontal;
    } else if (run.total <= 5) {
        creature.posture =
            creature.num_limbs >= 8 ? posture_type::centauroid : posture_type::semi_upright;
    } else {
        creature.posture = posture_type::upright;
    }
}

void roll_radial_posture(creature_data_type& creature, run_state& run) {
    if (creature.brachiator) run.total += 2;
    // A radial brachiator rolling 4 reaches 6 and stands upright; invertebrate needs a total of 2
    // or less.
    if (moves_in_water(creature)) run.total -= 1;

    if (run.total <= 2) {
        creature.posture = posture_type::invertebrate;
    } else if (run.total <= 5) {
        creature.posture = posture_type::semi_upright;
    } else {
        creature.posture = posture_type::upright;
    }
}

void set_split(creature_data_type& creature, int walking, int handling) {
    creature.walking_limbs = walking;
    creature.handling_limbs = handling;
}

}  // namespace

void roll_num_limbs(creature_data_type& creature, run_state& run) {
    run.total = two_d(run.dice);
    if (run.total == 2) {
        // On a roll of 2, one die splits evenly between no limbs and one.
        creature.num_limbs = one_d(run.dice) <= 3 ? 0 : 1;
        // A higher sym_number makes bilateral symmetry rarer: with 3 limbs the threshold is 4, so
        // only a die of 5 or 6 gives bilateral.
        run.sym_number = 3;
    } else if (run.total == 3) {
        creature.num_limbs = 2;
        run.sym_number = 1;
    } else if (run.total == 4) {
        creature.num_limbs = 3;
        run.sym_number = 4;
    } else if (run.total <= 8) {
        creature.num_limbs = 4;
        run.sym_number = 1;
    } else if (run.total <= 11) {
        creature.num_limbs = 6;
        run.sym_number = 2;
    } else {
        // A roll of 12 gives 7 to 12 limbs.
        creature.num_limbs = one_d(run.dice) + 6;
        run.sym_number = 3;
    }
}

void roll_symmetry(creature_data_type& creature, run_state& run) {
    run.total = one_d(run.dice);
    creature.symmetry =
        run.total > run.sym_number ? symmetry_type::bilateral : symmetry_type::radial;
}

void roll_num_extra_limbs(creature_data_type& creature, run_state& run) {
    run.total = one_d(run.dice);
    // With 0 or 1 limb the die runs 2 to 7, so a 5 already counts as 6 and gives many extra limbs.
    if (creature.num_limbs == 0 || creature.num_limbs == 1) run.total += 1;

    if (run.total <= 2) {
        creature.num_extra_limbs = 0;
    } else if (run.total <= 4) {
        creature.num_extra_limbs = 1;
    } else if (run.total == 5) {
        // One die plus 3 gives 4 to 9.
        creature.num_extra_limbs = one_d(run.dice) + 3;
    } else {
        creature.num_extra_limbs = many_extra_limbs;
    }
}

void roll_ext_limb_st(creature_data_type& creature, run_state& run) {
    using enum limb_strength;
    if (creature.num_extra_limbs == many_extra_limbs) {
        // Returns before drawing, so a creature with many extra limbs takes one die fewer here and
        // every later draw shifts.
        creature.ext_limb_st = flimsy;
        return;
    }
    run.total = one_d(run.dice);
    if (run.total <= 2) {
        creature.ext_limb_st = flimsy;
    } else if (run.total <= 4) {
        creature.ext_limb_st = weak;
    } else if (run.total == 5) {
        creature.ext_limb_st = fair;
    } else {
        creature.ext_limb_st = strong;
    }
}

void roll_ext_limb_dx(creature_data_type& creature, run_state& run) {
    using enum limb_dexterity;
    run.total = one_d(run.dice);
    if (run.total <= 3) {
        creature.ext_limb_dx = crude;
    } else if (run.total <= 5) {
        creature.ext_limb_dx = fair;
    } else {
        creature.ext_limb_dx = excellent;
    }
}

void roll_ext_limb_sens(creature_data_type& creature, run_state& run) {
    using enum limb_sensitivity;
    run.total = one_d(run.dice);
    if (run.total <= 2) {
        creature.ext_limb_sens = crude;
    } else if (run.total <= 4) {
        creature.ext_limb_sens = fair;
    } else if (run.total == 5) {
        creature.ext_limb_sens = excellent;
    } else {
        creature.ext_limb_sens = fair_with_sense;
    }
}

void roll_posture(creature_data_type& creature, run_state& run) {
    // The die is left in run.total for the helper to adjust and read.
    run.total = one_d(run.dice);
    if (creature.symmetry == symmetry_type::bilateral) {
        roll_bilateral_posture(creature, run);
    } else {
        roll_radial_posture(creature, run);
    }
}

// Only a centauroid with eight or more limbs draws a die, so the number of draws depends on
// posture.
void split_limbs(creature_data_type& creature, run_state& run) {
    const int limbs = creature.num_limbs;
    switch (creature.posture) {
        case posture_type::horizontal:
            set_split(creature, limbs, 0);
            break;
        case posture_type::centauroid:
            // A centauroid posture needs 6 or more limbs, so neither count goes below 0.
            if (limbs <= 7) {
                set_split(creature, limbs - 2, 2);
            } else if (one_d(run.dice) <= 3) {
                set_split(creature, limbs - 2, 2);
            } else {
                set_split(creature, limbs - 4, 4);
            }
            break;
        case posture_type::semi_upright:
            if (limbs >= 2) {
                set_split(creature, limbs - 2, 2);
            } else {
                // With 0 or 1 limb, a semi-upright creature has only handling limbs.
                set_split(creature, 0, limbs);
            }
            break;
        case posture_type::upright:
            if (limbs >= 2) {
                set_split(creature, 2, limbs - 2);
            } else {
                // An upright creature with 0 or 1 limb walks on all of them.
                set_split(creature, limbs, 0);
            }
            break;
        case posture_type::invertebrate:
            set_split(creature, 0, limbs);
            break;
    }
}

// Rolled whatever walking_limbs holds. An aquatic swimmer loses 3 for water, so an aquatic
// grassland swimmer rolling 4 reaches 0 and gets a large fluke.
void roll_walk_limb_type(creature_data_type& creature, run_state& run) {
    using enum limb_type;
    run.total = one_d(run.dice);
    if (creature.swimmer) run.total -= 1;
    if (water_dweller(creature)) run.total -= 2;
    if (creature.brachiator) run.total += 1;
    if (lives_in(creature, environment_type::grassland) ||
        lives_in(creature, environment_type::tundra_steppe)) {
        run.total -= 1;
    }

    if (run.total <= 2) {
        // Water dwellers get a fluke where land dwellers get running hooves, with the same extra
        // move.
        creature.walk_limb_type = water_dweller(creature) ? large_fluke : running_hooves;
        append_other(creature, other_characteristic::enhanced_move_plus_1);
    } else if (run.total == 3) {
        creature.walk_limb_type = cloven_hoof;
        // The extra dexterity is in place before the attributes stage, whose finishing roll then
        // shifts it.
        creature.dx += 1;
    } else if (run.total <= 5) {
        creature.walk_limb_type = walking_paws;
    } else if (run.total == 6) {
        creature.walk_limb_type = grasping_paws;
        append_other(creature, other_characteristic::reduced_move);
    } else {
        creature.walk_limb_type = crude_hands;
        append_other(creature, other_characteristic::reduced_move);
    }
}

// The total runs 0 to 8; full hands need a 6 together with the upright or centauroid bonus and
// brachiation.
void roll_hand_limb_type(creature_data_type& creature, run_state& run) {
    using enum limb_type;
    run.total = one_d(run.dice);
    if (creature.posture == posture_type::invertebrate ||
        creature.posture == posture_type::horizontal) {
        run.total -= 1;
    } else if (creature.posture == posture_type::centauroid ||
               creature.posture == posture_type::upright) {
        run.total += 1;
    }
    if (creature.brachiator) run.total += 1;

    if (run.total <= 2) {
        creature.hand_limb_type = walking_paws;
        append_other(creature, other_characteristic::enhanced_move_on_all_limbs);
    } else if (run.total <= 5) {
        creature.hand_limb_type = grasping_paws;
    } else if (run.total <= 7) {
        creature.hand_limb_type = crude_hands;
    } else {
        creature.hand_limb_type = hands;
    }
}

void generate_body_plan(creature_data_type& creature, run_state& run) {
    roll_num_limbs(creature, run);
    roll_symmetry(creature, run);
    roll_num_extra_limbs(creature, run);
    roll_ext_limb_st(creature, run);
    roll_ext_limb_dx(creature, run);
    roll_ext_limb_sens(creature, run);
    roll_posture(creature, run);
    split_limbs(creature, run);
    roll_walk_limb_type(creature, run);
    roll_hand_limb_type(creature, run);
}
