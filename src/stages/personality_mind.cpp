// How a species thinks and watches: concentration, curiosity, imagination and suspicion.

#include <string>
#include <string_view>

#include "core/dice.hpp"
#include "stages/personality.hpp"

namespace {

std::string_view single_minded_talent(int total) {
    if (total == 1) return "High Pain Threshold";
    if (total == 2) return "Mathematical Ability";
    if (total == 3) return "Musical Ability";
    return "Language Talent";
}

std::string_view concentration_trait(int concentration) {
    if (concentration == 2) return "Single-Minded";
    if (concentration == 1) return "Attentive (Quirk)";
    if (concentration == 0) return "";
    if (concentration == -1) return "Distractible (Quirk)";
    if (concentration == -2) return "Short Attention Span";
    return "Absent-Minded";
}

// Imaginative species are versatile when they also concentrate and are not too full of
// themselves.
std::string_view imagination_base(const creature_data_type& creature) {
    return (creature.concentration >= 1 && creature.egotism <= 1) ? "Versatile"
                                                                  : "Imaginative (Quirk)";
}

// A very suspicious species is cowardly or paranoid: carnivores lean to paranoia, herbivores
// to cowardice.
void join_edgy_fear(creature_data_type& creature, run_state& run) {
    run.total = three_d(run.dice);
    if (creature.diet == diet_type::carnivore) {
        run.total += 3;
    } else if (creature.diet == diet_type::herbivore) {
        run.total -= 3;
    }
    creature.susp_trait += run.total <= 9 ? " and Cowardice" : " and Paranoid";
}

}  // namespace

void decide_concentration_trait(creature_data_type& creature, run_state& run) {
    if (creature.concentration >= 3) {
        creature.conc_trait = "Single-Minded and has ";
        run.total = d_4(run.dice);
        creature.conc_trait += single_minded_talent(run.total);
    } else {
        creature.conc_trait = concentration_trait(creature.concentration);
    }
}

void decide_curiosity_trait(creature_data_type& creature) {
    const int curiosity = creature.curiosity;
    const int concentration = creature.concentration;
    const int suspicion = creature.suspicion;
    std::string& trait = creature.curio_trait;
    if (curiosity >= 3) {
        trait = "Very Curious";
        if (concentration <= 0 || suspicion <= 0) trait += "; roll at -2 to resist";
    } else if (curiosity == 2) {
        trait = "Curious";
        if (concentration <= 0) trait += "; roll at -2 to resist";
    } else if (curiosity == 1) {
        trait = concentration <= 0 ? "Curious" : "Nosy (Quirk)";
    } else if (curiosity == 0) {
        trait = "";
    } else if (curiosity == -1) {
        trait = "Staid (Quirk)";
    } else if (curiosity == -2) {
        trait = suspicion <= 0 ? "Obdurate" : "Incurious";
    } else {
        trait = "Obdurate";
    }
}

void decide_imagination_trait(creature_data_type& creature) {
    const int imagination = creature.imagination;
    std::string& trait = creature.imag_trait;
    if (imagination >= 3) {
        trait = imagination_base(creature);
        if (creature.empathy <= 0) {
            trait += " and Odious Racial Habit (Won't shut up about their great ideas) -5 points";
        }
    } else if (imagination == 2) {
        trait = imagination_base(creature);
        if (creature.egotism >= 1 || creature.concentration <= 0) {
            trait += " and Dreamer (Quirk)";
        }
    } else if (imagination == 1) {
        trait = imagination_base(creature);
    } else if (imagination == 0) {
        trait = "";
    } else if (imagination == -1) {
        trait = "Dull (Quirk)";
    } else if (imagination == -2) {
        trait = "Hidebound";
    } else {
        trait = "Hidebound";
        creature.iq -= 1;
    }
}

void decide_suspicion_trait(creature_data_type& creature, run_state& run) {
    const int suspicion = creature.suspicion;
    const int curiosity = creature.curiosity;
    std::string& trait = creature.susp_trait;
    if (suspicion >= 3) {
        trait = "Edgy";
        join_edgy_fear(creature, run);
    } else if (suspicion == 2) {
        trait = curiosity <= -3 ? "Careful (Quirk)" : "Edgy";
    } else if (suspicion == 1) {
        trait = curiosity >= -1 ? "Careful (Quirk)" : "";
    } else if (suspicion == 0) {
        trait = "";
    } else if (suspicion == -1) {
        trait = "Cool";
    } else if (suspicion == -2) {
        trait = "Collected";
        if (creature.egotism >= 2) trait += " and Overconfident";
    } else {
        trait = "Imperturbable";
        if (creature.egotism >= 1) trait += " and Overconfident";
    }
}
