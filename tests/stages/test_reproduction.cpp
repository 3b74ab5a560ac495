#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scripted.hpp"
#include "stages/reproduction.hpp"

namespace {

const std::string sex_plays = "Sex plays an important part in species social system";
const std::string dominant = "Only dominant members of society reproduce";
const std::string subdominant =
    "Only dominant members of society reproduce, and subdominants are sterile/neuters with "
    "Egotism - 1";
const std::string one_female = "Only one female per social group is fertile";
const std::string dimorphism =
    "High sexual dimorphism; males and females are physically very different";
const std::string mindless_phase =
    "Offspring have a lengthy 'mindless' or 'animal' phase during development";
const std::string really_weird =
    "Something REALLY weird, inconvenient and possibly disgusting; may lay eggs in host "
    "creatures; mating may be fatal";
const std::string many_sexes =
    " sexes; sex education a college-level course; may be an artificial arrangement";
const std::string weak_birth = "Live birth; born very weak and defenceless";
const std::string weird_birth =
    "Weird or Disgusting (-10 point Compulsive Behaviour or Odious Personal Habit)";
const std::string individualistic_queens =
    "'Queens' are highly individualistic; the 'Queen' has Egotism +2 while all others have "
    "Egotism -1";

}  // namespace

TEST(Reproduction, SexesByRollWithTheirCheckRolls) {
    struct case_type {
        std::vector<int> draws;
        std::string genders;
        int empathy;
        int gregariousness;
        int imagination;
    };
    const std::vector<case_type> cases = {
        {{1, 1}, "Two sexes; gender changes with season or age", 1, 0, 0},
        {{1, 2}, "Two sexes", 0, 0, 0},
        {{4, 4}, "Two sexes", 0, 0, 0},
        {{4, 5}, "Hermaphroditic; one sex performs both roles; mating required", 0, 0, 0},
        {{5, 5, 1, 2}, "Hermaphroditic; self-contained", 0, -1, 0},
        {{5, 5, 3, 3}, "Hermaphroditic; self-contained", 0, -1, 0},
        {{5, 5, 1, 1}, "Hermaphroditic; self-contained", 0, 0, 0},
        {{5, 5, 3, 4}, "Hermaphroditic; self-contained", 0, 0, 0},
        {{5, 6, 1, 2}, "Three sexes", 0, 1, 0},
        {{5, 6, 3, 3}, "Three sexes", 0, 1, 0},
        {{5, 6, 1, 1}, "Three sexes", 0, 0, 0},
        {{5, 6, 6, 6}, "Three sexes", 0, 0, 0},
        // 12: the number of sexes, then the imagination check
        {{6, 6, 1, 1, 2}, "4" + many_sexes, 0, 1, 1},
        {{6, 6, 3, 4, 5}, "6" + many_sexes, 0, 1, 1},
        {{6, 6, 6, 1, 1}, "9" + many_sexes, 0, 1, 0},
        {{6, 6, 6, 5, 5}, "9" + many_sexes, 0, 1, 0},
    };
    for (const case_type& test : cases) {
        SCOPED_TRACE(test.genders + " from " + std::to_string(test.draws.size()) + " draws");
        creature_data_type creature;
        run_state run = scripted_run(test.draws);
        select_genders(creature, run);
        EXPECT_EQ(creature.genders, test.genders);
        EXPECT_EQ(creature.empathy, test.empathy);
        EXPECT_EQ(creature.gregariousness, test.gregariousness);
        EXPECT_EQ(creature.imagination, test.imagination);
        expect_all_draws_used(run);
    }
}

