#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scripted.hpp"
#include "stages/kinesthetic_taste_smell.hpp"

namespace {

constexpr const char* hibernation =
    "Can (or must) hibernate under certain conditions; this is Metabolism Control with "
    "Limitations";
constexpr const char* guided_healing = "Species can guide its healing processes (Rapid Healing)";
constexpr const char* healing_and_control =
    "Rapid Healing and Metabolism Control; can control own immune systems and more; increase HT "
    "by IQ/4 for fighting diease and healing";

}  // namespace

TEST(KinestheticSense, MovementAndSizeChainsAndBands) {
    using enum size_type;
    struct case_type {
        const char* label;
        bool brachiator;
        bool winged_flight;
        size_type size;
        int roll;
        std::string kinesthetic;
        kinesthetic_type level;
        int dx;
        std::vector<other_characteristic> appended;
    };
    const std::vector<case_type> cases = {
        {"huge 1 reaches -1", false, false, huge, 1, "Poor", kinesthetic_type::poor, 9, {}},
        {"huge 4 reaches 2", false, false, huge, 4, "Poor", kinesthetic_type::poor, 9, {}},
        {"tiny gets no size change", false, false, tiny, 2, "Poor", kinesthetic_type::poor, 9, {}},
        {"brachiator tiny 1", true, false, tiny, 1, "Poor", kinesthetic_type::poor, 9, {}},
        {"average 3",
         false,
         false,
         average,
         3,
         "Average (human-level)",
         kinesthetic_type::average,
         10,
         {}},
        {"short 4",
         false,
         false,
         short_,
         4,
         "Average (human-level)",
         kinesthetic_type::average,
         10,
         {}},
        {"big 5",
         false,
         false,
         big,
         5,
         "Good (as cats or monkeys)",
         kinesthetic_type::good,
         10,
         {oc::perfect_balance}},
        {"small 4 reaches 5",
         false,
         false,
         small,
         4,
         "Good (as cats or monkeys)",
         kinesthetic_type::good,
         10,
         {oc::perfect_balance}},
        {"brachiator huge 6",
         true,
         false,
         huge,
         6,
         "Good (as cats or monkeys)",
         kinesthetic_type::good,
         10,
         {oc::perfect_balance}},
        {"flying brachiator 4",
         true,
         true,
         average,
         4,
         "Good (as cats or monkeys)",
         kinesthetic_type::good,
         10,
         {oc::perfect_balance}},
        {"flier 4 reaches 6",
         false,
         true,
         average,
         4,
         "Excellent (born acrobats)",
         kinesthetic_type::excellent,
         12,
         {oc::perfect_balance}},
        {"tall 6",
         false,
         false,
         tall,
         6,
         "Excellent (born acrobats)",
         kinesthetic_type::excellent,
         12,
         {oc::perfect_balance}},
        {"small flier 6 reaches 9",
         false,
         true,
         small,
         6,
         "Excellent (born acrobats)",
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
        EXPECT_EQ(creature.kinesthetic, test.kinesthetic);
        EXPECT_EQ(creature.kinesthetic_2, test.level);
        EXPECT_EQ(creature.dx, test.dx);
        EXPECT_EQ(others_of(creature), test.appended);
        expect_all_draws_used(run);
    }
}

TEST(SpecialKinesthetic, HomeChainAndBands) {
    using enum environment_type;
    struct case_type {
        const char* label;
        environment_type environment;
        environment_type secondary_env;
        unusual_env_type unusual_env;
        bool fully_aquatic;
        int first_die;
        int second_die;
        std::string special_kines;
    };
    const std::vector<case_type> cases = {
        {"plain 2", forest, none, unusual_env_type::none, false, 1, 1, "Full Coordination"},
        {"plain 3", forest, none, unusual_env_type::none, false, 1, 2, ""},
        {"plain 8", grassland, none, unusual_env_type::none, false, 4, 4, ""},
        {"plain 9", grassland, none, unusual_env_type::none, false, 4, 5, hibernation},
        {"plain 11", seashore, none, unusual_env_type::none, false, 5, 6, guided_healing},
        {"plain 12", seashore, none, unusual_env_type::none, false, 6, 6, healing_and_control},
        {"fully aquatic 2 reaches 1", unusual, none, unusual_env_type::aquatic, true, 1, 1,
         "Full Coordination"},
        {"fully aquatic 3 reaches 2", unusual, none, unusual_env_type::aquatic, true, 1, 2,
         "Full Coordination"},
        {"fully aquatic 12 reaches 11", unusual, none, unusual_env_type::aquatic, true, 6, 6,
         guided_healing},
        {"desert 8 reaches 9", desert, none, unusual_env_type::none, false, 4, 4, hibernation},
        {"secondary desert 10 reaches 11", forest, desert, unusual_env_type::none, false, 5, 5,
         guided_healing},
        {"ice desert 12 reaches 13", unusual, none, unusual_env_type::ice_desert, false, 6, 6,
         healing_and_control},
        {"desert first, aquatic ignored", desert, none, unusual_env_type::none, true, 1, 1, ""},
        {"mountains no change", unusual, none, unusual_env_type::mountains_cliff, false, 1, 1,
         "Full Coordination"},
    };
    for (const case_type& test : cases) {
        SCOPED_TRACE(test.label);
        creature_data_type creature;
        creature.environment = test.environment;
        creature.secondary_env = test.secondary_env;
        creature.unusual_env = test.unusual_env;
        creature.fully_aquatic = test.fully_aquatic;
        creature.kinesthetic_2 = kinesthetic_type::average;
        run_state run = scripted_run({test.first_die, test.second_die});
        roll_special_kinesthetic(creature, run);
        EXPECT_EQ(creature.special_kines, test.special_kines);
        EXPECT_EQ(creature.num_other, 0);
        expect_all_draws_used(run);
    }
}

TEST(SpecialKinesthetic, MetabolismControlPowerFollowsKinestheticLevel) {
    struct case_type {
        kinesthetic_type level;
        std::string special_kines;
    };
    const std::vector<case_type> cases = {
        {kinesthetic_type::poor, "Metabolism Control; Power 2"},
        {kinesthetic_type::average, "Metabolism Control; Power 3"},
        {kinesthetic_type::good, "Metabolism Control; Power 4"},
        {kinesthetic_type::excellent, "Metabolism Control; Power 8"},
    };
    for (const case_type& test : cases) {
        SCOPED_TRACE(test.special_kines);
        creature_data_type creature;
        creature.kinesthetic_2 = test.level;
        run_state run = scripted_run({4, 6});
        roll_special_kinesthetic(creature, run);
        EXPECT_EQ(creature.special_kines, test.special_kines);
        expect_all_draws_used(run);
    }
}

TEST(Taste, IndependentModifiersAndBands) {
    constexpr const char* excellent =
        "Excellent; with training can determine exact chemical makeup of substances";
    struct case_type {
        bool blind;
        diet_type diet;
        int roll;
        std::string taste;
        std::vector<other_characteristic> appended;
    };
    const std::vector<case_type> cases = {
        {false, diet_type::omnivore, 1, "No sense of Taste", {}},
        {false, diet_type::omnivore, 2, "Poor", {oc::poor_taste}},
        {false, diet_type::omnivore, 3, "Average (as human)", {}},
        {false, diet_type::omnivore, 4, "Average (as human)", {}},
        {false, diet_type::omnivore, 5, "Good", {oc::acute_taste_2}},
        {false, diet_type::omnivore, 6, "Good", {oc::acute_taste_2}},
        {false, diet_type::carnivore, 1, "No sense of Taste", {}},
        {true, diet_type::carnivore, 1, "Poor", {oc::poor_taste}},
        {false, diet_type::herbivore, 1, "Poor", {oc::poor_taste}},
        {true, diet_type::herbivore, 1, "Average (as human)", {}},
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
    constexpr const char* excellent =
        "Excellent; Bloodhound level; can track by scent and detect and identify very weak scents";
    struct case_type {
        bool blind;
        diet_type diet;
        std::vector<int> draws;  // smell roll, then the empathy check of the top row
        std::string smell;
        std::vector<other_characteristic> appended;
        int empathy_change;
    };
    const std::vector<case_type> cases = {
        {false, diet_type::omnivore, {1}, "No sense of Smell", {}, 0},
        {false, diet_type::omnivore, {2}, "Poor", {oc::poor_smell}, 0},
        {false, diet_type::omnivore, {3}, "Average (as human)", {}, 0},
        {false, diet_type::omnivore, {4}, "Average (as human)", {}, 0},
        {false, diet_type::omnivore, {5}, "Good; can track by scent", {oc::acute_smell_2}, 0},
        {false, diet_type::herbivore, {6}, "Good; can track by scent", {oc::acute_smell_2}, 0},
        {true, diet_type::omnivore, {1}, "Poor", {oc::poor_smell}, 0},
        {false, diet_type::carnivore, {1}, "Poor", {oc::poor_smell}, 0},
        {true, diet_type::carnivore, {1}, "Average (as human)", {}, 0},
        {true, diet_type::carnivore, {4}, "Good; can track by scent", {oc::acute_smell_2}, 0},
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
    append_other(creature, oc::venom);
    run_state run = scripted_run({
        4,     // kinesthetic 4 + 1 = 5
        5, 5,  // special kinesthetic 10
        5,     // taste 5 + 1 = 6
        6,     // smell 6
    });
    generate_kinesthetic_taste_smell(creature, run);
    EXPECT_EQ(creature.kinesthetic, "Good (as cats or monkeys)");
    EXPECT_EQ(creature.kinesthetic_2, kinesthetic_type::good);
    EXPECT_EQ(creature.dx, 10);
    EXPECT_EQ(creature.special_kines, "Metabolism Control; Power 4");
    EXPECT_EQ(creature.taste, "Good");
    EXPECT_EQ(creature.smell, "Good; can track by scent");
    EXPECT_EQ(creature.empathy, 0);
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
    EXPECT_EQ(creature.kinesthetic, "Poor");
    EXPECT_EQ(creature.kinesthetic_2, kinesthetic_type::poor);
    EXPECT_EQ(creature.dx, 9);
    EXPECT_EQ(creature.special_kines, "");
    EXPECT_EQ(creature.taste, "Poor");
    EXPECT_EQ(creature.smell,
              "Excellent; Bloodhound level; can track by scent and detect and identify very weak "
              "scents");
    EXPECT_EQ(creature.empathy, 1);
    EXPECT_EQ(others_of(creature),
              (std::vector<other_characteristic>{oc::poor_taste, oc::acute_smell_5}));
    expect_all_draws_used(run);
}
