/*
 * Rolls a creature's home environment and, for some homes, a surrounding environment and movement
 * traits, and writes all of them into the creature. generate_environment sorts a two_d total into
 * a home. Forest, seashore and unusual homes then call their own helper. The unusual helper picks
 * one of six kinds by one_d and may run a further helper. Each helper takes its rolls from
 * run.dice in a fixed order, so reordering the rolls changes the results for the same dice, and
 * run.total keeps the last roll made.
 */
#include "stages/environment.hpp"

#include "core/dice.hpp"
#include "stages/check_roll.hpp"

namespace {

// An ordinary environment by the bands of the home-environment roll, for the rolls of a
// surrounding environment: 2-3 desert, 4-5 tundra or steppe, 6-7 grassland, 8-9 forest,
// 10 and over seashore.
environment_type ordinary_environment(int total) {
    if (total <= 3) return environment_type::desert;
    if (total <= 5) return environment_type::tundra_steppe;
    if (total <= 7) return environment_type::grassland;
    if (total <= 9) return environment_type::forest;
    // Every total above 9 lands here, so a 12 from mountains_cliff's two_d gives seashore rather
    // than anything unusual.
    return environment_type::seashore;
}

// A surrounding environment drawn on one_d + 1: desert, tundra or steppe, or grassland.
void open_country_secondary(creature_data_type& creature, run_state& run) {
    // The +1 moves the total up one band: a roll of 1 becomes 2, desert, and a roll of 4 becomes
    // 5, tundra or steppe.
    run.total = one_d(run.dice) + 1;
    creature.secondary_env = ordinary_environment(run.total);
}

// Swims on 3-8, amphibious on 9-10, neither on 11-18.
void swimmer_or_amphibious(creature_data_type& creature, run_state& run) {
    run.total = three_d(run.dice);
    // The two flags exclude each other. A total of 9 sets only amphibious, and 11 or more leaves
    // both flags as they were.
    if (run.total >= 3 && run.total <= 8) {
        creature.swimmer = true;
    } else if (run.total >= 9 && run.total <= 10) {
        creature.amphibious = true;
    }
}

void forest(creature_data_type& creature, run_state& run) {
    if (three_d_in(run, 3, 6)) creature.brachiator = true;
}

void seashore(creature_data_type& creature, run_state& run) {
    // The surrounding environment is drawn before the swim roll, so a seashore uses two rolls in
    // that order.
    open_country_secondary(creature, run);
    swimmer_or_amphibious(creature, run);
}

void ice_desert(creature_data_type& creature, run_state& run) {
    if (three_d_in(run, 3, 10)) creature.swimmer = true;
}

void mountains_cliff(creature_data_type& creature, run_state& run) {
    // One three_d chooses brachiator, glider or winged flight; 13 and over gives none of them.
    run.total = three_d(run.dice);
    if (run.total >= 3 && run.total <= 10) {
        creature.brachiator = true;
    } else if (run.total == 11) {
        creature.glider = true;
    } else if (run.total == 12) {
        creature.winged_flight = true;
    }
    // Unlike the other helpers, this one draws the surrounding environment from the full ordinary
    // table, so a total of 8 gives forest.
    run.total = two_d(run.dice);
    creature.secondary_env = ordinary_environment(run.total);
}

void burrower(creature_data_type& creature, run_state& run) {
    if (three_d_in(run, 3, 10)) creature.swimmer = true;
    // A burrower is a tunneller whatever the rolls. Its swim check comes before the
    // surrounding-environment roll.
    creature.tunneller = true;
    open_country_secondary(creature, run);
}

void swamp_bog(creature_data_type& creature, run_state& run) {
    swimmer_or_amphibious(creature, run);
    run.total = one_d(run.dice);
    if (run.total <= 3) {
        creature.secondary_env = environment_type::forest;
    } else {
        creature.secondary_env = environment_type::grassland;
    }
    // bog_dweller is set after both rolls and does not depend on either.
    creature.bog_dweller = true;
}

void unusual(creature_data_type& creature, run_state& run) {
    // Rolls 1 to 5 each pick one unusual kind. The default takes every other total as exotic,
    // which runs no helper and sets no movement.
    run.total = one_d(run.dice);
    switch (run.total) {
        case 1:
            creature.unusual_env = unusual_env_type::ice_desert;
            ice_desert(creature, run);
            break;
        case 2:
            creature.unusual_env = unusual_env_type::mountains_cliff;
            mountains_cliff(creature, run);
            break;
        case 3:
            creature.unusual_env = unusual_env_type::burrower;
            burrower(creature, run);
            break;
        case 4:
            creature.unusual_env = unusual_env_type::swamp_bog;
            swamp_bog(creature, run);
            break;
        case 5:
            creature.unusual_env = unusual_env_type::aquatic;
            // The aquatic case sets its flag directly and rolls nothing else, so it gets no
            // surrounding environment here.
            creature.fully_aquatic = true;
            break;
        default:
            creature.unusual_env = unusual_env_type::exotic;
            break;
    }
}

}  // namespace

void generate_environment(creature_data_type& creature, run_state& run) {
    // Only a desert home adds a characteristic, and only forest, seashore and unusual homes roll
    // anything further.
    run.total = two_d(run.dice);
    if (run.total <= 3) {
        creature.environment = environment_type::desert;
        append_other(creature, other_characteristic::survival_desert);
    } else if (run.total <= 5) {
        creature.environment = environment_type::tundra_steppe;
    } else if (run.total <= 7) {
        creature.environment = environment_type::grassland;
    } else if (run.total <= 9) {
        creature.environment = environment_type::forest;
        forest(creature, run);
    } else if (run.total <= 11) {
        creature.environment = environment_type::seashore;
        seashore(creature, run);
    } else {
        creature.environment = environment_type::unusual;
        unusual(creature, run);
    }
}
