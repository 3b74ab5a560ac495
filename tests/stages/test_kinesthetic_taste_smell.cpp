/*
 * Checks the kinesthetic, special kinesthetic, taste and smell stages one by one, then together
 * through generate_kinesthetic_taste_smell. Each stage adds modifiers from body, movement, home or
 * diet to a roll and sorts the total into a level. Along the way a stage may append other
 * characteristics and set dx or empathy. The combined tests fix the draw order: one kinesthetic
 * die, two special kinesthetic dice, one taste die, one smell die, then two empathy dice only when
 * smell reaches its top band. Characteristics are appended after any already present, in that same
 * stage order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scripted.hpp"
#include "stages/kinesthetic_taste_smell.hpp"

TEST(KinestheticSense, MovementAndSizeChainsAndBands) {
    using enum size_type;
    struct case_type {
        const char* label;
        bool brachiator;
        bool winged_flight;
        size_type size;
        int roll;
        kinesthetic_type level;
        int dx;
        std::vector<other_characteristic> appended;
    };
    // A brachiator adds 1, and winged flight adds 2 only for a non-brachiator, so a flying
    // brachiator's 4 gives 5. Huge subtracts 2, small adds 1 and tiny adds nothing; the other
    // sizes leave these cases in their bare roll's band. Up to 2 is poor with dx 9, 3 or 4 average
    // with dx 10, 5 good with dx 10, and 6 or more excellent with dx 12. Good and excellent append
    // perfect_balance. For example, small flier 6 gives 6 + 2 + 1 = 9.
    const std::vector<case_type> cases = {
        {"huge 1 reaches -1", false, false, huge, 1, kinesthetic_type::poor, 9, {}},
        {"huge 4 reaches 2", false, false, huge, 4, kinesthetic_type::poor, 9, {}},
        {"tiny gets no size change", false, false, tiny, 2, kinesthetic_type::poor, 9, {}},
        {"brachiator tiny 1", true, false, tiny, 1, kinesthetic_type::poor, 9, {}},
        {"average 3", false, false, average, 3, kinesthetic_type::average, 10, {}},
        {"short 4", false, false, short_, 4, kinesthetic_type::average, 10, {}},
        {"big 5", false, false, big, 5, kinesthetic_type::good, 10, {oc::perfect_balance}},
        {"small 4 reaches 5",
         false,
         false,
         small,
         4,
         kinesthetic_type::good,
         10,
         {oc::perfect_balance}},
        {"brachiator huge 6",
         true,
         false,
         huge,
         6,
         kinesthetic_type::good,
         10,
         {oc::perfect_balance}},
        {"flying brachiator 4",
         true,
         true,
         average,
         4,
         kinesthetic_type::good,
         10,
         {oc::perfect_balance}},
        {"flier 4 reaches 6",
         false,
         true,
         average,
         4,
         kinesthetic_type::excellent,
         12,
         {oc::perfect_balance}},
        {"tall 6", false, false, tall, 6, kinesthetic_type::excellent, 12, {oc::perfect_balance}},
        {"small flier 6 reaches 9",
         false,
         true,
         small,
         6,
         kinesthetic_type::excellent,
         12,
         {oc::perfect_balance}},
    };
    for (const case_type& test : cases) {
        SCOPED_TRACE(test.label);
        creature_data_type creature;
        creature.brachiator = test.brachiator;
        creature.winged_flight = test.winged_flight;
        creature.size = test.size;
        run_state run = scripted_run({test.roll});
        roll_kinesthetic_sense(creature, run);
        EXPECT_EQ(creature.kinesthetic, test.level);
        EXPECT_EQ(creature.dx, test.dx);
        // others_of lists appended characteristics in order; an empty vector means the band
        // appends nothing.
        EXPECT_EQ(others_of(creature), test.appended);
        expect_all_draws_used(run);
    }
}

TEST(SpecialKinesthetic, HomeChainAndBands) {
    using enum environment_type;
    using special_kinesthetic_type::full_coordination, special_kinesthetic_type::hibernation,
        special_kinesthetic_type::rapid_healing,
        special_kinesthetic_type::rapid_healing_and_metabolism_control;
    struct case_type {
        const char* label;
        environment_type environment;
        environment_type secondary_env;
        unusual_env_type unusual_env;
        bool fully_aquatic;
        int first_die;
        int second_die;
        special_kinesthetic_type special_kines;
    };
    // The two dice are summed. Desert, secondary desert or ice desert then add 1; otherwise fully
    // aquatic subtracts 1. The desert check wins, so a fully aquatic desert creature's 2 becomes
    // 3, which gives none. Mountains change nothing. Bands: 2 or less full_coordination, 3 to 8
    // none, 9 hibernation, 11 rapid_healing, 12 and 13 rapid_healing_and_metabolism_control.
    const std::vector<case_type> cases = {
        {"plain 2", forest, none, unusual_env_type::none, false, 1, 1, full_coordination},
        {"plain 3", forest, none, unusual_env_type::none, false, 1, 2,
         special_kinesthetic_type::none},
        {"plain 8", grassland, none, unusual_env_type::none, false, 4, 4,
         special_kinesthetic_type::none},
        {"plain 9", grassland, none, unusual_env_type::none, false, 4, 5, hibernation},
        {"plain 11", seashore, none, unusual_env_type::none, false, 5, 6, rapid_healing},
        {"plain 12", seashore, none, unusual_env_type::none, false, 6, 6,
         rapid_healing_and_metabolism_control},
        {"fully aquatic 2 reaches 1", unusual, none, unusual_env_type::aquatic, true, 1, 1,
         full_coordination},
        {"fully aquatic 3 reaches 2", unusual, none, unusual_env_type::aquatic, true, 1, 2,
         full_coordination},
        {"fully aquatic 12 reaches 11", unusual, none, unusual_env_type::aquatic, true, 6, 6,
         rapid_healing},
        {"desert 8 reaches 9", desert, none, unusual_env_type::none, false, 4, 4, hibernation},
        {"secondary desert 10 reaches 11", forest, desert, unusual_env_type::none, false, 5, 5,
         rapid_healing},
        {"ice desert 12 reaches 13", unusual, none, unusual_env_type::ice_desert, false, 6, 6,
         rapid_healing_and_metabolism_control},
        {"desert first, aquatic ignored", desert, none, unusual_env_type::none, true, 1, 1,
         special_kinesthetic_type::none},
        {"mountains no change", unusual, none, unusual_env_type::mountains_cliff, false, 1, 1,
         full_coordination},
    };
    for (const case_type& test : cases) {
        SCOPED_TRACE(test.label);
        creature_data_type creature;
        creature.environment = test.environment;
        creature.secondary_env = test.secondary_env;
        creature.unusual_env = test.unusual_env;
        creature.fully_aquatic = test.fully_aquatic;
        // The level is fixed so only home and dice vary; no case here totals 10, the sum the next
        // test ties to the level.
        creature.kinesthetic = kinesthetic_type::average;
        run_state run = scripted_run({test.first_die, test.second_die});
        roll_special_kinesthetic(creature, run);
        EXPECT_EQ(creature.special_kines, test.special_kines);
        // The result lives in special_kines alone; none of these cases appends an other
        // characteristic.
        EXPECT_EQ(creature.num_other, 0);
        expect_all_draws_used(run);
    }
}

TEST(SpecialKinesthetic, MetabolismControlPowerFollowsKinestheticLevel) {
    struct case_type {
        kinesthetic_type level;
        special_kinesthetic_type special_kines;
    };
    const std::vector<case_type> cases = {
        {kinesthetic_type::poor, special_kinesthetic_type::metabolism_control_2},
        {kinesthetic_type::average, special_kinesthetic_type::metabolism_control_3},
        {kinesthetic_type::good, special_kinesthetic_type::metabolism_control_4},
        {kinesthetic_type::excellent, special_kinesthetic_type::metabolism_control_8},
    };
    for (const case_type& test : cases) {
        SCOPED_TRACE(display(special_kinesthetics, test.special_kines));
        creature_data_type creature;
        creature.kinesthetic = test.level;
        // 4 and 6 total 10, which gives metabolism control whose power follows the level: poor 2,
        // average 3, good 4, excellent 8.
        run_state run = scripted_run({4, 6});
        roll_special_kinesthetic(creature, run);
        EXPECT_EQ(creature.special_kines, test.special_kines);
        expect_all_draws_used(run);
    }
}

TEST(Taste, IndependentModifiersAndBands) {
    using enum taste_type;
    struct case_type {
        bool blind;
        diet_type diet;
        int roll;
        taste_type taste;
        std::vector<other_characteristic> appended;
    };
    // Blind and herbivore each add 1 and stack, while carnivore and omnivore add nothing. A total
    // of 1 or less gives no_sense, 2 poor with poor_taste, 3 or 4 average, 5 or 6 good with
    // acute_taste_2, and 7 or more excellent with acute_taste_5. For example, a blind herbivore's
    // 1 reaches 3, average.
    const std::vector<case_type> cases = {
        {false, diet_type::omnivore, 1, no_sense, {}},
        {false, diet_type::omnivore, 2, poor, {oc::poor_taste}},
        {false, diet_type::omnivore, 3, average, {}},
        {false, diet_type::omnivore, 4, average, {}},
        {false, diet_type::omnivore, 5, good, {oc::acute_taste_2}},
        {false, diet_type::omnivore, 6, good, {oc::acute_taste_2}},
        {false, diet_type::carnivore, 1, no_sense, {}},
        {true, diet_type::carnivore, 1, poor, {oc::poor_taste}},
        {false, diet_type::herbivore, 1, poor, {oc::poor_taste}},
        {true, diet_type::herbivore, 1, average, {}},
        {true, diet_type::omnivore, 6, excellent, {oc::acute_taste_5}},
        {false, diet_type::herbivore, 6, excellent, {oc::acute_taste_5}},
        {true, diet_type::herbivore, 6, excellent, {oc::acute_taste_5}},
    };
    for (const case_type& test : cases) {
        SCOPED_TRACE(testing::Message() << "blind " << test.blind << ", diet "
                                        << static_cast<int>(test.diet) << ", roll " << test.roll);
        creature_data_type creature;
        creature.blind = test.blind;
        creature.diet = test.diet;
        run_state run = scripted_run({test.roll});
        roll_taste(creature, run);
        EXPECT_EQ(creature.taste, test.taste);
        EXPECT_EQ(others_of(creature), test.appended);
        expect_all_draws_used(run);
    }
}

TEST(Smell, IndependentModifiersBandsAndEmpathyCheck) {
    using enum smell_type;
    struct case_type {
        bool blind;
        diet_type diet;
        std::vector<int> draws;  // smell roll, then the empathy check of the top row
        smell_type smell;
        std::vector<other_characteristic> appended;
        int empathy_change;
    };
    // For smell, blind and carnivore each add 1 and herbivore nothing, on the same bands as taste.
    // Reaching 7 always draws two empathy dice. Empathy rises by 1 only for a blind creature whose
    // check is 9 or less. A blind check of 10 or a sighted check of 2 leaves empathy as it was.
    const std::vector<case_type> cases = {
        {false, diet_type::omnivore, {1}, no_sense, {}, 0},
        {false, diet_type::omnivore, {2}, poor, {oc::poor_smell}, 0},
        {false, diet_type::omnivore, {3}, average, {}, 0},
        {false, diet_type::omnivore, {4}, average, {}, 0},
        {false, diet_type::omnivore, {5}, good, {oc::acute_smell_2}, 0},
        {false, diet_type::herbivore, {6}, good, {oc::acute_smell_2}, 0},
        {true, diet_type::omnivore, {1}, poor, {oc::poor_smell}, 0},
        {false, diet_type::carnivore, {1}, poor, {oc::poor_smell}, 0},
        {true, diet_type::carnivore, {1}, average, {}, 0},
        {true, diet_type::carnivore, {4}, good, {oc::acute_smell_2}, 0},
        {false, diet_type::carnivore, {6, 1, 1}, excellent, {oc::acute_smell_5}, 0},
        {true, diet_type::omnivore, {6, 1, 2}, excellent, {oc::acute_smell_5}, +1},
        {true, diet_type::carnivore, {6, 4, 5}, excellent, {oc::acute_smell_5}, +1},
        {true, diet_type::carnivore, {5, 5, 5}, excellent, {oc::acute_smell_5}, 0},
        {false, diet_type::carnivore, {6, 6, 6}, excellent, {oc::acute_smell_5}, 0},
    };
    for (const case_type& test : cases) {
        SCOPED_TRACE(testing::Message()
                     << "blind " << test.blind << ", diet " << static_cast<int>(test.diet)
                     << ", roll " << test.draws[0] << ", " << test.draws.size() << " draws");
        creature_data_type creature;
        creature.blind = test.blind;
        creature.diet = test.diet;
        // Starting at -2 makes the expected value show the change itself, +1 or none.
        creature.empathy = -2;
        run_state run = scripted_run(test.draws);
        roll_smell(creature, run);
        EXPECT_EQ(creature.smell, test.smell);
        EXPECT_EQ(others_of(creature), test.appended);
        EXPECT_EQ(creature.empathy, -2 + test.empathy_change);
        expect_all_draws_used(run);
    }
}

TEST(KinestheticTasteSmell, StepsRunInOrderAndAppendInOrder) {
    creature_data_type creature;
    creature.size = size_type::small;
    creature.diet = diet_type::herbivore;
    creature.environment = environment_type::forest;
    // A characteristic appended before the stages run must stay first in the list.
    append_other(creature, oc::venom);
    run_state run = scripted_run({
        4,     // kinesthetic 4 + 1 = 5
        5, 5,  // special kinesthetic 10
        5,     // taste 5 + 1 = 6
        6,     // smell 6
    });
    generate_kinesthetic_taste_smell(creature, run);
    EXPECT_EQ(creature.kinesthetic, kinesthetic_type::good);
    EXPECT_EQ(creature.dx, 10);
    EXPECT_EQ(creature.special_kines, special_kinesthetic_type::metabolism_control_4);
    EXPECT_EQ(creature.taste, taste_type::good);
    EXPECT_EQ(creature.smell, smell_type::good);
    EXPECT_EQ(creature.empathy, 0);
    // Smell of 6 is only good, so no empathy dice are drawn. The stages' characteristics follow
    // venom in the order the stages ran.
    EXPECT_EQ(others_of(creature),
              (std::vector<other_characteristic>{oc::venom, oc::perfect_balance, oc::acute_taste_2,
                                                 oc::acute_smell_2}));
    expect_all_draws_used(run);
}

TEST(KinestheticTasteSmell, BlindHugeCarnivore) {
    creature_data_type creature;
    creature.size = size_type::huge;
    creature.diet = diet_type::carnivore;
    creature.blind = true;
    run_state run = scripted_run({
        2,     // kinesthetic 2 - 2 = 0
        3, 4,  // special kinesthetic 7
        1,     // taste 1 + 1 = 2
        6,     // smell 6 + 2 = 8
        3, 6,  // empathy check 9
    });
    generate_kinesthetic_taste_smell(creature, run);
    EXPECT_EQ(creature.kinesthetic, kinesthetic_type::poor);
    EXPECT_EQ(creature.dx, 9);
    // A special kinesthetic total of 7 falls in the band that gives none.
    EXPECT_EQ(creature.special_kines, special_kinesthetic_type::none);
    EXPECT_EQ(creature.taste, taste_type::poor);
    EXPECT_EQ(creature.smell, smell_type::excellent);
    // The blind creature's empathy check of 9 raises empathy by 1.
    EXPECT_EQ(creature.empathy, 1);
    // Poor kinesthetic appends nothing, so poor_taste comes first.
    EXPECT_EQ(others_of(creature),
              (std::vector<other_characteristic>{oc::poor_taste, oc::acute_smell_5}));
    expect_all_draws_used(run);
}