TEST(Reproduction, DeliveryByModifiedRollWithItsCheckRolls) {
    using enum metabolism_type;
    using enum offspring_type;
    struct case_type {
        metabolism_type metabolism;
        offspring_type offspring;
        std::vector<int> draws;
        std::string delivery;
        int empathy;
        int egotism;
    };
    const std::string pouch = "Live birth; kept in pouch for part of childhood";
    const std::string developed = "Live birth; born fairly well-developed";
    const std::string eggs = "Oviparous (lays eggs)";
    const std::string fissions = "Fissions; creature splits into two or more young";
    const std::vector<case_type> cases = {
        {warm_blooded, hordes_very_little, {1, 1, 1, 2}, weak_birth, 1, 0},
        {warm_blooded, hordes_very_little, {1, 1, 1, 1}, weak_birth, 0, 0},
        {warm_blooded, hordes_very_little, {2, 2, 5, 5}, weak_birth, 1, 0},
        {warm_blooded, hordes_very_little, {2, 2, 5, 6}, weak_birth, 0, 0},
        {warm_blooded, several_moderate, {1, 1, 2, 2}, weak_birth, 1, 0},  // reaches 0
        {warm_blooded, very_few_very_much, {2, 3, 3, 3}, weak_birth, 1, 0},
        {warm_blooded, many_low, {2, 3, 3, 3}, pouch, 1, 0},
        {hyperactive, hordes_very_little, {2, 3, 4, 5}, pouch, 1, 0},
        {hyperactive, hordes_very_little, {2, 3, 2, 3}, pouch, 0, 0},
        {hyperactive, hordes_very_little, {2, 3, 5, 5}, pouch, 0, 0},
        {warm_blooded, hordes_very_little, {3, 3}, developed, 0, 0},
        {warm_blooded, hordes_very_little, {3, 4}, developed, 0, 0},
        {cold_blooded, few_much, {3, 4}, developed, 0, 0},  // +2 and -2 cancel
        {cold_blooded,
         hordes_very_little,
         {3, 3},
         "Inconvenient (-5 Compulsion or Dependancy)",
         0,
         0},
        {warm_blooded, hordes_very_little, {4, 5, 3, 3}, eggs, 1, 0},
        {warm_blooded, hordes_very_little, {5, 5, 4, 5}, eggs, 1, 0},
        {warm_blooded, hordes_very_little, {5, 5, 2, 3}, eggs, 0, 0},
        {warm_blooded, hordes_very_little, {4, 5, 5, 5}, eggs, 0, 0},
        {warm_blooded, hordes_very_little, {5, 6}, "Buds; small creatures grow from parent", 0, 0},
        // fissions: two independent checks, -1 on 3 to 10 and -2 on 11 to 12
        {warm_blooded, hordes_very_little, {6, 6, 1, 2, 1, 1}, fissions, 0, -1},
        {warm_blooded, hordes_very_little, {6, 6, 1, 1, 5, 6}, fissions, 0, -2},
        {warm_blooded, hordes_very_little, {6, 6, 5, 5, 6, 6}, fissions, 0, -3},
        {warm_blooded, hordes_very_little, {6, 6, 5, 6, 5, 5}, fissions, 0, 0},
        {cold_blooded, very_few_very_much, {6, 6, 1, 1, 1, 1}, fissions, 0, 0},
        {cold_blooded, hordes_very_little, {5, 6}, weird_birth, 0, 0},
        {cold_blooded, hordes_very_little, {6, 6}, weird_birth, 0, 0},  // reaches 14
        {cold_blooded, many_low, {6, 6}, weird_birth, 0, 0},
    };
    for (const case_type& test : cases) {
        SCOPED_TRACE(test.delivery + ", draws from " + std::to_string(test.draws[0]) + "+" +
                     std::to_string(test.draws[1]));
        creature_data_type creature;
        creature.metabolism = test.metabolism;
        creature.offspring = test.offspring;
        run_state run = scripted_run(test.draws);
        select_delivery(creature, run);
        EXPECT_EQ(creature.delivery, test.delivery);
        EXPECT_EQ(creature.empathy, test.empathy);
        EXPECT_EQ(creature.egotism, test.egotism);
        expect_all_draws_used(run);
    }
}

