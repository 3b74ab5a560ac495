/*
 * Rolls the kinesthetic sense, a special kinesthetic ability, taste and smell, each from its own
 * roll with modifiers taken from fields already set on the creature. The special roll reads the
 * kinesthetic level to choose a metabolism-control power, so it must come after the kinesthetic
 * roll. Each sense writes its level and may adjust dx or empathy or append characteristics. Every
 * roll passes through run.total.
 */
#include "stages/kinesthetic_taste_smell.hpp"

#include "core/dice.hpp"

namespace {

// Metabolism control with the power that goes with each kinesthetic level. The kinesthetic
// sense is rolled first: it is never missing here.
special_kinesthetic_type metabolism_control(kinesthetic_type level) {
    // Poor and none share power 2. The return after the switch covers any value the switch does
    // not name.
    switch (level) {
        case kinesthetic_type::poor:
        case kinesthetic_type::none:
            return special_kinesthetic_type::metabolism_control_2;
        case kinesthetic_type::average:
            return special_kinesthetic_type::metabolism_control_3;
        case kinesthetic_type::good:
            return special_kinesthetic_type::metabolism_control_4;
        case kinesthetic_type::excellent:
            return special_kinesthetic_type::metabolism_control_8;
    }
    return special_kinesthetic_type::metabolism_control_2;
}

bool has_desert_home(const creature_data_type& creature) {
    return lives_in(creature, environment_type::desert) ||
           creature.unusual_env == unusual_env_type::ice_desert;
}

}  // namespace

void roll_kinesthetic_sense(creature_data_type& creature, run_state& run) {
    run.total = one_d(run.dice);
    // Movement and size are each a chain: only the first rule that holds applies.
    if (creature.brachiator) {
        run.total += 1;
    } else if (creature.winged_flight) {
        run.total += 2;
    }
    if (creature.size == size_type::small) {
        run.total += 1;
    } else if (is_huge(creature)) {
        run.total -= 2;
    }

    // Example: a small brachiator rolling 4 reaches 6, excellent, with +2 dx and perfect balance.
    // A huge winged flyer rolling 1 reaches 1, poor, with -1 dx.
    if (run.total <= 2) {
        creature.kinesthetic = kinesthetic_type::poor;
        creature.dx -= 1;
    } else if (run.total <= 4) {
        creature.kinesthetic = kinesthetic_type::average;
    } else if (run.total == 5) {
        creature.kinesthetic = kinesthetic_type::good;
        append_other(creature, other_characteristic::perfect_balance);
    } else {
        creature.kinesthetic = kinesthetic_type::excellent;
        creature.dx += 2;
        append_other(creature, other_characteristic::perfect_balance);
    }
}

void roll_special_kinesthetic(creature_data_type& creature, run_state& run) {
    // Example: a desert home rolling 9 reaches 10, metabolism control matched to the kinesthetic
    // level. A fully aquatic creature rolling 3 reaches 2, full coordination. Totals of 3 to 8
    // leave special_kines as it was.
    run.total = two_d(run.dice);
    // A chain: a desert home first, otherwise a fully aquatic life.
    if (has_desert_home(creature)) {
        run.total += 1;
    } else if (creature.fully_aquatic) {
        run.total -= 1;
    }

    if (run.total <= 2) {
        creature.special_kines = special_kinesthetic_type::full_coordination;
    } else if (run.total <= 8) {
        // no special ability
    } else if (run.total == 9) {
        creature.special_kines = special_kinesthetic_type::hibernation;
    } else if (run.total == 10) {
        creature.special_kines = metabolism_control(creature.kinesthetic);
    } else if (run.total == 11) {
        creature.special_kines = special_kinesthetic_type::rapid_healing;
    } else {
        creature.special_kines = special_kinesthetic_type::rapid_healing_and_metabolism_control;
    }
}

void roll_taste(creature_data_type& creature, run_state& run) {
    run.total = one_d(run.dice);
    // Two independent tests.
    if (creature.blind) run.total += 1;
    if (creature.diet == diet_type::herbivore) run.total += 1;

    // Both modifiers only add, so no taste needs a bare roll of 1 or less. A blind herbivore
    // rolling 6 reaches 8, excellent taste with acute taste 5.
    if (run.total <= 1) {
        creature.taste = taste_type::no_sense;
    } else if (run.total == 2) {
        creature.taste = taste_type::poor;
        append_other(creature, other_characteristic::poor_taste);
    } else if (run.total <= 4) {
        creature.taste = taste_type::average;
    } else if (run.total <= 6) {
        creature.taste = taste_type::good;
        append_other(creature, other_characteristic::acute_taste_2);
    } else {
        creature.taste = taste_type::excellent;
        append_other(creature, other_characteristic::acute_taste_5);
    }
}

void roll_smell(creature_data_type& creature, run_state& run) {
    run.total = one_d(run.dice);
    // Two independent tests.
    if (creature.blind) run.total += 1;
    if (creature.diet == diet_type::carnivore) run.total += 1;

    if (run.total <= 1) {
        creature.smell = smell_type::no_sense;
    } else if (run.total == 2) {
        creature.smell = smell_type::poor;
        append_other(creature, other_characteristic::poor_smell);
    } else if (run.total <= 4) {
        creature.smell = smell_type::average;
    } else if (run.total <= 6) {
        creature.smell = smell_type::good;
        append_other(creature, other_characteristic::acute_smell_2);
    } else {
        creature.smell = smell_type::excellent;
        append_other(creature, other_characteristic::acute_smell_5);
        // Excellent smell adds a further two_d, and a total of 3 to 9 on it raises empathy by 1.
        run.total = two_d(run.dice);
        if (run.total >= 3 && run.total <= 9) creature.empathy += 1;
    }
}

// Taste and smell read blind and diet, which nothing in this file writes, so both must be set
// before this call.
void generate_kinesthetic_taste_smell(creature_data_type& creature, run_state& run) {
    roll_kinesthetic_sense(creature, run);
    roll_special_kinesthetic(creature, run);
    roll_taste(creature, run);
    roll_smell(creature, run);
}
