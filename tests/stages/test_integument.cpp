#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "scripted.hpp"
#include "stages/integument.hpp"

namespace {

struct home_type {
    environment_type environment = environment_type::none;
    environment_type secondary_env = environment_type::none;
    unusual_env_type unusual_env = unusual_env_type::none;
    bool swimmer = false;
    bool amphibious = false;
    bool fully_aquatic = false;
};

creature_data_type creature_of(const home_type& home) {
    creature_data_type creature;
    creature.environment = home.environment;
    creature.secondary_env = home.secondary_env;
    creature.unusual_env = home.unusual_env;
    creature.swimmer = home.swimmer;
    creature.amphibious = home.amphibious;
    creature.fully_aquatic = home.fully_aquatic;
    return creature;
}

const auto desert = environment_type::desert;
const auto tundra = environment_type::tundra_steppe;
const auto grassland = environment_type::grassland;
const auto forest = environment_type::forest;
const auto seashore = environment_type::seashore;
const auto unusual = environment_type::unusual;
const auto ice_desert = unusual_env_type::ice_desert;
const auto mountains = unusual_env_type::mountains_cliff;
const auto burrower = unusual_env_type::burrower;
const auto swamp = unusual_env_type::swamp_bog;
const auto aquatic = unusual_env_type::aquatic;
const auto exotic = unusual_env_type::exotic;

}  // namespace

// A die of 2 names the group: each group covers it differently.
TEST(Integument, FirstMatchingEnvironmentGroupDecides) {
    struct case_type {
        const char* name;
        home_type home;
        std::string expected;
    };
    // clang-format off
    const std::vector<case_type> cases = {
        {"desert", {.environment = desert}, "Very Thin Fur"},
        {"seashore by the desert, swimming",
         {.environment = seashore, .secondary_env = desert, .swimmer = true}, "Very Thin Fur"},
        {"mountains by the desert",
         {.environment = unusual, .secondary_env = desert, .unusual_env = mountains},
         "Very Thin Fur"},
        {"grassland", {.environment = grassland}, "Feathers"},
        {"forest", {.environment = forest}, "Feathers"},
        {"seashore by grassland, swimming",
         {.environment = seashore, .secondary_env = grassland, .swimmer = true}, "Feathers"},
        {"swamp by the forest, amphibious",
         {.environment = unusual, .secondary_env = forest, .unusual_env = swamp,
          .amphibious = true},
         "Feathers"},
        {"tundra", {.environment = tundra}, "Skin"},
        {"seashore by the tundra", {.environment = seashore, .secondary_env = tundra}, "Skin"},
        {"ice desert, swimming",
         {.environment = unusual, .unusual_env = ice_desert, .swimmer = true}, "Skin"},
        {"seashore alone", {.environment = seashore}, "Thick, Sleek Fur"},
        {"fully aquatic",
         {.environment = unusual, .unusual_env = aquatic, .fully_aquatic = true},
         "Thick, Sleek Fur"},
        {"amphibious only",
         {.environment = unusual, .unusual_env = swamp, .amphibious = true}, "Thick, Sleek Fur"},
        {"swimming only",
         {.environment = unusual, .unusual_env = burrower, .swimmer = true}, "Thick, Sleek Fur"},
        {"exotic", {.environment = unusual, .unusual_env = exotic}, ""},
        {"mountains by the seashore",
         {.environment = unusual, .secondary_env = seashore, .unusual_env = mountains}, ""},
    };
    // clang-format on
    for (const auto& one : cases) {
        SCOPED_TRACE(one.name);
        creature_data_type creature = creature_of(one.home);
        run_state run = scripted_run({2});
        generate_integument(creature, run);
        EXPECT_EQ(creature.integument, one.expected);
        expect_all_draws_used(run);
    }
}

