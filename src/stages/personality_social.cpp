// How a species regards other races, itself and its fellows: chauvinism, egotism, empathy
// and gregariousness.

#include "core/dice.hpp"
#include "stages/personality.hpp"

namespace {

// Chauvinism picks the row, then empathy and suspicion choose between neighbouring traits. For
// example, chauvinism 2 with empathy 1 and suspicion -1 gives chauvinistic, but raising suspicion
// to 0 gives racial intolerance.
chauvinism_trait trait_of_chauvinism(int chauvinism, int empathy, int suspicion) {
    using enum chauvinism_trait;
    if (chauvinism >= 3) return suspicion >= 2 ? xenophobia : chauvinistic;
    if (chauvinism == 2) {
        return (empathy <= 0 || suspicion >= 0) ? racial_intolerance : chauvinistic;
    }
    if (chauvinism == 1) {
        return (empathy <= -1 || suspicion >= 1) ? racial_intolerance : chauvinistic_quirk;
    }
    if (chauvinism == 0) return chauvinism_trait::none;
    if (chauvinism == -1) return broad_minded_quirk;
    if (chauvinism == -2) {
        return (empathy >= 1 || suspicion <= -1) ? xenophilia : broad_minded_quirk;
    }
    // Below -2 the result rests on the other two scores. Empathy 1 with suspicion 0 gives
    // xenophilia, empathy 1 with suspicion -1 gives strong xenophilia, and empathy 0 with
    // suspicion 0 gives the undiscriminating quirk.
    if ((empathy >= 1 && suspicion >= 0) || (empathy <= 0 && suspicion <= -1)) {
        return xenophilia;
    }
    if (empathy >= 1 && suspicion <= -1) return strong_xenophilia;
    return undiscriminating_quirk;
}

gregariousness_trait trait_of_gregariousness(int gregariousness) {
    using enum gregariousness_trait;
    if (gregariousness >= 3) return gregarious;
    if (gregariousness == 2) return chummy;
    if (gregariousness == 1) return congenial_quirk;
    if (gregariousness == 0) return gregariousness_trait::none;
    if (gregariousness == -1) return uncongenial_quirk;
    if (gregariousness == -2) return loner;
    return reclusive;
}

// A carnivore with little feeling for others may also have a taste for blood: one die, on
// 1 up to the given face.
bool has_bloodlust(const creature_data_type& creature, run_state& run, int highest_face) {
    // Non-carnivores return before rolling, so they draw nothing from run.dice.
    if (creature.diet != diet_type::carnivore) return false;
    return one_d(run.dice) <= highest_face;
}

}  // namespace

void decide_chauvinism_trait(creature_data_type& creature) {
    creature.chauv_trait =
        trait_of_chauvinism(creature.chauvinism, creature.empathy, creature.suspicion);
}

// Needs no dice, only the four scores. Shifted egotism values of 3 or more or -3 or less fall into
// the end rows.
egotism_trait determine_egotism(int egotism, int empathy, int chauvinism, int suspicion) {
    using enum egotism_trait;
    if (egotism >= 3) return self_centred;
    if (egotism == 2) {
        return (suspicion >= 1 || empathy <= -1) ? self_centred : selfish;
    }
    if (egotism == 1) {
        // Suspicion of exactly 1 is tested first, so suspicion 1 with empathy -2 still gives
        // selfish rather than self-centred.
        if (suspicion == 1) return selfish;
        if (suspicion >= 2 || empathy <= -2) return self_centred;
        return proud_quirk;
    }
    if (egotism == 0) return egotism_trait::none;
    if (egotism == -1) return humble_quirk;
    // At -2, chauvinism of 2 or more turns selflessness into hive mentality.
    if (egotism == -2) return chauvinism >= 2 ? hive_mentality : selfless;
    return hive_mentality;
}

// Highly individualistic queens are two steps more egotistic than usual, the rest one step less.
void decide_egotism_trait(creature_data_type& creature) {
    const int empathy = creature.empathy;
    const int chauvinism = creature.chauvinism;
    const int suspicion = creature.suspicion;
    // Without individualistic queens only trait is named, so others and queens_differ are left at
    // their defaults.
    if (!individualistic_queens(creature)) {
        creature.ego_trait = {
            .trait = determine_egotism(creature.egotism, empathy, chauvinism, suspicion)};
        return;
    }
    // For example, egotism 1 with empathy 0 and suspicion 0 gives queens self_centred (score 3)
    // and the rest none (score 0).
    creature.ego_trait = {
        .trait = determine_egotism(creature.egotism + 2, empathy, chauvinism, suspicion),
        .others = determine_egotism(creature.egotism - 1, empathy, chauvinism, suspicion),
        .queens_differ = true};
}

void decide_empathy_trait(creature_data_type& creature, run_state& run) {
    using enum empathy_trait;
    const int empathy = creature.empathy;
    const int gregariousness = creature.gregariousness;
    empathy_trait& trait = creature.emp_trait;
    if (empathy >= 3) {
        trait = gregariousness >= 1 ? empathy_advantage_charitable : empathy_advantage;
    } else if (empathy == 2) {
        // The && stops early, so three dice are rolled only when gregariousness is 2 or more. A
        // roll of 8 or less then adds charity.
        trait = (gregariousness >= 2 && three_d(run.dice) <= 8) ? sensitive_charitable : sensitive;
    } else if (empathy == 1) {
        trait = (gregariousness >= 1 && creature.suspicion <= -1) ? sensitive : responsive_quirk;
    } else if (empathy == 0) {
        trait = empathy_trait::none;
    } else if (empathy == -1) {
        trait = oblivious_quirk;
    } else if (empathy == -2) {
        // Callous carnivores gain bloodlust only on a face of 1, while solipsist carnivores gain
        // it on faces 1 to 3.
        trait = has_bloodlust(creature, run, 1) ? callous_bloodlust : callous;
    } else {
        trait = has_bloodlust(creature, run, 3) ? solipsist_bloodlust : solipsist;
    }
}

void decide_gregariousness_trait(creature_data_type& creature) {
    creature.gregar_trait = trait_of_gregariousness(creature.gregariousness);
}
