/*
 * Chooses a feeding method for a carnivore, omnivore or herbivore and applies that method's trait
 * changes to the creature. Each public function rolls a total, shifts it by the creature's
 * environment and movement flags, and sorts it into a method. It then runs the matching helper and
 * returns the method. The helpers adjust personality scores and append other characteristics, most
 * of them only when a two_d_in check passes. Their checks run in the order written, so reordering
 * them changes which dice each check sees.
 */
#include "stages/feeding_methods.hpp"

#include "core/dice.hpp"
#include "stages/check_roll.hpp"

namespace {

// ---- carnivores ----

void stalker(creature_data_type& creature, run_state& run) {
    // A stalker gains imagination, concentration, animal empathy and half a level of enhanced move
    // with no check. Empathy and tracking each need their own check.
    creature.imagination += 1;
    creature.concentration += 1;
    append_other(creature, other_characteristic::animal_empathy);
    if (two_d_in(run, 3, 10)) creature.empathy += 1;
    if (two_d_in(run, 3, 10)) append_other(creature, other_characteristic::tracking_skill);
    append_other(creature, other_characteristic::enhanced_move_half_level);
}

void chaser(creature_data_type& creature, run_state& run) {
    // Chasers get a full level of enhanced move, against the stalker's half level.
    append_other(creature, other_characteristic::enhanced_move_one_level);
    if (two_d_in(run, 3, 8)) append_other(creature, other_characteristic::tracking_skill);
    if (two_d_in(run, 3, 6)) append_other(creature, other_characteristic::animal_empathy);
    if (two_d_in(run, 3, 6)) creature.empathy += 1;
    if (two_d_in(run, 3, 8)) creature.gregariousness += 1;
}

void scavenger(creature_data_type& creature, run_state& run) {
    append_other(creature, other_characteristic::cast_iron_stomach);
    // Empathy falls only on the middle band 6 to 9, while suspicion rises on the low band 3 to 6.
    if (two_d_in(run, 6, 9)) creature.empathy -= 1;
    if (two_d_in(run, 3, 6)) creature.suspicion += 1;
}

void pouncer(creature_data_type& creature, run_state& run) {
    if (two_d_in(run, 3, 10)) append_other(creature, other_characteristic::tracking_skill);
    creature.concentration += 1;
}

// A trapper's strength bonus or venom comes only on a two_d of 3 to 10.
void trapper(creature_data_type& creature, run_state& run) {
    append_other(creature, other_characteristic::alertness);
    if (two_d_in(run, 3, 10)) {
        // Inside a passed check, one_d of 3 or less gives +2 ST and anything higher gives venom,
        // so a trapper never gets both.
        run.total = one_d(run.dice);
        if (run.total <= 3) {
            creature.st += 2;
        } else {
            append_other(creature, other_characteristic::venom);
        }
    }
}

void herder(creature_data_type& creature, run_state& run) {
    if (two_d_in(run, 6, 9)) append_other(creature, other_characteristic::animal_empathy);
    // Gregariousness rises by 2 on the first check and by 1 on the second, or by 3 if both pass.
    if (two_d_in(run, 3, 6)) creature.gregariousness += 2;
    if (two_d_in(run, 7, 11)) creature.gregariousness += 1;
    if (two_d_in(run, 3, 8)) append_other(creature, other_characteristic::tracking_skill);
    if (two_d_in(run, 3, 6)) append_other(creature, other_characteristic::tactics_skill_bonus);
}

// ---- omnivores ----

void gatherer_hunter(creature_data_type& creature, run_state& run) {
    // Only the narrow band 6 to 7 raises imagination; otherwise this method leaves the creature
    // unchanged.
    if (two_d_in(run, 6, 7)) creature.imagination += 1;
}

void opportunist_browser(creature_data_type& creature, run_state& run) {
    if (two_d_in(run, 6, 9)) creature.imagination += 1;
    if (two_d_in(run, 6, 9)) creature.concentration += 1;
    if (two_d_in(run, 3, 10)) append_other(creature, other_characteristic::cast_iron_stomach);
}

void hunter_browser(creature_data_type& creature, run_state& run) {
    if (two_d_in(run, 3, 8)) creature.curiosity += 1;
    if (two_d_in(run, 3, 6)) creature.imagination += 1;
}

// ---- herbivores ----

void grazer(creature_data_type& creature, run_state& run) {
    // Imagination always drops and slow eater is always added. The other changes each need a
    // check, and suspicion can rise by 3 when both of its checks pass.
    if (two_d_in(run, 3, 9)) creature.curiosity -= 1;
    creature.imagination -= 1;
    if (two_d_in(run, 3, 6)) creature.suspicion += 2;
    if (two_d_in(run, 7, 11)) creature.suspicion += 1;
    if (two_d_in(run, 6, 9)) creature.concentration -= 1;
    if (two_d_in(run, 3, 10)) creature.empathy -= 1;
    append_other(creature, other_characteristic::slow_eater);
}

void browser(creature_data_type& creature, run_state& run) {
    if (two_d_in(run, 6, 9)) creature.imagination -= 1;
    if (two_d_in(run, 3, 6)) creature.suspicion += 1;
    if (two_d_in(run, 6, 9)) creature.concentration -= 1;
    if (two_d_in(run, 3, 10)) creature.empathy -= 1;
}

// Takes no run state: every change is fixed, so this method draws nothing from run.dice.
void saprophytic(creature_data_type& creature) {
    creature.curiosity -= 2;
    creature.imagination -= 1;
    creature.concentration -= 1;
    creature.empathy -= 1;
    append_other(creature, other_characteristic::slow_eater);
    append_other(creature, other_characteristic::cast_iron_stomach);
}

void gatherer(creature_data_type& creature, run_state& run) {
    // Unlike the omnivore gatherer hunter, these checks only lower scores.
    if (two_d_in(run, 6, 7)) creature.imagination -= 1;
    if (two_d_in(run, 6, 7)) creature.concentration -= 1;
    if (two_d_in(run, 6, 9)) creature.empathy -= 1;
}

}  // namespace