TEST(Integument, ColumnsOfTheCommonCoverings) {
    struct case_type {
        const char* name;
        home_type home;
        std::array<std::string, 5> by_die;  // dice 1 to 5
    };
    // clang-format off
    const std::vector<case_type> cases = {
        {"desert",
         {.environment = desert},
         {"Very Thin Fur", "Very Thin Fur", "Skin", "Skin", "Scales"}},
        {"green",
         {.environment = forest},
         {"Fur", "Feathers", "Skin", "Heavy Scales", "Thick Fur"}},
        {"cold", {.environment = tundra}, {"Fur", "Skin", "Thick Hide", "Thick Fur", "Thick Fur"}},
        {"water",
         {.environment = seashore},
         {"Thick, Sleek Fur", "Thick, Sleek Fur", "Scales", "Skin", "Skin"}},
    };
    // clang-format on
    for (const auto& one : cases) {
        for (int die = 1; die <= 5; ++die) {
            SCOPED_TRACE(std::string(one.name) + " group, die " + std::to_string(die));
            creature_data_type creature = creature_of(one.home);
            run_state run = scripted_run({die});
            generate_integument(creature, run);
            EXPECT_EQ(creature.integument, one.by_die[die - 1]);
            expect_all_draws_used(run);
        }
    }
}

TEST(Integument, SixIsSpecialExceptForWaterCreatures) {
    struct case_type {
        const char* name;
        home_type home;
        std::vector<int> draws;
        std::string expected;
    };
    // clang-format off
    const std::vector<case_type> cases = {
        {"desert", {.environment = desert}, {6, 1, 1, 1}, "Feathers Appropriate for Habitat"},
        {"green", {.environment = grassland}, {6, 3, 3, 3}, "Spiny Fur or Quills"},
        {"cold",
         {.environment = unusual, .unusual_env = ice_desert},
         {6, 6, 5, 5, 4}, "Scales with Chameleon Properties"},
        {"water", {.environment = seashore, .swimmer = true}, {6}, "Mucus Over Skin"},
        {"no group", {.environment = unusual, .unusual_env = exotic}, {6}, ""},
    };
    // clang-format on
    for (const auto& one : cases) {
        SCOPED_TRACE(one.name);
        creature_data_type creature = creature_of(one.home);
        run_state run = scripted_run(one.draws);
        generate_integument(creature, run);
        EXPECT_EQ(creature.integument, one.expected);
        expect_all_draws_used(run);
    }
}

TEST(Integument, SpecialCoverings) {
    struct case_type {
        std::vector<int> draws;
        std::string expected;
    };
    // clang-format off
    const std::vector<case_type> cases = {
        {{1, 1, 1}, "Feathers Appropriate for Habitat"},
        {{2, 3, 3}, "Feathers Appropriate for Habitat"},
        {{3, 3, 3}, "Spiny Fur or Quills"},
        {{3, 3, 4}, "Hard Carapace (insect chitin or crustacean shell)"},
        {{3, 4, 4}, "Armour Plates (bone, very heavy chitin and so on"},
        {{4, 4, 4}, "Thick Hide"},
        {{4, 4, 5}, "Soft Carapace (insect chitin or crustacean shell)"},
        {{4, 5, 5}, "Cork or 'Barky' covering"},
        {{5, 5, 5}, "Coat of Slime"},
        {{5, 5, 6, 1}, "Fur with Chameleon Properties"},
        {{5, 5, 6, 6, 4}, "Heavy Scales with Chameleon Properties"},
        {{5, 6, 6, 1, 6, 6}, "Combined Fur and Heavy Scales"},
        {{6, 6, 6, 6, 2, 4}, "Combined Thick Hide and Scales"},
        {{6, 6, 6, 3, 3}, "Combined Skin and Skin"},
    };
    // clang-format on
    for (const auto& one : cases) {
        SCOPED_TRACE(one.expected);
        run_state run = scripted_run(one.draws);
        std::string covering;
        special_integument(run, covering);
        EXPECT_EQ(covering, one.expected);
        expect_all_draws_used(run);
    }
}

TEST(Integument, OtherCoverings) {
    struct case_type {
        std::vector<int> draws;
        std::string expected;
    };
    // clang-format off
    const std::vector<case_type> cases = {
        {{1}, "Fur"},           {{2}, "Feathers"},        {{3}, "Skin"},
        {{4}, "Scales"},        {{5}, "Thick Fur"},       {{6, 1}, "Thick Hide"},
        {{6, 3}, "Thick Hide"}, {{6, 4}, "Heavy Scales"}, {{6, 6}, "Heavy Scales"},
    };
    // clang-format on
    for (const auto& one : cases) {
        SCOPED_TRACE(one.expected);
        run_state run = scripted_run(one.draws);
        EXPECT_EQ(other_covering(run), one.expected);
        expect_all_draws_used(run);
    }
}
