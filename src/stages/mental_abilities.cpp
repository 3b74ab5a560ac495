/*
 * Rolls a species' intelligence and whether it is presentient, then a rare special mental ability.
 * One die sets the IQ. Two dice decide whether a talent is rolled at all, and only a 6 on the
 * talent die leads on to the three-dice psionic roll. That roll reads the feeding method,
 * food-chain position and society already on the creature record. Every roll is left in run.total,
 * each one overwriting the last.
 */
#include "stages/mental_abilities.hpp"

#include "core/dice.hpp"

namespace {

// Raw intelligence, and whether the species is presentient.
void determine_intelligence(creature_data_type& creature, run_state& run) {
    // Face 1 gives IQ 5, faces 2 to 4 give 6 and faces 5 and 6 give 7. Faces 1, 3, 4 and 6 also
    // mark the species presentient. presentient is only ever set to true here, never cleared.
    run.total = one_d(run.dice);
    if (run.total == 1) {
        creature.iq = 5;
        creature.presentient = true;
    } else if (run.total == 2) {
        creature.iq = 6;
    } else if (run.total <= 4) {
        creature.iq = 6;
        creature.presentient = true;
    } else if (run.total == 5) {
        creature.iq = 7;
    } else {
        creature.iq = 7;
        creature.presentient = true;
    }
}

// The psionic roll: trappers, food-chain position and herding shift it.
int psionic_total(const creature_data_type& creature, run_state& run) {
    // The shifts stack, so the total can run from -2 to 22. For example, a low-chain herd creature
    // rolling 10 ends at 10 - 3 - 2 = 5, and a top-of-chain trapper rolling 18 ends at 22.
    run.total = three_d(run.dice);
    if (creature.feeding_method == feeding_type::trapper) run.total += 1;

    if (creature.chain_posn == chain_posn_type::low) {
        run.total -= 3;
    } else if (at_top_of_food_chain(creature)) {
        run.total += 3;
    }

    if (creature.society == society_type::pack_troop) {
        run.total -= 1;
    } else if (creature.society == society_type::herd) {
        run.total -= 2;
    }
    return run.total;
}

// Maps any integer to a power, so the shifted totals below 1 and above 20 fall into the end rows.
// For example, a total of 11 gives danger_sense and -2 gives telesend_and_telereceive.
mental_ability_type psionic_power(int total) {
    using enum mental_ability_type;
    if (total <= 1) return telesend_and_telereceive;
    if (total == 2) return telesend_8;
    if (total == 3) return telereceive;
    if (total <= 5) return precognition;
    if (total == 6) return clairvoyance;
    if (total <= 9) return emotion_sense;
    if (total <= 12) return danger_sense;
    if (total == 13) return psionic_resistance;
    if (total == 14) return luck;
    if (total == 15) return psi_static;
    if (total == 16) return telekinesis;
    if (total == 17) return telesend_6;
    if (total <= 19) return sleep;
    if (total == 20) return mental_blow;
    return telereceive_and_telecontrol;
}

// Only a double six leads to a talent, and a talent roll of 6 to a psionic power.
void determine_special_ability(creature_data_type& creature, run_state& run) {
    using enum mental_ability_type;
    run.total = two_d(run.dice);
    // Any other total returns here and leaves special_ability as it was.
    if (run.total != 12) return;

    run.total = one_d(run.dice);
    if (run.total == 1) {
        creature.special_ability = absolute_timing;
    } else if (run.total == 2) {
        creature.special_ability = intuition;
    } else if (run.total == 3) {
        creature.special_ability = lightning_calculator;
    } else if (run.total == 4) {
        creature.special_ability = eidetic_memory;
    } else if (run.total == 5) {
        creature.special_ability = absolute_direction;
    } else {
        // The psionic roll reads the society and food-chain fields, so these need to hold their
        // final values when this stage runs.
        creature.special_ability = psionic_power(psionic_total(creature, run));
    }
}

}  // namespace

// Intelligence is rolled before the ability, and both write run.total.
void generate_mental_abilities(creature_data_type& creature, run_state& run) {
    determine_intelligence(creature, run);
    determine_special_ability(creature, run);
}
