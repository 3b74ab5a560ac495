/*
 * Checks how generate_integument picks a body covering from a creature's home, and the tables it
 * relies on. The covering group is the first home test that matches, in the order desert, green,
 * cold, water, and otherwise no group. One die then picks from that group's column. A 6 passes to
 * special_integument for desert, green and cold creatures, while water creatures and those with no
 * group get a fixed result. special_integument sums three dice and, on 16 to 18, calls
 * other_covering once or twice to build a chameleon or combined covering.
 */
#include <gtest/gtest.h>

#include <array>
#include <stdexcept>
#include <string>
#include <vector>

#include "scripted.hpp"
#include "stages/integument.hpp"

namespace {

// Every field defaults to none or false, so a case's designated initializer names only the parts
// of the home that differ.
struct home_type {
    environment_type environment = environment_type::none;
    environment_type secondary_env = environment_type::none;
    unusual_env_type unusual_env = unusual_env_type::none;
    bool swimmer = false;
    bool amphibious = false;
    bool fully_aquatic = false;
};

// Sets only the home fields on a default creature, so the cases in a table differ only in where
// the creature lives.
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

// Short names for enum values keep each case of the tables readable.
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
    using enum integument_type;
    struct case_type {
        const char* name;
        home_type home;
        covering_type expected;
    };
    // clang-format off
    const std::vector<case_type> cases = {
        {"desert", {.environment = desert}, covering_type{very_thin_fur}},
        {"seashore by the desert, swimming",
         {.environment = seashore, .secondary_env = desert, .swimmer = true}, covering_type{very_thin_fur}},
        {"mountains by the desert",
         {.environment = unusual, .secondary_env = desert, .unusual_env = mountains},
         covering_type{very_thin_fur}},
        {"grassland", {.environment = grassland}, covering_type{feathers}},
        {"forest", {.environment = forest}, covering_type{feathers}},
        {"seashore by grassland, swimming",
         {.environment = seashore, .secondary_env = grassland, .swimmer = true}, covering_type{feathers}},
        {"swamp by the forest, amphibious",
         {.environment = unusual, .secondary_env = forest, .unusual_env = swamp,
          .amphibious = true},
         covering_type{feathers}},
        {"tundra", {.environment = tundra}, covering_type{skin}},
        {"seashore by the tundra", {.environment = seashore, .secondary_env = tundra}, covering_type{skin}},
        {"ice desert, swimming",
         {.environment = unusual, .unusual_env = ice_desert, .swimmer = true}, covering_type{skin}},
        {"seashore alone", {.environment = seashore}, covering_type{thick_sleek_fur}},
        {"fully aquatic",
         {.environment = unusual, .unusual_env = aquatic, .fully_aquatic = true},
         covering_type{thick_sleek_fur}},
        {"amphibious only",
         {.environment = unusual, .unusual_env = swamp, .amphibious = true}, covering_type{thick_sleek_fur}},
        {"swimming only",
         {.environment = unusual, .unusual_env = burrower, .swimmer = true}, covering_type{thick_sleek_fur}},
        {"exotic", {.environment = unusual, .unusual_env = exotic}, covering_type{none}},
        {"mountains by the seashore",
         {.environment = unusual, .secondary_env = seashore, .unusual_env = mountains}, covering_type{none}},
    };
    // clang-format on
    for (const auto& one : cases) {
        SCOPED_TRACE(one.name);
        creature_data_type creature = creature_of(one.home);
        // On a 2 the desert, green, cold and water columns give very_thin_fur, feathers, skin and
        // thick_sleek_fur. A desert secondary outranks swimming, and ice desert counts as cold
        // even for a swimmer. Mountains by the seashore give none, so a seashore secondary alone
        // does not make a water creature.
        run_state run = scripted_run({2});
        generate_integument(creature, run);
        EXPECT_EQ(creature.integument, one.expected);
        expect_all_draws_used(run);
    }
}

TEST(Integument, ColumnsOfTheCommonCoverings) {
    using enum integument_type;
    struct case_type {
        const char* name;
        home_type home;
        std::array<integument_type, 5> by_die;  // dice 1 to 5
    };
    // clang-format off
    const std::vector<case_type> cases = {
        {"desert",
         {.environment = desert},
         {very_thin_fur, very_thin_fur, skin, skin, scales}},
        {"green",
         {.environment = forest},
         {fur, feathers, skin, heavy_scales, thick_fur}},
        {"cold", {.environment = tundra}, {fur, skin, thick_hide, thick_fur, thick_fur}},
        {"water",
         {.environment = seashore},
         {thick_sleek_fur, thick_sleek_fur, scales, skin, skin}},
    };
    // clang-format on
    for (const auto& one : cases) {
        // Only faces 1 to 5 are looked up here; a 6 leads to the special table, which the next
        // test covers.
        for (int die = 1; die <= 5; ++die) {
            SCOPED_TRACE(std::string(one.name) + " group, die " + std::to_string(die));
            creature_data_type creature = creature_of(one.home);
            run_state run = scripted_run({die});
            generate_integument(creature, run);
            // die - 1 turns face 1 into index 0; for example, the cold group on a 3 expects
            // thick_hide.
            EXPECT_EQ(creature.integument, covering_type{one.by_die[die - 1]});
            expect_all_draws_used(run);
        }
    }
}

