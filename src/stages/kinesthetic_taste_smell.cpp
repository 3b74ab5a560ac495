#include "stages/kinesthetic_taste_smell.hpp"

#include <string_view>

#include "core/dice.hpp"

namespace {

// The metabolism-control power that goes with each kinesthetic level.
std::string_view metabolism_power(kinesthetic_type level) {
    switch (level) {
        case kinesthetic_type::poor:
            return "Power 2";
        case kinesthetic_type::average:
            return "Power 3";
        case kinesthetic_type::good:
            return "Power 4";
        case kinesthetic_type::excellent:
            return "Power 8";
        case kinesthetic_type::none:
            break;
    }
    return "";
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

    if (run.total <= 2) {
        creature.kinesthetic = "Poor";
        creature.kinesthetic_2 = kinesthetic_type::poor;
        creature.dx -= 1;
    } else if (run.total <= 4) {
        creature.kinesthetic = "Average (human-level)";
        creature.kinesthetic_2 = kinesthetic_type::average;
    } else if (run.total == 5) {
        creature.kinesthetic = "Good (as cats or monkeys)";
        creature.kinesthetic_2 = kinesthetic_type::good;
        append_other(creature, other_characteristic::perfect_balance);
    } else {
        creature.kinesthetic = "Excellent (born acrobats)";
        creature.kinesthetic_2 = kinesthetic_type::excellent;
        creature.dx += 2;
        append_other(creature, other_characteristic::perfect_balance);
    }
}

void roll_special_kinesthetic(creature_data_type& creature, run_state& run) {
    run.total = two_d(run.dice);
    // A chain: a desert home first, otherwise a fully aquatic life.
    if (has_desert_home(creature)) {
        run.total += 1;
    } else if (creature.fully_aquatic) {
        run.total -= 1;
    }

    if (run.total <= 2) {
        creature.special_kines = "Full Coordination";
    } else if (run.total <= 8) {
        // no special ability
    } else if (run.total == 9) {
        creature.special_kines =
            "Can (or must) hibernate under certain conditions; this is Metabolism Control with "
            "Limitations";
    } else if (run.total == 10) {
        creature.special_kines = "Metabolism Control; ";
        creature.special_kines += metabolism_power(creature.kinesthetic_2);
    } else if (run.total == 11) {
        creature.special_kines = "Species can guide its healing processes (Rapid Healing)";
    } else {
        creature.special_kines =
            "Rapid Healing and Metabolism Control; can control own immune systems and more; "
            "increase HT by IQ/4 for fighting diease and healing";
    }
}

void roll_taste(creature_data_type& creature, run_state& run) {
    run.total = one_d(run.dice);
    // Two independent tests.
    if (creature.blind) run.total += 1;
    if (creature.diet == diet_type::herbivore) run.total += 1;

    if (run.total <= 1) {
        creature.taste = "No sense of Taste";
    } else if (run.total == 2) {
        creature.taste = "Poor";
        append_other(creature, other_characteristic::poor_taste);
    } else if (run.total <= 4) {
        creature.taste = "Average (as human)";
    } else if (run.total <= 6) {
        creature.taste = "Good";
        append_other(creature, other_characteristic::acute_taste_2);
    } else {
        creature.taste =
            "Excellent; with training can determine exact chemical makeup of substances";
        append_other(creature, other_characteristic::acute_taste_5);
    }
}

void roll_smell(creature_data_type& creature, run_state& run) {
    run.total = one_d(run.dice);
    // Two independent tests.
    if (creature.blind) run.total += 1;
    if (creature.diet == diet_type::carnivore) run.total += 1;

    if (run.total <= 1) {
        creature.smell = "No sense of Smell";
    } else if (run.total == 2) {
        creature.smell = "Poor";
        append_other(creature, other_characteristic::poor_smell);
    } else if (run.total <= 4) {
        creature.smell = "Average (as human)";
    } else if (run.total <= 6) {
        creature.smell = "Good; can track by scent";
        append_other(creature, other_characteristic::acute_smell_2);
    } else {
        creature.smell =
            "Excellent; Bloodhound level; can track by scent and detect and identify very weak "
            "scents";
        append_other(creature, other_characteristic::acute_smell_5);
        run.total = two_d(run.dice);
        if (run.total >= 3 && run.total <= 9) creature.empathy += 1;
    }
}

void generate_kinesthetic_taste_smell(creature_data_type& creature, run_state& run) {
    roll_kinesthetic_sense(creature, run);
    roll_special_kinesthetic(creature, run);
    roll_taste(creature, run);
    roll_smell(creature, run);
}
