// How a species thinks and watches: concentration, curiosity, imagination and suspicion.

#include "core/dice.hpp"
#include "stages/personality.hpp"

namespace {

// Maps a d4 face to a single-minded talent. Faces 1 to 3 pick their own talent, and any other
// value, including 4, gives the language talent.
concentration_trait single_minded_talent(int total) {
    using enum concentration_trait;
    if (total == 1) return single_minded_high_pain_threshold;
    if (total == 2) return single_minded_mathematical_ability;
    if (total == 3) return single_minded_musical_ability;
    return single_minded_language_talent;
}

// Covers scores of 2 and below, since the caller sends 3 and above to single_minded_talent.
// Anything under -2 is absent-minded.
concentration_trait trait_of_concentration(int concentration) {
    using enum concentration_trait;
    if (concentration == 2) return single_minded;
    if (concentration == 1) return attentive_quirk;
    if (concentration == 0) return concentration_trait::none;
    if (concentration == -1) return distractible_quirk;
    if (concentration == -2) return short_attention_span;
    return absent_minded;
}

// Imaginative species are versatile when they also concentrate and are not too full of
// themselves.
imagination_trait imagination_base(const creature_data_type& creature) {
    using enum imagination_trait;
    // For example, concentration 2 with egotism 2 stays imaginative_quirk, while concentration 1
    // with egotism 1 becomes versatile.
    return (creature.concentration >= 1 && creature.egotism <= 1) ? versatile : imaginative_quirk;
}

// Any base other than versatile maps to the imaginative variant. with_dreamer below follows the
// same rule.
imagination_trait with_odious_habit(imagination_trait base) {
    using enum imagination_trait;
    return base == versatile ? versatile_odious_habit : imaginative_odious_habit;
}

imagination_trait with_dreamer(imagination_trait base) {
    using enum imagination_trait;
    return base == versatile ? versatile_dreamer : imaginative_dreamer;
}

// A very suspicious species is cowardly or paranoid: carnivores lean to paranoia, herbivores
// to cowardice.
suspicion_trait edgy_fear(const creature_data_type& creature, run_state& run) {
    using enum suspicion_trait;
    // For example, a carnivore rolling 7 gets 10 (paranoid) and a herbivore rolling 12 gets 9
    // (cowardly). Other diets keep the raw roll.
    run.total = three_d(run.dice);
    if (creature.diet == diet_type::carnivore) {
        run.total += 3;
    } else if (creature.diet == diet_type::herbivore) {
        run.total -= 3;
    }
    return run.total <= 9 ? edgy_cowardice : edgy_paranoid;
}

}  // namespace

void decide_concentration_trait(creature_data_type& creature, run_state& run) {
    // Only scores of 3 or more roll, leaving the d4 face in run.total. Lower scores draw no dice.
    if (creature.concentration >= 3) {
        run.total = d_4(run.dice);
        creature.conc_trait = single_minded_talent(run.total);
    } else {
        creature.conc_trait = trait_of_concentration(creature.concentration);
    }
}

void decide_curiosity_trait(creature_data_type& creature) {
    using enum curiosity_trait;
    const int curiosity = creature.curiosity;
    const int concentration = creature.concentration;
    const int suspicion = creature.suspicion;
    curiosity_trait& trait = creature.curio_trait;
    // At 3 or more, either low concentration or low suspicion alone makes curiosity hard to
    // resist.
    if (curiosity >= 3) {
        trait = (concentration <= 0 || suspicion <= 0) ? very_curious_hard_to_resist : very_curious;
    } else if (curiosity == 2) {
        trait = concentration <= 0 ? curious_hard_to_resist : curious;
    } else if (curiosity == 1) {
        // At 1, a concentration of 0 or less gives curious, and anything higher gives only the
        // nosy quirk.
        trait = concentration <= 0 ? curious : nosy_quirk;
    } else if (curiosity == 0) {
        trait = curiosity_trait::none;
    } else if (curiosity == -1) {
        trait = staid_quirk;
    } else if (curiosity == -2) {
        // At -2, a species with suspicion of 0 or less becomes obdurate, and below -2 every
        // species does.
        trait = suspicion <= 0 ? obdurate : incurious;
    } else {
        trait = obdurate;
    }
}

void decide_imagination_trait(creature_data_type& creature) {
    using enum imagination_trait;
    const int imagination = creature.imagination;
    imagination_trait& trait = creature.imag_trait;
    if (imagination >= 3) {
        trait = imagination_base(creature);
        // Empathy of 0 or less adds an odious habit to whichever base imagination_base chose.
        if (creature.empathy <= 0) trait = with_odious_habit(trait);
    } else if (imagination == 2) {
        trait = imagination_base(creature);
        // Egotism of 1 or more, or concentration of 0 or less, turns the base into its dreamer
        // form.
        if (creature.egotism >= 1 || creature.concentration <= 0) trait = with_dreamer(trait);
    } else if (imagination == 1) {
        trait = imagination_base(creature);
    } else if (imagination == 0) {
        trait = imagination_trait::none;
    } else if (imagination == -1) {
        trait = dull_quirk;
    } else if (imagination == -2) {
        trait = hidebound;
    } else {
        trait = hidebound;
        // This is the only row that touches a field besides the trait. For example, iq 7 becomes
        // 6.
        creature.iq -= 1;
    }
}

void decide_suspicion_trait(creature_data_type& creature, run_state& run) {
    using enum suspicion_trait;
    const int suspicion = creature.suspicion;
    const int curiosity = creature.curiosity;
    suspicion_trait& trait = creature.susp_trait;
    if (suspicion >= 3) {
        // At 3 or more the trait comes from a diet-shifted roll rather than from curiosity.
        trait = edgy_fear(creature, run);
    } else if (suspicion == 2) {
        // At 2, curiosity of -3 or less softens edgy to the careful quirk. At 1, curiosity of -2
        // or less removes the quirk altogether.
        trait = curiosity <= -3 ? careful_quirk : edgy;
    } else if (suspicion == 1) {
        trait = curiosity >= -1 ? careful_quirk : suspicion_trait::none;
    } else if (suspicion == 0) {
        trait = suspicion_trait::none;
    } else if (suspicion == -1) {
        trait = cool;
    } else if (suspicion == -2) {
        // Low suspicion plus egotism gives an overconfident form. The egotism threshold is 2 at a
        // suspicion of -2, but 1 below that.
        trait = creature.egotism >= 2 ? collected_overconfident : collected;
    } else {
        trait = creature.egotism >= 1 ? imperturbable_overconfident : imperturbable;
    }
}
