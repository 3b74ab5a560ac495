// How a species regards other races, itself and its fellows: chauvinism, egotism, empathy
// and gregariousness.

#include <string>
#include <string_view>

#include "core/dice.hpp"
#include "stages/personality.hpp"

namespace {

std::string_view chauvinism_trait(int chauvinism, int empathy, int suspicion) {
    if (chauvinism >= 3) return suspicion >= 2 ? "Xenophobia" : "Chauvinistic";
    if (chauvinism == 2) {
        return (empathy <= 0 || suspicion >= 0) ? "Racial Intolerance" : "Chauvinistic";
    }
    if (chauvinism == 1) {
        return (empathy <= -1 || suspicion >= 1) ? "Racial Intolerance" : "Chauvinistic (Quirk)";
    }
    if (chauvinism == 0) return "";
    if (chauvinism == -1) return "Broad-Minded (Quirk)";
    if (chauvinism == -2) {
        return (empathy >= 1 || suspicion <= -1) ? "Xenophilia" : "Broad-Minded (Quirk)";
    }
    if ((empathy >= 1 && suspicion >= 0) || (empathy <= 0 && suspicion <= -1)) {
        return "Xenophilia";
    }
    if (empathy >= 1 && suspicion <= -1) return "Strong Xenophilia";
    return "Undiscriminating (Quirk)";
}

std::string_view gregariousness_trait(int gregariousness) {
    if (gregariousness >= 3) return "Gregarious";
    if (gregariousness == 2) return "Chummy";
    if (gregariousness == 1) return "Congenial (Quirk)";
    if (gregariousness == 0) return "";
    if (gregariousness == -1) return "Uncongenial (Quirk)";
    if (gregariousness == -2) return "Loner";
    return "Reclusive";
}

// A carnivore with little feeling for others may also have a taste for blood: one die, on
// 1 up to the given face.
void join_bloodlust(creature_data_type& creature, run_state& run, int highest_face) {
    if (creature.diet != diet_type::carnivore) return;
    if (one_d(run.dice) <= highest_face) {
        creature.emp_trait += " and has Bloodlust";
    }
}

}  // namespace

void decide_chauvinism_trait(creature_data_type& creature) {
    creature.chauv_trait =
        chauvinism_trait(creature.chauvinism, creature.empathy, creature.suspicion);
}

std::string_view determine_egotism(int egotism, int empathy, int chauvinism, int suspicion) {
    if (egotism >= 3) return "Self-Centred";
    if (egotism == 2) {
        return (suspicion >= 1 || empathy <= -1) ? "Self-Centred" : "Selfish";
    }
    if (egotism == 1) {
        if (suspicion == 1) return "Selfish";
        if (suspicion >= 2 || empathy <= -2) return "Self-Centred";
        return "Proud (Quirk)";
    }
    if (egotism == 0) return "";
    if (egotism == -1) return "Humble (Quirk)";
    if (egotism == -2) return chauvinism >= 2 ? "Hive Mentality" : "Selfless";
    return "Hive Mentality";
}

// Highly individualistic queens are two steps more egotistic than usual, the rest one step less.
void decide_egotism_trait(creature_data_type& creature) {
    const int empathy = creature.empathy;
    const int chauvinism = creature.chauvinism;
    const int suspicion = creature.suspicion;
    if (!individualistic_queens(creature)) {
        creature.ego_trait = determine_egotism(creature.egotism, empathy, chauvinism, suspicion);
        return;
    }
    std::string& trait = creature.ego_trait;
    trait = "Queens are ";
    trait += determine_egotism(creature.egotism + 2, empathy, chauvinism, suspicion);
    trait += "; others are ";
    trait += determine_egotism(creature.egotism - 1, empathy, chauvinism, suspicion);
}

void decide_empathy_trait(creature_data_type& creature, run_state& run) {
    const int empathy = creature.empathy;
    const int gregariousness = creature.gregariousness;
    if (empathy >= 3) {
        creature.emp_trait = "Empathy (Advantage)";
        if (gregariousness >= 1) creature.emp_trait += " and Charitable";
    } else if (empathy == 2) {
        creature.emp_trait = "Sensitive";
        if (gregariousness >= 2 && three_d(run.dice) <= 8) {
            creature.emp_trait += " and Charitable";
        }
    } else if (empathy == 1) {
        creature.emp_trait =
            (gregariousness >= 1 && creature.suspicion <= -1) ? "Sensitive" : "Responsive (Quirk)";
    } else if (empathy == 0) {
        creature.emp_trait = "";
    } else if (empathy == -1) {
        creature.emp_trait = "Oblivious (Quirk)";
    } else if (empathy == -2) {
        creature.emp_trait = "Callous";
        join_bloodlust(creature, run, 1);
    } else {
        creature.emp_trait = "Solipsist";
        join_bloodlust(creature, run, 3);
    }
}

void decide_gregariousness_trait(creature_data_type& creature) {
    creature.gregar_trait = gregariousness_trait(creature.gregariousness);
}