TEST(Integument, SixIsSpecialExceptForWaterCreatures) {
    using enum integument_type;
    struct case_type {
        const char* name;
        home_type home;
        std::vector<int> draws;
        covering_type expected;
    };
    // clang-format off
    const std::vector<case_type> cases = {
        {"desert", {.environment = desert}, {6, 1, 1, 1}, covering_type{feathers_for_habitat}},
        {"green", {.environment = grassland}, {6, 3, 3, 3}, covering_type{spiny_fur_or_quills}},
        {"cold",
         {.environment = unusual, .unusual_env = ice_desert},
         {6, 6, 5, 5, 4}, covering_type{.first = scales, .chameleon = true}},
        {"water", {.environment = seashore, .swimmer = true}, {6}, covering_type{mucus_over_skin}},
        {"no group", {.environment = unusual, .unusual_env = exotic}, {6}, covering_type{none}},
    };
    // clang-format on
    for (const auto& one : cases) {
        SCOPED_TRACE(one.name);
        creature_data_type creature = creature_of(one.home);
        // A 6 makes desert, green and cold creatures draw three more dice, then any other_covering
        // draws. Cold {6, 6,5,5, 4} sums to 16 and then gets scales from the 4, with chameleon
        // set. Water and no-group creatures stop after the single 6.
        run_state run = scripted_run(one.draws);
        generate_integument(creature, run);
        EXPECT_EQ(creature.integument, one.expected);
        expect_all_draws_used(run);
    }
}

TEST(Integument, SpecialCoverings) {
    using enum integument_type;
    struct case_type {
        // The first three draws are summed. Both 3 and 8 give feathers_for_habitat. Then 9 gives
        // spiny fur, 10 hard carapace, 11 armour plates, 12 thick hide, 13 soft carapace, 14 barky
        // and 15 slime. A 16 makes one other_covering chameleon, and 17 or 18 combines two
        // other_covering results. For example, {6,6,6, 6,2, 4} is 18, then thick_hide from 6,2 and
        // scales from 4.
        std::vector<int> draws;
        covering_type expected;
    };
    // clang-format off
    const std::vector<case_type> cases = {
        {{1, 1, 1}, covering_type{feathers_for_habitat}},
        {{2, 3, 3}, covering_type{feathers_for_habitat}},
        {{3, 3, 3}, covering_type{spiny_fur_or_quills}},
        {{3, 3, 4}, covering_type{hard_carapace}},
        {{3, 4, 4}, covering_type{armour_plates}},
        {{4, 4, 4}, covering_type{thick_hide}},
        {{4, 4, 5}, covering_type{soft_carapace}},
        {{4, 5, 5}, covering_type{barky_covering}},
        {{5, 5, 5}, covering_type{coat_of_slime}},
        {{5, 5, 6, 1}, covering_type{.first = fur, .chameleon = true}},
        {{5, 5, 6, 6, 4}, covering_type{.first = heavy_scales, .chameleon = true}},
        {{5, 6, 6, 1, 6, 6}, covering_type{.first = fur, .second = heavy_scales}},
        {{6, 6, 6, 6, 2, 4}, covering_type{.first = thick_hide, .second = scales}},
        {{6, 6, 6, 3, 3}, covering_type{.first = skin, .second = skin}},
    };
    // clang-format on
    for (const auto& one : cases) {
        SCOPED_TRACE(display(one.expected));
        run_state run = scripted_run(one.draws);
        // special_integument fills the covering passed in, starting here from a default
        // covering_type.
        covering_type covering;
        special_integument(run, covering);
        EXPECT_EQ(covering, one.expected);
        expect_all_draws_used(run);
    }
}

TEST(Integument, OtherCoverings) {
    using enum integument_type;
    struct case_type {
        std::vector<int> draws;
        integument_type expected;
    };
    // clang-format off
    const std::vector<case_type> cases = {
        {{1}, fur},           {{2}, feathers},        {{3}, skin},
        {{4}, scales},        {{5}, thick_fur},       {{6, 1}, thick_hide},
        {{6, 3}, thick_hide}, {{6, 4}, heavy_scales}, {{6, 6}, heavy_scales},
    };
    // clang-format on
    for (const auto& one : cases) {
        SCOPED_TRACE(display(integuments, one.expected));
        run_state run = scripted_run(one.draws);
        // Faces 1 to 5 map straight to a covering. A 6 draws again: a second die of 1 or 3 gives
        // thick_hide, and 4 or 6 gives heavy_scales.
        EXPECT_EQ(other_covering(run), one.expected);
        expect_all_draws_used(run);
    }
}

// The texts of chameleon and combined coverings, made when compiling from the coverings' own;
// only the other coverings combine, and any other covering in such a place has no text.
TEST(Integument, CombinedCoveringsShowTheirCoveringsTexts) {
    using enum integument_type;
    // The expected strings fix the exact wording: the first covering then "with Chameleon
    // Properties", or "Combined" before first and second joined by "and".
    EXPECT_EQ(display(covering_type{thick_sleek_fur}), "Thick, Sleek Fur");
    EXPECT_EQ(display(covering_type{.first = heavy_scales, .chameleon = true}),
              "Heavy Scales with Chameleon Properties");
    EXPECT_EQ(display(covering_type{.first = skin, .second = thick_fur}),
              "Combined Skin and Thick Fur");
    EXPECT_EQ(display(covering_type{.first = heavy_scales, .second = fur}),
              "Combined Heavy Scales and Fur");
    // Neither coat_of_slime nor very_thin_fur is among other_covering's results, so these lookups
    // throw.
    EXPECT_THROW(display(covering_type{.first = coat_of_slime, .chameleon = true}),
                 std::out_of_range);
    EXPECT_THROW(display(covering_type{.first = fur, .second = very_thin_fur}), std::out_of_range);
}