// One pass at position 1: the entry and every field the pass may touch.
TEST(Reproduction, OneSpecialPassByRoll) {
    struct case_type {
        bool casted_before;
        std::vector<int> draws;
        std::string entry;
        bool goes_on;
        int gregariousness;
        int egotism;
        int chauvinism;
        bool dominant_sex;
        bool individ_queens;
    };
    const std::string castes_15 = "; only one caste can reproduce; ";
    const std::vector<case_type> cases = {
        {false, {1, 1, 1}, "", true, 0, 0, 0, false, false},
        {false, {1, 2, 2}, "", true, 0, 0, 0, false, false},
        {false, {1, 2, 3, 1, 2, 3, 4}, sex_plays, true, 1, 1, 0, false, false},
        {false, {2, 3, 3, 5, 5, 4, 5}, sex_plays, true, 1, 1, 0, false, false},
        {false, {2, 3, 3, 1, 1, 3, 3}, sex_plays, true, 0, 0, 0, false, false},
        {false, {2, 3, 3, 5, 6, 5, 5}, sex_plays, true, 0, 0, 0, false, false},
        {false, {3, 3, 3}, "", false, 0, 0, 0, false, false},
        {false, {3, 3, 4, 1, 2, 5, 5}, dominant, true, 1, 1, 0, true, false},
        {false, {3, 3, 4, 1, 1, 5, 6}, dominant, true, 0, 0, 0, true, false},
        {false, {3, 4, 4, 5, 5, 1, 2}, subdominant, true, 1, 1, 0, true, false},
        {false, {3, 4, 4, 6, 6, 1, 1}, subdominant, true, 0, 0, 0, true, false},
        {false, {4, 4, 4}, one_female, true, 0, 0, 0, false, false},
        {false, {4, 4, 5}, dimorphism, true, 0, 0, 0, false, false},
        {false,
         {4, 5, 5, 3},
         "Species has 4 genetically determined castes",
         true,
         0,
         0,
         1,
         false,
         false},
        {false,
         {4, 5, 5, 6},
         "Species has 7 genetically determined castes",
         true,
         0,
         0,
         1,
         false,
         false},
        {true, {4, 5, 5}, "", true, 0, 0, 0, false, false},
        {false,
         {5, 5, 5, 1, 3},
         "Species has 2 genetically determined castes" + castes_15 + "'Queens' are mindless",
         true,
         0,
         0,
         1,
         false,
         false},
        {false,
         {5, 5, 5, 6, 4},
         "Species has 7 genetically determined castes" + castes_15 + individualistic_queens,
         true,
         0,
         0,
         1,
         false,
         true},
        {true, {5, 5, 5}, "", true, 0, 0, 0, false, false},
        {false, {5, 5, 6, 1, 2}, mindless_phase, true, 0, 1, 0, false, false},
        {false, {5, 5, 6, 3, 4}, mindless_phase, true, 0, 1, 0, false, false},
        {false, {5, 5, 6, 1, 1}, mindless_phase, true, 0, 0, 0, false, false},
        {false, {5, 5, 6, 4, 4}, mindless_phase, true, 0, 0, 0, false, false},
        {false, {5, 6, 6}, really_weird, true, 0, 0, 0, false, false},
        {false, {6, 6, 6}, really_weird, true, 0, 0, 0, false, false},
    };
    for (const case_type& test : cases) {
        SCOPED_TRACE("roll " + std::to_string(test.draws[0] + test.draws[1] + test.draws[2]) +
                     (test.casted_before ? ", castes already made" : "") + ": " + test.entry);
        creature_data_type creature;
        creature.casted = test.casted_before;
        run_state run = scripted_run(test.draws);
        EXPECT_EQ(reproductive_special(creature, run, 1), test.goes_on);
        EXPECT_EQ(creature.reprod_spec, (composed_repeat_data_type{test.entry, "", ""}));
        EXPECT_EQ(creature.gregariousness, test.gregariousness);
        EXPECT_EQ(creature.egotism, test.egotism);
        EXPECT_EQ(creature.chauvinism, test.chauvinism);
        EXPECT_EQ(creature.dominant_sex, test.dominant_sex);
        EXPECT_EQ(creature.individ_queens, test.individ_queens);
        EXPECT_EQ(creature.casted, test.casted_before || test.chauvinism == 1);
        expect_all_draws_used(run);
    }
}

