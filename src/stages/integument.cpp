#include "stages/integument.hpp"

#include "core/dice.hpp"

namespace {

// The cell of a column that sends the species to the special integument table.
constexpr std::string_view special_cell{};

std::string_view desert_covering(int total) {
    if (total <= 2) return "Very Thin Fur";
    if (total <= 4) return "Skin";
    if (total == 5) return "Scales";
    return special_cell;
}

std::string_view green_covering(int total) {
    if (total == 1) return "Fur";
    if (total == 2) return "Feathers";
    if (total == 3) return "Skin";
    if (total == 4) return "Heavy Scales";
    if (total == 5) return "Thick Fur";
    return special_cell;
}

std::string_view cold_covering(int total) {
    if (total == 1) return "Fur";
    if (total == 2) return "Skin";
    if (total == 3) return "Thick Hide";
    if (total <= 5) return "Thick Fur";
    return special_cell;
}

// Water creatures never get a special covering.
std::string_view water_covering(int total) {
    if (total <= 2) return "Thick, Sleek Fur";
    if (total == 3) return "Scales";
    if (total <= 5) return "Skin";
    return "Mucus Over Skin";
}

// A column's cell as the covering; the special cell rolls on the special integument table. The
// covering keeps its buffer, so a reused record takes no new allocation.
void store_covering(std::string_view cell, run_state& run, std::string& covering) {
    if (cell == special_cell) {
        special_integument(run, covering);
    } else {
        covering = cell;
    }
}

}  // namespace

std::string_view other_covering(run_state& run) {
    const int roll = one_d(run.dice);
    if (roll == 1) return "Fur";
    if (roll == 2) return "Feathers";
    if (roll == 3) return "Skin";
    if (roll == 4) return "Scales";
    if (roll == 5) return "Thick Fur";
    return one_d(run.dice) <= 3 ? "Thick Hide" : "Heavy Scales";
}

void special_integument(run_state& run, std::string& covering) {
    const int roll = three_d(run.dice);
    if (roll <= 8) {
        covering = "Feathers Appropriate for Habitat";
    } else if (roll == 9) {
        covering = "Spiny Fur or Quills";
    } else if (roll == 10) {
        covering = "Hard Carapace (insect chitin or crustacean shell)";
    } else if (roll == 11) {
        covering = "Armour Plates (bone, very heavy chitin and so on";
    } else if (roll == 12) {
        covering = "Thick Hide";
    } else if (roll == 13) {
        covering = "Soft Carapace (insect chitin or crustacean shell)";
    } else if (roll == 14) {
        covering = "Cork or 'Barky' covering";
    } else if (roll == 15) {
        covering = "Coat of Slime";
    } else if (roll == 16) {
        covering = other_covering(run);
        covering += " with Chameleon Properties";
    } else {
        covering = "Combined ";
        covering += other_covering(run);
        covering += " and ";
        covering += other_covering(run);
    }
}

// The home environment picks the column; the first group that holds decides.
void generate_integument(creature_data_type& creature, run_state& run) {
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
        creature.integument = water_covering(run.total);
    }
}
