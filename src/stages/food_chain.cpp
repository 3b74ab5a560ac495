/*
 * Places the creature in the food chain, then rolls its offspring and its lifespan. The chain
 * position reads diet, swimming and size. Offspring reads size and the chain position, and
 * lifespan reads size and offspring, so generate_food_chain must keep this order. Each step sets
 * its own field and may adjust personality scores or append characteristics, and every roll passes
 * through run.total.
 */
#include "stages/food_chain.hpp"

#include "core/dice.hpp"
#include "stages/check_roll.hpp"

namespace {

bool is_tiny_or_small(size_type size) {
    return size == size_type::tiny || size == size_type::small;
}

void add_chain_modifiers(const creature_data_type& creature, run_state& run) {
    // Diet and size each form a chain in which only the first match counts, and swimming adds on
    // top. A size that is none of tiny, small, big or huge gets no change.
    if (creature.diet == diet_type::carnivore) {
        run.total += 2;
    } else if (creature.diet == diet_type::herbivore) {
        run.total -= 1;
    }
    if (creature.swimmer) run.total += 1;
    if (is_tiny_or_small(creature.size)) {
        run.total -= 1;
    } else if (creature.size == size_type::big) {
        run.total += 1;
    } else if (is_huge(creature)) {
        run.total += 2;
    }
}

void few_much_effects(creature_data_type& creature, run_state& run) {
    // Four checks in fixed order, each raising one score by 1. Curiosity passes on the widest
    // band, 3 to 10.
    if (two_d_in(run, 3, 6)) creature.egotism += 1;
    if (two_d_in(run, 5, 9)) creature.empathy += 1;
    if (two_d_in(run, 3, 10)) creature.curiosity += 1;
    if (two_d_in(run, 3, 6)) creature.imagination += 1;
}

void very_few_very_much_effects(creature_data_type& creature, run_state& run) {
    if (two_d_in(run, 3, 10)) creature.empathy += 1;
    if (two_d_in(run, 6, 9)) creature.egotism += 1;
    if (two_d_in(run, 3, 6)) creature.concentration += 1;
    // Curiosity rises without a check here, unlike in few_much_effects.
    creature.curiosity += 1;
    if (two_d_in(run, 3, 8)) creature.imagination += 1;
}

int offspring_lifespan_modifier(offspring_type offspring) {
    switch (offspring) {
        case offspring_type::hordes_very_little:
            return -2;
        case offspring_type::many_low:
            return -1;
        case offspring_type::several_moderate:
            return 0;
        case offspring_type::few_much:
            return +1;
        case offspring_type::very_few_very_much:
            return +2;
    }
    // Reached only by a value the switch does not name, which is then treated like
    // several_moderate.
    return 0;
}

}  // namespace

void select_chain_position(creature_data_type& creature, run_state& run) {
    // Example: a big swimming carnivore rolling 4 reaches 4 + 2 + 1 + 1 = 8, top solitary. A small
    // herbivore rolling 1 falls to -1, which the first band still takes as low.
    run.total = one_d(run.dice);
    add_chain_modifiers(creature, run);

    if (run.total <= 1) {
        creature.chain_posn = chain_posn_type::low;
        append_other(creature, other_characteristic::stealth);
        creature.suspicion += 2;
    } else if (run.total <= 3) {
        creature.chain_posn = chain_posn_type::middle;
        creature.suspicion += 1;
    } else if (run.total <= 5) {
        creature.chain_posn = chain_posn_type::near_top;
        if (two_d_in(run, 3, 7)) append_other(creature, other_characteristic::animal_empathy);
    } else if (run.total <= 7) {
        creature.chain_posn = chain_posn_type::top_shared;
        if (two_d_in(run, 3, 9)) creature.chauvinism += 1;
        if (two_d_in(run, 3, 9)) creature.empathy += 1;
    } else {
        creature.chain_posn = chain_posn_type::top_solitary;
        // Only the solitary top lowers suspicion and empathy, and it needs no check.
        creature.suspicion -= 1;
        creature.empathy -= 1;
    }
}

void select_offspring(creature_data_type& creature, run_state& run) {
    // Example: a huge creature at the top rolling 6 reaches 8, very few very much. A small
    // creature in the low position rolling 3 reaches 1, hordes.
    run.total = one_d(run.dice);
    if (is_tiny_or_small(creature.size)) {
        run.total -= 1;
    } else if (is_huge(creature)) {
        run.total += 1;
    }
    if (creature.chain_posn == chain_posn_type::low) {
        run.total -= 1;
    } else if (at_top_of_food_chain(creature)) {
        run.total += 1;
    }

    if (run.total <= 1) {
        creature.offspring = offspring_type::hordes_very_little;
        creature.egotism -= 2;
        creature.curiosity -= 2;
        creature.imagination -= 1;
    } else if (run.total <= 3) {
        creature.offspring = offspring_type::many_low;
        creature.egotism -= 1;
        creature.imagination -= 1;
        creature.curiosity -= 1;
    } else if (run.total <= 5) {
        creature.offspring = offspring_type::several_moderate;
    } else if (run.total == 6) {
        creature.offspring = offspring_type::few_much;
        few_much_effects(creature, run);
    } else {
        creature.offspring = offspring_type::very_few_very_much;
        very_few_very_much_effects(creature, run);
    }
}

void select_lifespan(creature_data_type& creature, run_state& run) {
    // Example: a huge creature with very few, very much offspring rolling 9 reaches 9 + 1 + 2 =
    // 12, extended one level. A small one with hordes rolling 4 reaches 1, short two levels.
    run.total = two_d(run.dice);
    if (is_huge(creature)) {
        run.total += 1;
    } else if (is_tiny_or_small(creature.size)) {
        run.total -= 1;
    }
    run.total += offspring_lifespan_modifier(creature.offspring);

    if (run.total <= 2) {
        creature.lifespan = lifespan_type::short_two_levels;
    } else if (run.total <= 4) {
        creature.lifespan = lifespan_type::short_one_level;
    } else if (run.total <= 10) {
        creature.lifespan = lifespan_type::normal;
    } else if (run.total <= 12) {
        creature.lifespan = lifespan_type::extended_one_level;
    } else {
        creature.lifespan = lifespan_type::extended_two_levels;
    }
}

void generate_food_chain(creature_data_type& creature, run_state& run) {
    select_chain_position(creature, run);
    select_offspring(creature, run);
    select_lifespan(creature, run);
}
