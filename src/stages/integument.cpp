#include "stages/integument.hpp"

#include "core/text.hpp"

namespace {

std::string desert_covering(int total, run_state& run) {
    if (total <= 2) return "Very Thin Fur";
    if (total <= 4) return "Skin";
    if (total == 5) return "Scales";
    return special_integument(run);
}

std::string green_covering(int total, run_state& run) {
    if (total == 1) return "Fur";
    if (total == 2) return "Feathers";
    if (total == 3) return "Skin";
    if (total == 4) return "Heavy Scales";
    if (total == 5) return "Thick Fur";
    return special_integument(run);
}

std::string cold_covering(int total, run_state& run) {
    if (total == 1) return "Fur";
    if (total == 2) return "Skin";
    if (total == 3) return "Thick Hide";
    if (total <= 5) return "Thick Fur";
    return special_integument(run);
}

// Water creatures never get a special covering.
std::string water_covering(int total) {
    if (total <= 2) return "Thick, Sleek Fur";
    if (total == 3) return "Scales";
    if (total <= 5) return "Skin";
    return "Mucus Over Skin";
}

}  // namespace

std::string other_covering(run_state& run) {
    const int roll = one_d(run.dice);
    if (roll == 1) return "Fur";
    if (roll == 2) return "Feathers";
    if (roll == 3) return "Skin";
    if (roll == 4) return "Scales";
    if (roll == 5) return "Thick Fur";
    return one_d(run.dice) <= 3 ? "Thick Hide" : "Heavy Scales";
}

std::string special_integument(run_state& run) {
    const int roll = three_d(run.dice);
    if (roll <= 8) return "Feathers Appropriate for Habitat";
    if (roll == 9) return "Spiny Fur or Quills";
    if (roll == 10) return "Hard Carapace (insect chitin or crustacean shell)";
    if (roll == 11) return "Armour Plates (bone, very heavy chitin and so on";
    if (roll == 12) return "Thick Hide";
    if (roll == 13) return "Soft Carapace (insect chitin or crustacean shell)";
    if (roll == 14) return "Cork or 'Barky' covering";
    if (roll == 15) return "Coat of Slime";
    if (roll == 16) return c(other_covering(run), " with Chameleon Properties");
    const std::string first = other_covering(run);
    const std::string second = other_covering(run);
    return c(c(c("Combined ", first), " and "), second);
}

// The home environment picks the column; the first group that holds decides.
void generate_integument(creature_data_type& creature, run_state& run) {
    run.total = one_d(run.dice);
    if (lives_in(creature, environment_type::desert)) {
        creature.integument = desert_covering(run.total, run);
    } else if (lives_in(creature, environment_type::grassland) ||
               lives_in(creature, environment_type::forest)) {
        creature.integument = green_covering(run.total, run);
    } else if (lives_in(creature, environment_type::tundra_steppe) ||
               creature.unusual_env == unusual_env_type::ice_desert) {
        creature.integument = cold_covering(run.total, run);
    } else if (creature.environment == environment_type::seashore || creature.swimmer ||
               creature.amphibious || creature.fully_aquatic) {
        creature.integument = water_covering(run.total);
    }
}
