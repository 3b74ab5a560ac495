/*
 * Exercises each step of the body-plan stage with scripted die draws, then the whole
 * generate_body_plan sequence. Each case builds a fresh creature_data_type and sets the inputs
 * that step's cases vary: habitat flags through settle, symmetry, limb counts or posture. It then
 * runs one step and checks what that step wrote. run.sym_number links two steps: the limb-count
 * roll sets it and the symmetry roll compares against it. Every case ends with
 * expect_all_draws_used, so the draw lists also pin down how many dice each step takes and, in the
 * whole-stage cases, in what order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scripted.hpp"
#include "stages/body_plan.hpp"

namespace {

// Short names for the other_characteristic values the walking- and handling-limb steps are
// expected to append.
constexpr other_characteristic enhanced_move = oc::enhanced_move_plus_1;
constexpr other_characteristic reduced_move = oc::reduced_move;
constexpr other_characteristic half_level = oc::enhanced_move_on_all_limbs;

// The movement flags and homes the posture and limb types read.
struct habitat_type {
    environment_type environment = environment_type::none;
    environment_type secondary_env = environment_type::none;
    bool brachiator = false;
    bool swimmer = false;
    bool amphibious = false;
    bool fully_aquatic = false;
};

// Overwrites all six habitat fields, so a case's habitat fully replaces the creature's values for
// them; no other field is touched.
void settle(creature_data_type& creature, const habitat_type& habitat) {
    creature.environment = habitat.environment;
    creature.secondary_env = habitat.secondary_env;
    creature.brachiator = habitat.brachiator;
    creature.swimmer = habitat.swimmer;
    creature.amphibious = habitat.amphibious;
    creature.fully_aquatic = habitat.fully_aquatic;
}

// plain turns every modifier off and serves as the baseline; the three forest variants show forest
// raising a bilateral posture roll by 1 whether it is the home, the second home or both.
constexpr habitat_type plain{};
constexpr habitat_type forest{.environment = environment_type::forest};
constexpr habitat_type forest_second{.secondary_env = environment_type::forest};
constexpr habitat_type forest_both{.environment = environment_type::forest,
                                   .secondary_env = environment_type::forest};
constexpr habitat_type brachiator{.brachiator = true};
constexpr habitat_type forest_brachiator{.environment = environment_type::forest,
                                         .brachiator = true};
// The water combinations check how the flags combine: in the posture cases amphibious and fully
// aquatic count once between them, while swimmer adds its own step on a bilateral body.
constexpr habitat_type swimmer{.swimmer = true};
constexpr habitat_type amphibious{.amphibious = true};
constexpr habitat_type aquatic{.fully_aquatic = true};
constexpr habitat_type amphibious_aquatic{.amphibious = true, .fully_aquatic = true};
constexpr habitat_type swimmer_amphibious{.swimmer = true, .amphibious = true};
constexpr habitat_type all_water{.swimmer = true, .amphibious = true, .fully_aquatic = true};

}  // namespace

// The expected counts follow a two-dice total: 3 gives 2 limbs, 4 gives 3, 5 and 8 give 4, 9 and
// 11 give 6. A total of 2 draws a third die (3 gives 0 limbs, 4 gives 1), and 12 draws one that is
// added to 6 (1 gives 7, 6 gives 12). The threshold in run.sym_number depends on the count, e.g. 3
// for 0, 1, 7 and 12 limbs.
TEST(BodyPlan, LimbCountSetsTheSymmetryThreshold) {
    struct case_type {
        std::vector<int> draws;
        int num_limbs;
        int sym_number;
    };
    const std::vector<case_type> cases = {
        {{1, 1, 3}, 0, 3}, {{1, 1, 4}, 1, 3}, {{1, 2}, 2, 1}, {{1, 3}, 3, 4},    {{2, 3}, 4, 1},
        {{4, 4}, 4, 1},    {{4, 5}, 6, 2},    {{5, 6}, 6, 2}, {{6, 6, 1}, 7, 3}, {{6, 6, 6}, 12, 3},
    };
    for (const case_type& test : cases) {
        SCOPED_TRACE("limbs " + std::to_string(test.num_limbs));
        creature_data_type creature;
        run_state run = scripted_run(test.draws);
        roll_num_limbs(creature, run);
        EXPECT_EQ(creature.num_limbs, test.num_limbs);
        EXPECT_EQ(run.sym_number, test.sym_number);
        // Checked after every case so each draw list must be exactly the dice the step consumes,
        // no more and no fewer.
        expect_all_draws_used(run);
    }
}

TEST(BodyPlan, RadialUpToTheThresholdBilateralAbove) {
    for (int sym_number = 1; sym_number <= 4; ++sym_number) {
        for (int roll = 1; roll <= 6; ++roll) {
            SCOPED_TRACE("threshold " + std::to_string(sym_number) + ", roll " +
                         std::to_string(roll));
            creature_data_type creature;
            run_state run = scripted_run({roll});
            // Set directly rather than through roll_num_limbs, so symmetry is tested on its single
            // draw.
            run.sym_number = sym_number;
            roll_symmetry(creature, run);
            EXPECT_EQ(creature.symmetry,
                      roll <= sym_number ? symmetry_type::radial : symmetry_type::bilateral);
            expect_all_draws_used(run);
        }
    }
}

// The cases show one die: 1-2 gives no extra limbs, 3-4 gives one, 5 draws a second die and adds
// 3, and 6 gives 50, the count later steps treat as many. A body of 0 or 1 limbs adds 1 to the
// first die: one limb with draws 4 then 1 reaches 5, so 1+3 gives 4 extra limbs. With 0 limbs a 5
// reaches 6 and gives 50.
TEST(BodyPlan, ExtraLimbCountWithTheFewLimbsBonus) {
    struct case_type {
        int num_limbs;
        std::vector<int> draws;
        int num_extra_limbs;
    };
    const std::vector<case_type> cases = {
        {2, {1}, 0},    {2, {2}, 0},    {2, {3}, 1},  {2, {4}, 1},  {4, {5, 1}, 4}, {6, {5, 6}, 9},
        {2, {6}, 50},   {12, {6}, 50},  {0, {1}, 0},  {1, {1}, 0},  {0, {2}, 1},    {1, {3}, 1},
        {0, {4, 3}, 6}, {1, {4, 1}, 4}, {0, {5}, 50}, {1, {5}, 50},
    };
    for (const case_type& test : cases) {
        SCOPED_TRACE(std::to_string(test.num_limbs) + " limbs, roll " +
                     std::to_string(test.draws[0]));
        creature_data_type creature;
        creature.num_limbs = test.num_limbs;
        run_state run = scripted_run(test.draws);
        roll_num_extra_limbs(creature, run);
        EXPECT_EQ(creature.num_extra_limbs, test.num_extra_limbs);
        expect_all_draws_used(run);
    }
}

// Strength is rolled for every count but "many"; a count of 0 still gets a text.
TEST(BodyPlan, ExtraLimbStrength) {
    struct case_type {
        int num_extra_limbs;
        std::vector<int> draws;
        limb_strength strength;
    };
    using enum limb_strength;
    // Faces 1-2 give flimsy, 3-4 weak, 5 fair and 6 strong, with or without extra limbs; a count
    // of 50 draws nothing and is expected to end flimsy.
    const std::vector<case_type> cases = {
        {0, {1}, flimsy}, {1, {2}, flimsy}, {4, {3}, weak},   {9, {4}, weak},
        {1, {5}, fair},   {0, {6}, strong}, {50, {}, flimsy},
    };
    for (const case_type& test : cases) {
        SCOPED_TRACE(std::to_string(test.num_extra_limbs) +
                     " extra limbs: " + std::string(display(limb_strengths, test.strength)));
        creature_data_type creature;
        creature.num_extra_limbs = test.num_extra_limbs;
        run_state run = scripted_run(test.draws);
        roll_ext_limb_st(creature, run);
        EXPECT_EQ(creature.ext_limb_st, test.strength);
        expect_all_draws_used(run);
    }
}

// Dexterity and sensitivity each take one die and, unlike strength, are rolled for 50 extra limbs
// too; the two vectors hold the expected text for faces 1 to 6.
TEST(BodyPlan, ExtraLimbDexterityAndSensitivity) {
    using limb_dexterity::crude, limb_dexterity::fair, limb_dexterity::excellent;
    const std::vector<limb_dexterity> dexterity = {crude, crude, crude, fair, fair, excellent};
    const std::vector<limb_sensitivity> sensitivity = {
        limb_sensitivity::crude, limb_sensitivity::crude,     limb_sensitivity::fair,
        limb_sensitivity::fair,  limb_sensitivity::excellent, limb_sensitivity::fair_with_sense};
    for (const int num_extra_limbs : {0, 50}) {
        for (int roll = 1; roll <= 6; ++roll) {
            SCOPED_TRACE(std::to_string(num_extra_limbs) + " extra limbs, roll " +
                         std::to_string(roll));
            creature_data_type creature;
            creature.num_extra_limbs = num_extra_limbs;
            // The same face is scripted twice because dexterity draws first and sensitivity
            // second.
            run_state run = scripted_run({roll, roll});
            roll_ext_limb_dx(creature, run);
            roll_ext_limb_sens(creature, run);
            EXPECT_EQ(creature.ext_limb_dx, dexterity[roll - 1]);
            EXPECT_EQ(creature.ext_limb_sens, sensitivity[roll - 1]);
            expect_all_draws_used(run);
        }
    }
}

// Bilateral rows: a result of 2 or less is horizontal and 6 or more upright, while 3 to 5 also
// depend on the limb count. Forest (counted once) and brachiation each add 1. Swimmer subtracts 1,
// and amphibious or fully aquatic subtract 2 between them. So a swimming amphibian rolling 6
// reaches 3, which is centauroid with six limbs.
TEST(BodyPlan, Posture) {
    using enum posture_type;
    struct case_type {
        std::string name;
        symmetry_type symmetry;
        habitat_type habitat;
        int num_limbs;
        int roll;
        posture_type posture;
    };
    const symmetry_type bilateral = symmetry_type::bilateral;
    const symmetry_type radial = symmetry_type::radial;
    // Radial rows: 1-2 is invertebrate, 3 and 5 semi-upright, 6 or more upright. Forest gives
    // nothing, brachiation adds 2 and any water flag subtracts 1 once. So an all-water body
    // rolling 4 reaches 3, and a swimmer rolling 1 reaches 0, still invertebrate.
    const std::vector<case_type> cases = {
        {"bilateral 2", bilateral, plain, 12, 2, horizontal},
        {"bilateral 3, six limbs", bilateral, plain, 6, 3, centauroid},
        {"bilateral 3, five limbs", bilateral, plain, 5, 3, horizontal},
        {"bilateral 3, four limbs", bilateral, plain, 4, 3, horizontal},
        {"bilateral 4, eight limbs", bilateral, plain, 8, 4, centauroid},
        {"bilateral 5, twelve limbs", bilateral, plain, 12, 5, centauroid},
        {"bilateral 4, six limbs", bilateral, plain, 6, 4, semi_upright},
        {"bilateral 5, seven limbs", bilateral, plain, 7, 5, semi_upright},
        {"bilateral 6, twelve limbs", bilateral, plain, 12, 6, upright},
        {"forest home", bilateral, forest, 4, 5, upright},
        {"forest second home", bilateral, forest_second, 4, 5, upright},
        {"forest twice counts once", bilateral, forest_both, 4, 4, semi_upright},
        {"brachiator", bilateral, brachiator, 4, 5, upright},
        {"forest brachiator", bilateral, forest_brachiator, 4, 4, upright},
        {"swimmer", bilateral, swimmer, 6, 3, horizontal},
        {"amphibious", bilateral, amphibious, 8, 4, horizontal},
        {"fully aquatic", bilateral, aquatic, 6, 5, centauroid},
        {"amphibious and aquatic count once", bilateral, amphibious_aquatic, 6, 5, centauroid},
        {"swimmer and amphibious", bilateral, swimmer_amphibious, 6, 6, centauroid},
        {"all water, roll 1", bilateral, all_water, 6, 1, horizontal},
        {"radial 1", radial, plain, 4, 1, invertebrate},
        {"radial 2", radial, plain, 4, 2, invertebrate},
        {"radial 3", radial, plain, 4, 3, semi_upright},
        {"radial 5, eight limbs", radial, plain, 8, 5, semi_upright},
        {"radial 6", radial, plain, 0, 6, upright},
        {"radial forest has no bonus", radial, forest, 4, 5, semi_upright},
        {"radial brachiator 1", radial, brachiator, 4, 1, semi_upright},
        {"radial brachiator 4", radial, brachiator, 4, 4, upright},
        {"radial brachiator 6", radial, brachiator, 4, 6, upright},
        {"radial swimmer 1 reaches 0", radial, swimmer, 4, 1, invertebrate},
        {"radial aquatic 3", radial, aquatic, 4, 3, invertebrate},
        {"radial water counts once", radial, all_water, 4, 4, semi_upright},
        {"radial amphibious 6", radial, amphibious, 4, 6, semi_upright},
    };
    for (const case_type& test : cases) {
        SCOPED_TRACE(test.name);
        creature_data_type creature;
        settle(creature, test.habitat);
        creature.symmetry = test.symmetry;
        creature.num_limbs = test.num_limbs;
        run_state run = scripted_run({test.roll});
        roll_posture(creature, run);
        EXPECT_EQ(creature.posture, test.posture);
        expect_all_draws_used(run);
    }
}

// Horizontal bodies walk on all limbs and invertebrates handle with all of them. Semi-upright
// keeps up to 2 handling limbs and walks on the rest; upright keeps up to 2 walking limbs and
// handles with the rest. Centauroid handles with 2, and only with 8 or more limbs draws a die: a 3
// keeps 2, while a 4 or 6 gives 4, so 12 limbs with a 6 split 8 and 4.
TEST(BodyPlan, WalkingAndHandlingSplit) {
    using enum posture_type;
    struct case_type {
        posture_type posture;
        int num_limbs;
        std::vector<int> draws;
        int walking;
        int handling;
    };
    const std::vector<case_type> cases = {
        {horizontal, 4, {}, 4, 0},    {horizontal, 0, {}, 0, 0},   {centauroid, 6, {}, 4, 2},
        {centauroid, 7, {}, 5, 2},    {centauroid, 8, {3}, 6, 2},  {centauroid, 8, {4}, 4, 4},
        {centauroid, 12, {1}, 10, 2}, {centauroid, 12, {6}, 8, 4}, {semi_upright, 4, {}, 2, 2},
        {semi_upright, 3, {}, 1, 2},  {semi_upright, 2, {}, 0, 2}, {semi_upright, 1, {}, 0, 1},
        {semi_upright, 0, {}, 0, 0},  {upright, 12, {}, 2, 10},    {upright, 3, {}, 2, 1},
        {upright, 2, {}, 2, 0},       {upright, 1, {}, 1, 0},      {upright, 0, {}, 0, 0},
        {invertebrate, 6, {}, 0, 6},  {invertebrate, 0, {}, 0, 0},
    };
    for (const case_type& test : cases) {
        SCOPED_TRACE("posture " + std::to_string(static_cast<int>(test.posture)) + ", " +
                     std::to_string(test.num_limbs) + " limbs");
        creature_data_type creature;
        creature.posture = test.posture;
        creature.num_limbs = test.num_limbs;
        run_state run = scripted_run(test.draws);
        split_limbs(creature, run);
        EXPECT_EQ(creature.walking_limbs, test.walking);
        EXPECT_EQ(creature.handling_limbs, test.handling);
        expect_all_draws_used(run);
    }
}

// Expected types by plain roll: 1-2 running hooves with enhanced_move, 3 cloven hoof, 4-5 walking
// paws, 6 grasping paws with reduced_move, and a brachiator's 6 gives crude hands. Only the cloven
// hoof sets dx to 11. Grassland or steppe, home or second and counted once, lowers the roll by 1;
// brachiation raises it by 1; forest changes nothing.
TEST(BodyPlan, WalkingLimbType) {
    struct case_type {
        std::string name;
        habitat_type habitat;
        int roll;
        limb_type type;
        int dx;
        std::vector<other_characteristic> others;
    };
    constexpr habitat_type grassland{.environment = environment_type::grassland};
    constexpr habitat_type steppe_second{.secondary_env = environment_type::tundra_steppe};
    constexpr habitat_type grassland_steppe{.environment = environment_type::grassland,
                                            .secondary_env = environment_type::tundra_steppe};
    constexpr habitat_type brachiator_grassland{.environment = environment_type::grassland,
                                                .brachiator = true};
    constexpr habitat_type everything{.environment = environment_type::grassland,
                                      .brachiator = true,
                                      .swimmer = true,
                                      .amphibious = true,
                                      .fully_aquatic = true};
    // Amphibious 4 and fully aquatic 4 both expect a large fluke, while both flags together with 5
    // expect a cloven hoof, so the two flags are not stacked.
    const std::vector<case_type> cases = {
        {"roll 1", plain, 1, limb_type::running_hooves, 10, {enhanced_move}},
        {"roll 2", plain, 2, limb_type::running_hooves, 10, {enhanced_move}},
        {"roll 3", plain, 3, limb_type::cloven_hoof, 11, {}},
        {"roll 4", plain, 4, limb_type::walking_paws, 10, {}},
        {"roll 5", plain, 5, limb_type::walking_paws, 10, {}},
        {"roll 6", plain, 6, limb_type::grasping_paws, 10, {reduced_move}},
        {"brachiator 6", brachiator, 6, limb_type::crude_hands, 10, {reduced_move}},
        {"swimmer 3", swimmer, 3, limb_type::running_hooves, 10, {enhanced_move}},
        {"amphibious 4", amphibious, 4, limb_type::large_fluke, 10, {enhanced_move}},
        {"fully aquatic 4", aquatic, 4, limb_type::large_fluke, 10, {enhanced_move}},
        {"amphibious and aquatic count once",
         amphibious_aquatic,
         5,
         limb_type::cloven_hoof,
         11,
         {}},
        {"swimmer and amphibious", swimmer_amphibious, 6, limb_type::cloven_hoof, 11, {}},
        {"grassland", grassland, 4, limb_type::cloven_hoof, 11, {}},
        {"steppe second home", steppe_second, 3, limb_type::running_hooves, 10, {enhanced_move}},
        {"grassland and steppe count once", grassland_steppe, 4, limb_type::cloven_hoof, 11, {}},
        {"forest has no effect", forest, 3, limb_type::cloven_hoof, 11, {}},
        {"brachiator on grassland", brachiator_grassland, 3, limb_type::cloven_hoof, 11, {}},
        {"every modifier, roll 1", everything, 1, limb_type::large_fluke, 10, {enhanced_move}},
        {"every modifier, roll 6", everything, 6, limb_type::cloven_hoof, 11, {}},
    };
    for (const case_type& test : cases) {
        SCOPED_TRACE(test.name);
        creature_data_type creature;
        settle(creature, test.habitat);
        run_state run = scripted_run({test.roll});
        roll_walk_limb_type(creature, run);
        EXPECT_EQ(creature.walk_limb_type, test.type);
        EXPECT_EQ(creature.dx, test.dx);
        EXPECT_EQ(others_of(creature), test.others);
        expect_all_draws_used(run);
    }
}

// In these cases, horizontal and invertebrate bodies get walking paws on 3 or less and grasping
// paws on 4 or more. Semi-upright gives grasping paws from 3 and crude hands on 6, and upright
// gives grasping paws from 2. Hands come only from a brachiator rolling 6 while upright or
// centauroid.
TEST(BodyPlan, HandlingLimbType) {
    using enum posture_type;
    struct case_type {
        posture_type posture;
        bool brachiator;
        int roll;
        limb_type type;
    };
    const std::vector<case_type> cases = {
        {horizontal, false, 3, limb_type::walking_paws},
        {horizontal, false, 4, limb_type::grasping_paws},
        {invertebrate, false, 3, limb_type::walking_paws},
        {invertebrate, false, 6, limb_type::grasping_paws},
        {horizontal, true, 6, limb_type::crude_hands},
        {semi_upright, false, 2, limb_type::walking_paws},
        {semi_upright, false, 3, limb_type::grasping_paws},
        {semi_upright, false, 5, limb_type::grasping_paws},
        {semi_upright, false, 6, limb_type::crude_hands},
        {semi_upright, true, 6, limb_type::crude_hands},
        {semi_upright, true, 1, limb_type::walking_paws},
        {upright, false, 1, limb_type::walking_paws},
        {upright, false, 2, limb_type::grasping_paws},
        {centauroid, false, 5, limb_type::crude_hands},
        {upright, false, 6, limb_type::crude_hands},
        {upright, true, 6, limb_type::hands},
        {centauroid, true, 6, limb_type::hands},
        {centauroid, true, 5, limb_type::crude_hands},
    };
    for (const case_type& test : cases) {
        SCOPED_TRACE("posture " + std::to_string(static_cast<int>(test.posture)) +
                     (test.brachiator ? ", brachiator" : "") + ", roll " +
                     std::to_string(test.roll));
        creature_data_type creature;
        creature.posture = test.posture;
        creature.brachiator = test.brachiator;
        run_state run = scripted_run({test.roll});
        roll_hand_limb_type(creature, run);
        EXPECT_EQ(creature.hand_limb_type, test.type);
        // Walking paws as handling limbs are expected to add the half_level note; every other
        // handling type adds none.
        const std::vector<other_characteristic> others =
            test.type == limb_type::walking_paws ? std::vector<other_characteristic>{half_level}
                                                 : std::vector<other_characteristic>{};
        EXPECT_EQ(others_of(creature), others);
        expect_all_draws_used(run);
    }
}

// The whole stage: each step takes its own draws in order, texts are rolled whatever the
// counts, and the movement notes are appended in order after what is already listed.
TEST(BodyPlan, WholeStage) {
    struct case_type {
        std::string name;
        habitat_type habitat;
        std::vector<int> draws;
        creature_data_type expected;
        int sym_number;
    };
    // Builds an expected creature with only the fields compared below; its other list stays empty
    // until set after the table.
    auto expected = [](int num_limbs, symmetry_type symmetry, int extra, limb_strength st,
                       limb_dexterity dx_text, limb_sensitivity sens, posture_type posture,
                       int walking, int handling, limb_type walk_type, limb_type hand_type,
                       int dx) {
        creature_data_type creature;
        creature.num_limbs = num_limbs;
        creature.symmetry = symmetry;
        creature.num_extra_limbs = extra;
        creature.ext_limb_st = st;
        creature.ext_limb_dx = dx_text;
        creature.ext_limb_sens = sens;
        creature.posture = posture;
        creature.walking_limbs = walking;
        creature.handling_limbs = handling;
        creature.walk_limb_type = walk_type;
        creature.hand_limb_type = hand_type;
        creature.dx = dx;
        return creature;
    };
    // First case traced: 1+1 draws a third die, 4, giving one limb and threshold 3, and symmetry 3
    // is radial. One limb adds 1 to the extra-limb 5, making 6 and 50 extra limbs, so strength
    // draws nothing. Dexterity and sensitivity each take a 6. Radial posture 1 is invertebrate,
    // which splits without a draw. The walking type still rolls 1 for hooves and the handling type
    // 3 for walking paws.
    std::vector<case_type> cases = {
        {"one radial limb, many feelers, no walking limbs",
         plain,
         {1, 1, 4, 3, 5, 6, 6, 1, 1, 3},
         expected(1, symmetry_type::radial, 50, limb_strength::flimsy, limb_dexterity::excellent,
                  limb_sensitivity::fair_with_sense, posture_type::invertebrate, 0, 1,
                  limb_type::running_hooves, limb_type::walking_paws, 10),
         3},
        {"eight-limbed centauroid without extra limbs",
         plain,
         {6, 6, 2, 4, 1, 6, 1, 3, 4, 5, 3, 5},
         expected(8, symmetry_type::bilateral, 0, limb_strength::strong, limb_dexterity::crude,
                  limb_sensitivity::fair, posture_type::centauroid, 4, 4, limb_type::cloven_hoof,
                  limb_type::crude_hands, 11),
         3},
        {"four-limbed forest brachiator",
         forest_brachiator,
         {3, 4, 2, 5, 3, 5, 4, 5, 4, 6, 6},
         expected(4, symmetry_type::bilateral, 6, limb_strength::fair, limb_dexterity::fair,
                  limb_sensitivity::excellent, posture_type::upright, 2, 2, limb_type::crude_hands,
                  limb_type::hands, 10),
         1},
    };
    // The lambda cannot fill the other list, so the notes are set here: enhanced_move from the
    // walking-limb step comes before half_level from the handling step. The brachiator case
    // expects only reduced_move, from its crude-hand walking limbs.
    cases[0].expected.num_other = 2;
    cases[0].expected.other[0] = enhanced_move;
    cases[0].expected.other[1] = half_level;
    cases[2].expected.num_other = 1;
    cases[2].expected.other[0] = reduced_move;
    for (const case_type& test : cases) {
        SCOPED_TRACE(test.name);
        creature_data_type creature;
        settle(creature, test.habitat);
        run_state run = scripted_run(test.draws);
        generate_body_plan(creature, run);
        EXPECT_EQ(creature.num_limbs, test.expected.num_limbs);
        EXPECT_EQ(run.sym_number, test.sym_number);
        EXPECT_EQ(creature.symmetry, test.expected.symmetry);
        EXPECT_EQ(creature.num_extra_limbs, test.expected.num_extra_limbs);
        EXPECT_EQ(creature.ext_limb_st, test.expected.ext_limb_st);
        EXPECT_EQ(creature.ext_limb_dx, test.expected.ext_limb_dx);
        EXPECT_EQ(creature.ext_limb_sens, test.expected.ext_limb_sens);
        EXPECT_EQ(creature.posture, test.expected.posture);
        EXPECT_EQ(creature.walking_limbs, test.expected.walking_limbs);
        EXPECT_EQ(creature.handling_limbs, test.expected.handling_limbs);
        EXPECT_EQ(creature.walk_limb_type, test.expected.walk_limb_type);
        EXPECT_EQ(creature.hand_limb_type, test.expected.hand_limb_type);
        EXPECT_EQ(creature.dx, test.expected.dx);
        EXPECT_EQ(others_of(creature), others_of(test.expected));
        expect_all_draws_used(run);
    }
}

// Notes go after whatever earlier stages listed.
TEST(BodyPlan, MovementNotesFollowEarlierEntries) {
    creature_data_type creature;
    // A note listed before the stage runs, to check that the stage appends after it rather than
    // replacing the list.
    append_other(creature, oc::venom);
    run_state run = scripted_run({1, 2, 1, 3, 1, 1, 2, 4, 6, 3});
    // two limbs (threshold 1), radial, one extra limb, semi-upright: 0 walking, 2 handling
    generate_body_plan(creature, run);
    EXPECT_EQ(creature.posture, posture_type::semi_upright);
    EXPECT_EQ(creature.walking_limbs, 0);
    EXPECT_EQ(creature.handling_limbs, 2);
    // reduced_move comes from the walking-limb 6 (grasping paws); the handling 3 on a radial
    // semi-upright body gives grasping paws and adds nothing.
    EXPECT_EQ(others_of(creature), (std::vector<other_characteristic>{oc::venom, reduced_move}));
    expect_all_draws_used(run);
}
