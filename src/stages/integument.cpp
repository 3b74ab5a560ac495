/*
 * Picks a creature's skin covering from one of four columns chosen by its home, using one roll to
 * choose the cell. In three columns the special cell sends the creature to the special integument
 * table. That table can call other_covering once for a chameleon covering or twice for a combined
 * one. The result is a covering_type whose fields are filled according to the path taken.
 */
#include "stages/integument.hpp"

#include "core/dice.hpp"

namespace {

using enum integument_type;

// The cell of a column that sends the species to the special integument table.
constexpr integument_type special_cell = integument_type::none;

integument_type desert_covering(int total) {
    if (total <= 2) return very_thin_fur;
    if (total <= 4) return skin;
    if (total == 5) return scales;
    return special_cell;
}

integument_type green_covering(int total) {
    if (total == 1) return fur;
    if (total == 2) return feathers;
    if (total == 3) return skin;
    if (total == 4) return heavy_scales;
    if (total == 5) return thick_fur;
    return special_cell;
}

integument_type cold_covering(int total) {
    if (total == 1) return fur;
    if (total == 2) return skin;
    if (total == 3) return thick_hide;
    if (total <= 5) return thick_fur;
    return special_cell;
}

// Water creatures never get a special covering.
integument_type water_covering(int total) {
    if (total <= 2) return thick_sleek_fur;
    if (total == 3) return scales;
    if (total <= 5) return skin;
    return mucus_over_skin;
}

// A column's cell as the covering; the special cell rolls on the special integument table.
void store_covering(integument_type cell, run_state& run, covering_type& covering) {
    if (cell == special_cell) {
        // The special table rolls new dice; the column total is not reused.
        special_integument(run, covering);
    } else {
        covering = {cell};
    }
}

}  // namespace

integument_type other_covering(run_state& run) {
    const int roll = one_d(run.dice);
    if (roll == 1) return fur;
    if (roll == 2) return feathers;
    if (roll == 3) return skin;
    if (roll == 4) return scales;
    if (roll == 5) return thick_fur;
    // A 6 takes a second roll: 3 or less gives thick hide, anything higher heavy scales.
    return one_d(run.dice) <= 3 ? thick_hide : heavy_scales;
}

void special_integument(run_state& run, covering_type& covering) {
    const int roll = three_d(run.dice);
    if (roll <= 8) {
        covering = {feathers_for_habitat};
    } else if (roll == 9) {
        covering = {spiny_fur_or_quills};
    } else if (roll == 10) {
        covering = {hard_carapace};
    } else if (roll == 11) {
        covering = {armour_plates};
    } else if (roll == 12) {
        covering = {thick_hide};
    } else if (roll == 13) {
        covering = {soft_carapace};
    } else if (roll == 14) {
        covering = {barky_covering};
    } else if (roll == 15) {
        covering = {coat_of_slime};
    } else if (roll == 16) {
        // Only first and chameleon are named, so the other members are initialised as the
        // aggregate's defaults give them.
        covering = {.first = other_covering(run), .chameleon = true};
    } else {
        // the first covering is rolled before the second
        const integument_type first = other_covering(run);
        covering = {.first = first, .second = other_covering(run)};
    }
}

// The home environment picks the column; the first group that holds decides.
void generate_integument(creature_data_type& creature, run_state& run) {
    // Example: a desert home rolling 6 goes to the special table, and a forest home rolling 4 gets
    // heavy scales. When no group holds, the integument is left as it was.
    run.total = one_d(run.dice);
    if (lives_in(creature, environment_type::desert)) {
        store_covering(desert_covering(run.total), run, creature.integument);
    } else if (lives_in(creature, environment_type::grassland) ||
               lives_in(creature, environment_type::forest)) {
        store_covering(green_covering(run.total), run, creature.integument);
    } else if (lives_in(creature, environment_type::tundra_steppe) ||
               creature.unusual_env == unusual_env_type::ice_desert) {
        store_covering(cold_covering(run.total), run, creature.integument);
    } else if (creature.environment == environment_type::seashore || moves_in_water(creature)) {
        // The water column has no special cell, so its result is stored directly, without
        // store_covering.
        creature.integument = {water_covering(run.total)};
    }
}