// The whole stage, with sexes and delivery settled by two plain rolls ("Two sexes", a
// well-developed live birth), so that the draws after them are the specials loop and its tidying.
TEST(Reproduction, SpecialsLoopAndTidying) {
    struct case_type {
        std::string name;
        std::vector<int> special_draws;
        composed_repeat_data_type reprod_spec;
        int gregariousness;
        int egotism;
        int empathy;
        int chauvinism;
        bool dominant_sex;
    };
    const std::string caste_3 = "Species has 3 genetically determined castes";
    const std::vector<case_type> cases = {
        {"first pass 9 ends the loop", {3, 3, 3}, {"", "", ""}, 0, 0, 0, 0, false},
        {"second pass 9 keeps the first",
         {4, 4, 4, 3, 3, 3},
         {one_female, "", ""},
         0,
         0,
         0,
         0,
         false},
        {"empty first pass", {1, 1, 1, 4, 4, 5}, {"", dimorphism, ""}, 0, 0, 0, 0, false},
        {"two entries", {5, 6, 6, 4, 4, 5}, {really_weird, dimorphism, ""}, 0, 0, 0, 0, false},
        {"first dimorphism only",
         {4, 4, 5, 4, 4, 4},
         {dimorphism, one_female, ""},
         0,
         0,
         0,
         0,
         false},
        {"double dimorphism, check 3",
         {4, 4, 5, 4, 4, 5, 1, 2},
         {dimorphism + "; only one sex is sentient", "", ""},
         0,
         0,
         -1,
         0,
         false},
        {"double dimorphism, check 6",
         {4, 4, 5, 4, 4, 5, 3, 3},
         {dimorphism + "; only one sex is sentient", "", ""},
         0,
         0,
         -1,
         0,
         false},
        {"double dimorphism, check 2",
         {4, 4, 5, 4, 4, 5, 1, 1},
         {dimorphism + "; only one sex is sentient", "", ""},
         0,
         0,
         0,
         0,
         false},
        {"double dimorphism, check 7",
         {4, 4, 5, 4, 4, 5, 3, 4},
         {dimorphism + "; only one sex is sentient", "", ""},
         0,
         0,
         0,
         0,
         false},
        {"castes twice", {4, 5, 5, 2, 4, 5, 5}, {caste_3, "", ""}, 0, 0, 0, 1, false},
        {"castes with queens, then castes",
         {5, 5, 5, 2, 1, 4, 5, 5},
         {caste_3 + "; only one caste can reproduce; 'Queens' are mindless", "", ""},
         0,
         0,
         0,
         1,
         false},
        {"dominant then subdominant",
         {3, 3, 4, 1, 2, 1, 2, 3, 4, 4, 1, 2, 1, 2},
         {dominant, subdominant, ""},
         2,
         2,
         0,
         0,
         true},
        {"dominant twice, one entry, both effects",
         {3, 3, 4, 1, 2, 1, 2, 3, 3, 4, 1, 2, 1, 2},
         {dominant, "", ""},
         2,
         2,
         0,
         0,
         true},
        {"sex plays twice",
         {1, 2, 3, 1, 2, 3, 4, 2, 3, 3, 5, 5, 4, 5},
         {sex_plays, "", ""},
         2,
         2,
         0,
         0,
         false},
        {"one female twice", {4, 4, 4, 4, 4, 4}, {one_female, "", ""}, 0, 0, 0, 0, false},
    };
    for (const case_type& test : cases) {
        SCOPED_TRACE(test.name);
        std::vector<int> draws = {1, 2, 3, 3};
        draws.insert(draws.end(), test.special_draws.begin(), test.special_draws.end());
        creature_data_type creature;
        creature.metabolism = metabolism_type::warm_blooded;
        run_state run = scripted_run(draws);
        generate_reproduction(creature, run);
        EXPECT_EQ(creature.genders, "Two sexes");
        EXPECT_EQ(creature.delivery, "Live birth; born fairly well-developed");
        EXPECT_EQ(creature.reprod_spec, test.reprod_spec);
        EXPECT_EQ(creature.gregariousness, test.gregariousness);
        EXPECT_EQ(creature.egotism, test.egotism);
        EXPECT_EQ(creature.empathy, test.empathy);
        EXPECT_EQ(creature.chauvinism, test.chauvinism);
        EXPECT_EQ(creature.dominant_sex, test.dominant_sex);
        expect_all_draws_used(run);
    }
}

// Every step with check rolls at once: the steps run in order and each takes its own draws.
TEST(Reproduction, StepsDrawInOrder) {
    creature_data_type creature;  // cold-blooded, hordes of offspring
    run_state run = scripted_run({
        6, 6, 2, 3, 4,     // sexes 12: 5 sexes, imagination check 7
        5, 5, 1, 2, 6, 5,  // delivery 10 + 2 = 12, fissions: egotism checks 3 and 11
        5, 5, 5, 3, 5,     // pass 1, 15: 4 castes, individualistic queens
        4, 5, 5,           // pass 2, 14: castes already made
    });
    generate_reproduction(creature, run);
    EXPECT_EQ(creature.genders, "5" + many_sexes);
    EXPECT_EQ(creature.delivery, "Fissions; creature splits into two or more young");
    EXPECT_EQ(creature.reprod_spec,
              (composed_repeat_data_type{
                  "Species has 4 genetically determined castes; only one caste can "
                  "reproduce; " +
                      individualistic_queens,
                  "", ""}));
    EXPECT_EQ(creature.gregariousness, 1);
    EXPECT_EQ(creature.imagination, 1);
    EXPECT_EQ(creature.egotism, -3);
    EXPECT_EQ(creature.chauvinism, 1);
    EXPECT_TRUE(creature.individ_queens);
    EXPECT_TRUE(creature.casted);
    EXPECT_FALSE(creature.dominant_sex);
    EXPECT_EQ(creature.num_other, 0);
    expect_all_draws_used(run);
}
