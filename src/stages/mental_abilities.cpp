#include "stages/mental_abilities.hpp"

#include <string_view>

#include "core/dice.hpp"

namespace {

// Raw intelligence, and whether the species is presentient.
void determine_intelligence(creature_data_type& creature, run_state& run) {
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

std::string_view psionic_power(int total) {
    if (total <= 1) return "Telesend and Telereceive power 6, Psi Shield power 3";
    if (total == 2) return "Telesend power 8, Psi Shield power 4";
    if (total == 3) return "Telereceive power 8, Psi Shield power 4";
    if (total <= 5) return "Precognition power 6, Psi Shield power 3";
    if (total == 6) return "Clairvoyance/Clairaudience power 6, Psi Shield power 3";
    if (total <= 9) return "Emotion Sense power 8";
    if (total <= 12) return "Danger Sense";
    if (total == 13) return "Psionic Resistance power 10";
    if (total == 14) return "Luck, Psi Shield power 6";
    if (total == 15) return "Psi Static power 10";
    if (total == 16) return "Telekinesis power 8";
    if (total == 17) return "Telesend power 6";
    if (total <= 19) return "Sleep power 6, Psi Shield power 3";
    if (total == 20) return "Mental Blow power 10, Psi Shield power 5";
    return "Telereceive and Telecontrol power 8, Psi Shield power 4";
}

// Only a double six leads to a talent, and a talent roll of 6 to a psionic power.
void determine_special_ability(creature_data_type& creature, run_state& run) {
    run.total = two_d(run.dice);
    if (run.total != 12) return;

    run.total = one_d(run.dice);
    if (run.total == 1) {
        creature.special_ability = "Absolute Timing";
    } else if (run.total == 2) {
        creature.special_ability = "Intuition";
    } else if (run.total == 3) {
        creature.special_ability = "Lightning Calculator";
    } else if (run.total == 4) {
        creature.special_ability = "Eidetic Memory 1";
    } else if (run.total == 5) {
        creature.special_ability = "Absolute Direction";
    } else {
        creature.special_ability = psionic_power(psionic_total(creature, run));
    }
}

}  // namespace

void generate_mental_abilities(creature_data_type& creature, run_state& run) {
    determine_intelligence(creature, run);
    determine_special_ability(creature, run);
}