feeding_type get_carnivore_feeding_method(creature_data_type& creature, run_state& run,
                                          feeding_type method) {
    // Example: a forest home with the swimmer flag and a two_d of 7 gives 7 - 2 + 1 = 6, a chaser.
    // A grassland home rolling 11 gives 12, a herder.
    run.total = two_d(run.dice);

    // Only the first rule that holds; the forest rule looks at the home environment alone.
    if (creature.unusual_env == unusual_env_type::ice_desert) {
        // An ice desert is an unusual home in generate_environment, so this rule tests unusual_env
        // rather than lives_in.
        run.total += 2;
    } else if (lives_in(creature, environment_type::tundra_steppe) ||
               lives_in(creature, environment_type::grassland)) {
        run.total += 1;
    } else if (creature.environment == environment_type::forest) {
        run.total -= 2;
    }
    // Swimming counts on top of the environment.
    if (creature.swimmer) run.total += 1;

    if (run.total <= 4) {
        method = feeding_type::stalker;
        stalker(creature, run);
    } else if (run.total <= 7) {
        method = feeding_type::chaser;
        chaser(creature, run);
    } else if (run.total <= 9) {
        method = feeding_type::scavenger;
        scavenger(creature, run);
    } else if (run.total <= 11) {
        // Totals of 10 and 11 throw away the first total and roll two_d again. 11 or less gives a
        // pouncer, and only a higher total gives a trapper.
        run.total = two_d(run.dice);
        if (run.total <= 11) {
            method = feeding_type::pouncer;
            pouncer(creature, run);
        } else {
            method = feeding_type::trapper;
            trapper(creature, run);
        }
    } else {
        method = feeding_type::herder;
        herder(creature, run);
    }
    return method;
}

feeding_type get_omnivore_feeding_method(creature_data_type& creature, run_state& run,
                                         feeding_type method) {
    // A forest home under lives_in, or an aquatic unusual home, adds 1. A roll of 2 then becomes
    // 3, an opportunist browser instead of a gatherer hunter.
    run.total = one_d(run.dice);
    if (lives_in(creature, environment_type::forest) ||
        creature.unusual_env == unusual_env_type::aquatic) {
        run.total += 1;
    }

    if (run.total <= 2) {
        method = feeding_type::gatherer_hunter;
        gatherer_hunter(creature, run);
    } else if (run.total <= 4) {
        method = feeding_type::opportunist_browser;
        opportunist_browser(creature, run);
    } else {
        method = feeding_type::hunter_browser;
        hunter_browser(creature, run);
    }
    return method;
}

feeding_type get_herbivore_feeding_method(creature_data_type& creature, run_state& run,
                                          feeding_type method) {
    // Example: a grassland herbivore rolling 6 ends at 4, a grazer. A forest swimmer rolling 7
    // ends at 8, the one total that gives saprophytic.
    run.total = two_d(run.dice);

    // Only the first rule that holds.
    if (lives_in(creature, environment_type::tundra_steppe) ||
        lives_in(creature, environment_type::grassland) ||
        creature.unusual_env == unusual_env_type::ice_desert) {
        run.total -= 2;
    } else if (lives_in(creature, environment_type::forest) || creature.swimmer ||
               creature.fully_aquatic) {
        // The bonus is 1 however many of forest, swimmer and fully aquatic hold. It applies only
        // when none of the open or icy homes matched.
        run.total += 1;
    }

    if (run.total <= 4) {
        method = feeding_type::grazer;
        grazer(creature, run);
    } else if (run.total <= 7) {
        method = feeding_type::browser;
        browser(creature, run);
    } else if (run.total == 8) {
        method = feeding_type::saprophytic;
        saprophytic(creature);
    } else {
        method = feeding_type::gatherer;
        gatherer(creature, run);
    }
    return method;
}
