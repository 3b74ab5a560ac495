/*
 * Chooses a species' height class from two dice and its build from one die, both shifted by
 * environment, feeding method and body traits set earlier. The size class indexes base_weight and
 * the strength and health tables. The build then scales that weight by its multiplier and adds its
 * own health modifier. select_size must run before select_bulk, because bulk reads incr_strength,
 * which in this file only the huge row sets, and rescales the weight that size stored.
 */
#include "stages/size.hpp"

#include <cmath>
#include <cstddef>

#include "core/dice.hpp"

namespace {

// Both overloads turn an enumerator into its row index in the per-size and per-build tables.
std::size_t position(size_type size) {
    return static_cast<std::size_t>(size);
}
std::size_t position(bulk_type bulk) {
    return static_cast<std::size_t>(bulk);
}

bool feeds_by(const creature_data_type& creature, feeding_type method) {
    return creature.feeding_method == method;
}

// Every modifier that holds applies, in this order.
void add_size_modifiers(const creature_data_type& creature, run_state& run) {
    // The modifiers add up. For example, a burrowing grazer rolling 7 ends at 7 - 3 + 2 = 6
    // (average), and a brachiating tapper loses 4.
    if (creature.unusual_env == unusual_env_type::ice_desert) run.total -= 1;
    if (feeds_by(creature, feeding_type::gatherer_hunter) ||
        feeds_by(creature, feeding_type::pouncer)) {
        run.total -= 1;
    }
    if (feeds_by(creature, feeding_type::gatherer) || feeds_by(creature, feeding_type::pure) ||
        feeds_by(creature, feeding_type::rooted) || feeds_by(creature, feeding_type::tapper)) {
        run.total -= 2;
    }
    if (creature.brachiator) run.total -= 2;
    if (creature.unusual_env == unusual_env_type::burrower) run.total -= 3;
    if (feeds_by(creature, feeding_type::grazer)) run.total += 2;
    if (creature.fully_aquatic) run.total += 1;
}

void huge_effects(creature_data_type& creature, run_state& run) {
    // Besides the two characteristics and the lost point of suspicion, a three-dice roll of 3 to 5
    // grants increased strength, which add_bulk_modifiers later counts.
    append_other(creature, other_characteristic::inconvenient_size_10);
    append_other(creature, other_characteristic::increased_life_support_20);
    run.total = three_d(run.dice);
    if (run.total >= 3 && run.total <= 5) creature.incr_strength = true;
    creature.suspicion -= 1;
}

void add_bulk_modifiers(const creature_data_type& creature, run_state& run) {
    if (feeds_by(creature, feeding_type::grazer)) run.total += 1;
    if (creature.unusual_env == unusual_env_type::ice_desert) {
        run.total += 1;
    } else if (lives_in(creature, environment_type::desert)) {
        run.total -= 1;
    }
    if (creature.brachiator) run.total -= 1;
    if (creature.metabolism == metabolism_type::hyperactive) run.total -= 1;
    if (creature.incr_strength) run.total += 1;
}

}  // namespace

void select_size(creature_data_type& creature, run_state& run) {
    run.total = two_d(run.dice);
    add_size_modifiers(creature, run);

    // Totals of 2 or less are tiny and 12 or more are huge. The huge row re-rolls run.total for
    // strength, so the size roll is lost after this chain.
    if (run.total <= 2) {
        creature.size = size_type::tiny;
        append_other(creature, other_characteristic::inconvenient_size_15);
        append_other(creature, other_characteristic::decreased_life_support);
    } else if (run.total == 3) {
        creature.size = size_type::small;
    } else if (run.total <= 5) {
        creature.size = size_type::short_;
    } else if (run.total <= 8) {
        creature.size = size_type::average;
    } else if (run.total <= 10) {
        creature.size = size_type::tall;
    } else if (run.total == 11) {
        creature.size = size_type::big;
    } else {
        creature.size = size_type::huge;
        huge_effects(creature, run);
    }

    // avg_weight is replaced outright, while st and ht are added to whatever earlier stages left.
    creature.avg_weight = base_weight[position(creature.size)];
    creature.st += size_st_mod[position(creature.size)];
    creature.ht += size_ht_mod[position(creature.size)];
}

int weight_of_build(int weight, bulk_type bulk) {
    // Two 32-bit floats multiply exactly in a double; std::round takes halves away from zero.
    const double product =
        static_cast<double>(static_cast<float>(weight)) * bulk_multiplier[position(bulk)];
    return static_cast<int>(std::round(product));
}

void select_bulk(creature_data_type& creature, run_state& run) {
    run.total = one_d(run.dice);
    add_bulk_modifiers(creature, run);

    // One die plus modifiers can fall outside 1 to 6, so the end rows catch the rest. For example,
    // a hyperactive brachiator rolling 2 ends at 0 (slight).
    if (run.total <= 1) {
        creature.bulk = bulk_type::slight;
    } else if (run.total == 2) {
        creature.bulk = bulk_type::light;
    } else if (run.total <= 4) {
        creature.bulk = bulk_type::average;
    } else if (run.total == 5) {
        creature.bulk = bulk_type::heavy;
    } else {
        creature.bulk = bulk_type::bulky;
    }

    // The build multiplies the weight select_size stored, so running select_bulk twice would apply
    // the multiplier twice.
    creature.avg_weight = weight_of_build(creature.avg_weight, creature.bulk);
    creature.ht += bulk_ht_mod[position(creature.bulk)];
}

void generate_size(creature_data_type& creature, run_state& run) {
    select_size(creature, run);
    select_bulk(creature, run);
}
