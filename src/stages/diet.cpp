/*
 * Picks the basic diet from a three-dice roll read against the first matching environment column,
 * then the feeding method. Material diets hand off to the feeding-method operations. An ergivore
 * instead rolls one of four energy feeding methods, each of which adjusts personality modifiers
 * and appends characteristics. The mixed method also draws a material secondary diet and its
 * method through the same select_diet path. Every roll shares run.dice and run.total, so the order
 * of steps fixes every later draw.
 */
#include "stages/diet.hpp"

#include <optional>

#include "core/dice.hpp"
#include "stages/check_roll.hpp"
#include "stages/feeding_methods.hpp"

namespace {

// One column of the diet table: the highest total of each material diet; anything above
// the herbivore band is an ergivore.
struct diet_column {
    int carnivore_up_to;
    int omnivore_up_to;
    int herbivore_up_to;
};

// Bands are inclusive upper bounds on 3 to 18. In the forest column, 8 or less is carnivore, 9 to
// 11 omnivore, 12 to 16 herbivore, and 17 or 18 ergivore.
constexpr diet_column desert_column{9, 13, 15};
constexpr diet_column tundra_column{10, 11, 16};
constexpr diet_column forest_column{8, 11, 16};
constexpr diet_column grassland_column{9, 10, 15};
constexpr diet_column aquatic_column{12, 14, 16};
constexpr diet_column ice_column{11, 12, 17};

// The first rule that holds chooses the column; exotic lands and mountains above a seashore
// have none.
std::optional<diet_column> diet_column_for(const creature_data_type& creature) {
    if (lives_in(creature, environment_type::desert)) return desert_column;
    if (lives_in(creature, environment_type::tundra_steppe)) return tundra_column;
    if (lives_in(creature, environment_type::forest)) return forest_column;
    if (lives_in(creature, environment_type::grassland)) return grassland_column;
    // Reached only when no land environment above matched; other unusual environments fall through
    // to no column.
    if (creature.environment == environment_type::unusual) {
        if (creature.unusual_env == unusual_env_type::aquatic) return aquatic_column;
        if (creature.unusual_env == unusual_env_type::ice_desert) return ice_column;
    }
    return std::nullopt;
}

diet_type diet_in_column(const diet_column& column, int total) {
    if (total <= column.carnivore_up_to) return diet_type::carnivore;
    if (total <= column.omnivore_up_to) return diet_type::omnivore;
    if (total <= column.herbivore_up_to) return diet_type::herbivore;
    return diet_type::ergivore;
}

// The feeding method of a material diet, drawn by the matching operation.
feeding_type material_feeding_method(creature_data_type& creature, run_state& run, diet_type diet,
                                     feeding_type method) {
    switch (diet) {
        case diet_type::carnivore:
            return get_carnivore_feeding_method(creature, run, method);
        case diet_type::omnivore:
            return get_omnivore_feeding_method(creature, run, method);
        case diet_type::herbivore:
            return get_herbivore_feeding_method(creature, run, method);
        case diet_type::ergivore:
            break;
    }
    // The callers below never pass an ergivore here; in that case the method passed in is returned
    // as is.
    return method;
}

// ---- energy feeders ----

void pure(creature_data_type& creature, run_state& run) {
    creature.imagination -= 1;
    creature.concentration -= 1;
    creature.empathy -= 1;
    // Overwrites run.total; energy_feeding has finished reading its own total by now.
    if (two_d_in(run, 6, 9)) creature.chauvinism -= 1;
    append_other(creature, other_characteristic::slow_eater);
    append_other(creature, other_characteristic::doesnt_eat_or_drink);
}

// A mixed feeder also lives on a material diet, drawn until one comes up.
void secondary_diet_and_method(creature_data_type& creature, run_state& run) {
    // Draws only while the secondary diet is ergivore, each time with a fresh three-dice roll and
    // the same modifiers.
    while (creature.secondary_diet == diet_type::ergivore) {
        creature.secondary_diet = select_diet(creature, run, creature.secondary_diet);
    }
    creature.sec_feed_meth =
        material_feeding_method(creature, run, creature.secondary_diet, creature.sec_feed_meth);
}

void mixed(creature_data_type& creature, run_state& run) {
    secondary_diet_and_method(creature, run);
    if (two_d_in(run, 6, 9)) append_other(creature, other_characteristic::animal_empathy);
    creature.ht += 2;
    append_other(creature, other_characteristic::regains_fatigue_in_sunlight);
    append_other(creature, other_characteristic::starves_at_half_rate);
}

void rooted(creature_data_type& creature, run_state& run) {
    append_other(creature, other_characteristic::reduced_move);
    creature.imagination -= 1;
    if (two_d_in(run, 3, 8)) creature.concentration -= 1;
    if (two_d_in(run, 3, 8)) creature.empathy -= 1;
    if (two_d_in(run, 6, 9)) creature.chauvinism -= 1;
    if (two_d_in(run, 3, 10)) append_other(creature, other_characteristic::doesnt_breathe);
    if (two_d_in(run, 3, 10)) append_other(creature, other_characteristic::slow_eater);
}

void tapper(creature_data_type& creature, run_state& run) {
    if (two_d_in(run, 6, 9)) creature.concentration += 1;
    if (two_d_in(run, 6, 9)) creature.imagination += 1;
    if (two_d_in(run, 3, 10)) append_other(creature, other_characteristic::doesnt_breathe);
    append_other(creature, other_characteristic::doesnt_eat_or_drink);
    run.total = one_d(run.dice);
    if (run.total <= 3) {
        append_other(creature, other_characteristic::dependancy);
    } else {
        append_other(creature, other_characteristic::increased_life_support);
    }
}

void energy_feeding(creature_data_type& creature, run_state& run) {
    run.total = two_d(run.dice);

    // Only the first rule that holds.
    if (lives_in(creature, environment_type::tundra_steppe) ||
        creature.unusual_env == unusual_env_type::ice_desert) {
        // Tundra or an ice desert lowers the roll; the ice desert is tested on unusual_env alone,
        // without the environment check that diet_column_for makes.
        run.total -= 1;
    } else if (lives_in(creature, environment_type::forest)) {
        run.total += 1;
    } else if (creature.swimmer) {
        // Swimming adds 4, so a swimmer's lowest total is 6: mixed on 6, rooted on 7 to 10, tapper
        // above.
        run.total += 4;
    }

    if (run.total <= 4) {
        creature.feeding_method = feeding_type::pure;
        pure(creature, run);
    } else if (run.total <= 6) {
        creature.feeding_method = feeding_type::mixed;
        mixed(creature, run);
    } else if (run.total <= 10) {
        creature.feeding_method = feeding_type::rooted;
        rooted(creature, run);
    } else {
        creature.feeding_method = feeding_type::tapper;
        tapper(creature, run);
    }
}

}  // namespace

diet_type select_diet(const creature_data_type& creature, run_state& run, diet_type the_diet) {
    // Three dice give 3 to 18 before the one-point adjustment below.
    run.total = three_d(run.dice);

    // Only the first rule that holds: climbing, digging or wading beats swimming.
    if (creature.brachiator || creature.tunneller || creature.bog_dweller) {
        run.total += 1;
    } else if (creature.amphibious || creature.swimmer) {
        run.total -= 1;
    }

    const std::optional<diet_column> column = diet_column_for(creature);
    // The roll is still consumed, so later stages draw the same dice whether or not a column
    // exists.
    if (!column) return the_diet;
    // For example, a forest swimmer rolling 12 has 11, the top of the omnivore band.
    return diet_in_column(*column, run.total);
}

void generate_diet(creature_data_type& creature, run_state& run) {
    // Passing the current diet lets environments with no column keep whatever diet the record
    // already holds.
    creature.diet = select_diet(creature, run, creature.diet);
    if (creature.diet == diet_type::ergivore) {
        // Ergivores get their method, and any secondary diet, from the energy table instead of a
        // material operation.
        energy_feeding(creature, run);
    } else {
        creature.feeding_method =
            material_feeding_method(creature, run, creature.diet, creature.feeding_method);
    }
}
