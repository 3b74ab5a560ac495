#include "stages/integument.hpp"

#include "core/dice.hpp"

namespace {

void desert_covering(int total, run_state& run, std::string& covering) {
    if (total <= 2) {
        covering = "Very Thin Fur";
    } else if (total <= 4) {
        covering = "Skin";
    } else if (total == 5) {
        covering = "Scales";
    } else {
        special_integument(run, covering);
    }
}

void green_covering(int total, run_state& run, std::string& covering) {
    if (total == 1) {
        covering = "Fur";
    } else if (total == 2) {
        covering = "Feathers";
    } else if (total == 3) {
        covering = "Skin";
    } else if (total == 4) {
        covering = "Heavy Scales";
    } else if (total == 5) {
        covering = "Thick Fur";
    } else {
        special_integument(run, covering);
    }
}

void cold_covering(int total, run_state& run, std::string& covering) {
    if (total == 1) {
        covering = "Fur";
    } else if (total == 2) {
        covering = "Skin";
    } else if (total == 3) {
        covering = "Thick Hide";
    } else if (total <= 5) {
        covering = "Thick Fur";
    } else {
        special_integument(run, covering);
    }
}

// Water creatures never get a special covering.
std::string_view water_covering(int total) {
    if (total <= 2) return "Thick, Sleek Fur";
    if (total == 3) return "Scales";
    if (total <= 5) return "Skin";
    return "Mucus Over Skin";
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
        desert_covering(run.total, run, creature.integument);
    } else if (lives_in(creature, environment_type::grassland) ||
               lives_in(creature, environment_type::forest)) {
        green_covering(run.total, run, creature.integument);
    } else if (lives_in(creature, environment_type::tundra_steppe) ||
               creature.unusual_env == unusual_env_type::ice_desert) {
        cold_covering(run.total, run, creature.integument);
    } else if (creature.environment == environment_type::seashore || creature.swimmer ||
               creature.amphibious || creature.fully_aquatic) {
        creature.integument = water_covering(run.total);
    }
}
