/*
 * Picks a species' metabolism from one die and its society from two dice, each shifted by fields
 * set earlier such as environment, feeding method and diet. Each society band has a helper that
 * makes two_d_in checks and moves the empathy, egotism, gregariousness, chauvinism and suspicion
 * scores by a point or two. Those scores are what the personality deciders later turn into traits,
 * so the nudges here build on earlier ones rather than resetting them.
 */
#include "stages/metabolism_society.hpp"

#include <array>
#include <cstddef>

#include "core/dice.hpp"
#include "stages/check_roll.hpp"

namespace {

// Gregariousness and suspicion always move by one. Empathy and egotism each move only when their
// own check passes.
void solitary_effects(creature_data_type& creature, run_state& run) {
    if (two_d_in(run, 3, 10)) creature.empathy -= 1;
    if (two_d_in(run, 3, 10)) creature.egotism += 1;
    creature.gregariousness -= 1;
    creature.suspicion += 1;
}

void pair_bonding_effects(creature_data_type& creature, run_state& run) {
    if (two_d_in(run, 3, 6)) creature.empathy -= 1;
    if (two_d_in(run, 6, 9)) creature.egotism += 1;
    if (two_d_in(run, 3, 10)) creature.gregariousness -= 1;
    if (two_d_in(run, 3, 10)) creature.suspicion += 1;
}

void family_group_effects(creature_data_type& creature, run_state& run) {
    if (two_d_in(run, 3, 8)) creature.chauvinism += 1;
    if (two_d_in(run, 3, 6)) creature.suspicion += 1;
}

// Both chauvinism rolls are made: a pack creature can gain up to 3.
void pack_troop_effects(creature_data_type& creature, run_state& run) {
    if (two_d_in(run, 3, 6)) creature.chauvinism += 2;
    if (two_d_in(run, 7, 11)) creature.chauvinism += 1;
    if (two_d_in(run, 3, 6)) creature.egotism -= 1;
    if (two_d_in(run, 3, 6)) creature.gregariousness += 1;
}

void herd_effects(creature_data_type& creature, run_state& run) {
    if (two_d_in(run, 7, 11)) creature.empathy += 1;
    if (two_d_in(run, 6, 9)) creature.egotism -= 1;
    if (two_d_in(run, 6, 9)) creature.gregariousness += 1;
    if (two_d_in(run, 6, 9)) creature.chauvinism += 1;
    if (two_d_in(run, 6, 9)) creature.suspicion += 1;
}

// Egotism and suspicion change unconditionally. Empathy, gregariousness and chauvinism each need
// their own check.
void hive_effects(creature_data_type& creature, run_state& run) {
    if (two_d_in(run, 3, 8)) creature.empathy += 1;
    creature.egotism -= 1;
    if (two_d_in(run, 3, 10)) creature.gregariousness += 1;
    if (two_d_in(run, 3, 8)) creature.chauvinism += 1;
    creature.suspicion += 1;
}

}  // namespace

void select_metabolism(creature_data_type& creature, run_state& run) {
    // For example, a tundra chaser rolling 5 gets 5 + 1 + 1 = 7 (hyperactive), and an aquatic
    // ergivore rolling 2 gets 0 (cold-blooded). The total runs from -1 to 8.
    run.total = one_d(run.dice);
    if (lives_in(creature, environment_type::tundra_steppe) ||
        creature.unusual_env == unusual_env_type::ice_desert) {
        run.total += 1;
    }
    // The else means an aquatic desert dweller loses only one point, not two.
    if (creature.fully_aquatic) {
        run.total -= 1;
    } else if (lives_in(creature, environment_type::desert)) {
        run.total -= 1;
    }
    if (creature.feeding_method == feeding_type::chaser ||
        creature.feeding_method == feeding_type::pouncer ||
        creature.feeding_method == feeding_type::herder) {
        run.total += 1;
    }
    if (creature.diet == diet_type::ergivore) run.total -= 1;

    // Totals of 1 or less are cold-blooded, 2 to 5 warm-blooded and 6 or more hyperactive.
    if (run.total <= 1) {
        creature.metabolism = metabolism_type::cold_blooded;
    } else if (run.total <= 5) {
        creature.metabolism = metabolism_type::warm_blooded;
    } else {
        creature.metabolism = metabolism_type::hyperactive;
    }
}

int society_modifier(feeding_type method) {
    // One entry per feeding method, in the order of the methods.
    constexpr std::array<int, 17> modifiers{
        -3,  // stalker
        -1,  // chaser
        0,   // scavenger
        -2,  // pouncer
        +1,  // herder
        -2,  // trapper
        +2,  // gatherer_hunter
        +1,  // opportunist_browser
        +1,  // hunter_browser
        +3,  // grazer
        +2,  // browser
        0,   // saprophytic
        +2,  // gatherer
        -4,  // pure
        0,   // mixed: never looked up, a mixed feeder uses its secondary method
        -3,  // rooted
        0,   // tapper
    };
    // Indexes by the enumerator's underlying value, so the entries must stay in feeding_type's
    // order and the method's value must be below 17.
    return modifiers[static_cast<std::size_t>(method)];
}

void select_society(creature_data_type& creature, run_state& run) {
    run.total = two_d(run.dice);
    // A mixed feeder takes its secondary method's modifier, which is why the mixed entry is never
    // read.
    const feeding_type method = creature.feeding_method == feeding_type::mixed
                                    ? creature.sec_feed_meth
                                    : creature.feeding_method;
    // For example, a grazer rolling 7 reaches 10 (hive), a stalker rolling 4 falls to 1
    // (solitary), and a pure feeder rolling 2 falls to -2.
    run.total += society_modifier(method);

    // Bands run as follows: 1 or less solitary, 2 to 3 pair bonding, 4 family group, 5 to 6 pack
    // or troop, 7 to 8 herd, and 9 or more hive. Each band's helper then makes a different number
    // of checks, so the dice drawn after this point depend on the band.
    if (run.total <= 1) {
        creature.society = society_type::solitary;
        solitary_effects(creature, run);
    } else if (run.total <= 3) {
        creature.society = society_type::pair_bonding;
        pair_bonding_effects(creature, run);
    } else if (run.total == 4) {
        creature.society = society_type::family_group;
        family_group_effects(creature, run);
    } else if (run.total <= 6) {
        creature.society = society_type::pack_troop;
        pack_troop_effects(creature, run);
    } else if (run.total <= 8) {
        creature.society = society_type::herd;
        herd_effects(creature, run);
    } else {
        creature.society = society_type::hive;
        hive_effects(creature, run);
    }
}

// Metabolism is chosen before society. Neither step reads the other's result, but swapping them
// would change which rolls each one draws.
void generate_metabolism_and_society(creature_data_type& creature, run_state& run) {
    select_metabolism(creature, run);
    select_society(creature, run);
}
