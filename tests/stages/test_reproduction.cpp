/*
 * Tests the reproduction stage with scripted dice. select_genders, select_delivery and a single
 * reproductive_special pass are each tested against tables of draws. generate_reproduction is then
 * tested running them in order with the specials loop. Results land in genders, delivery,
 * reprod_spec and castes, and most steps may shift personality scores through follow-up checks.
 * Each case therefore lists its exact draws and asserts the scores, with nothing left over. The
 * loop's tidying keeps one slot for a repeated feature and makes castes only once. The last test
 * checks display texts for combined values.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scripted.hpp"
#include "stages/reproduction.hpp"

TEST(Reproduction, SexesByRollWithTheirCheckRolls) {
    using enum sexes_kind;
    struct case_type {
        std::vector<int> draws;
        sexes_type genders;
        int empathy;
        int gregariousness;
        int imagination;
    };
    // Two dice pick the sexes: 2 two that change (empathy +1), 3 to 8 two, 9 hermaphrodites that
    // mate, 10 self-contained, 11 three, 12 many. At 10 and 11, a two-dice check of 3 or 6 moves
    // gregariousness by -1 or +1, while 2, 7 and 12 do not. At 12 gregariousness always rises by
    // one. One die plus 3 gives the count (1 makes 4, 6 makes 9), and an imagination check of 3 or
    // 9 adds 1, while 2 or 10 adds nothing.
    const std::vector<case_type> cases = {
        {{1, 1}, {two_changing}, 1, 0, 0},
        {{1, 2}, {two}, 0, 0, 0},
        {{4, 4}, {two}, 0, 0, 0},
        {{4, 5}, {hermaphroditic_mating}, 0, 0, 0},
        {{5, 5, 1, 2}, {hermaphroditic_self_contained}, 0, -1, 0},
        {{5, 5, 3, 3}, {hermaphroditic_self_contained}, 0, -1, 0},
        {{5, 5, 1, 1}, {hermaphroditic_self_contained}, 0, 0, 0},
        {{5, 5, 3, 4}, {hermaphroditic_self_contained}, 0, 0, 0},
        {{5, 6, 1, 2}, {three}, 0, 1, 0},
        {{5, 6, 3, 3}, {three}, 0, 1, 0},
        {{5, 6, 1, 1}, {three}, 0, 0, 0},
        {{5, 6, 6, 6}, {three}, 0, 0, 0},
        // 12: the number of sexes, then the imagination check
        {{6, 6, 1, 1, 2}, {many, 4}, 0, 1, 1},
        {{6, 6, 3, 4, 5}, {many, 6}, 0, 1, 1},
        {{6, 6, 6, 1, 1}, {many, 9}, 0, 1, 0},
        {{6, 6, 6, 5, 5}, {many, 9}, 0, 1, 0},
    };
    for (const case_type& test : cases) {
        SCOPED_TRACE(std::string(display(test.genders)) + " from " +
                     std::to_string(test.draws.size()) + " draws");
        creature_data_type creature;
        run_state run = scripted_run(test.draws);
        // The creature is default-built, so each expected score is exactly what this step's checks
        // added.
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
    using enum delivery_type;
    // metabolism and offspring supply the roll's modifiers. empathy and egotism are the scores
    // expected after any check rolls, from a default start.
    struct case_type {
        metabolism_type metabolism;
        offspring_type offspring;
        std::vector<int> draws;
        delivery_type delivery;
        int empathy;
        int egotism;
    };
    // Cold-blooded adds 2, and several_moderate, few_much and very_few_very_much subtract 2: 1+1-2
    // reaches 0, cold 3+3+2 = 8 is inconvenient, and cold very_few 6+6+2-2 stays 12 for fissions.
    // Weak live birth follows with an empathy check, +1 on 3 to 10. The egg and pouch checks count
    // 9 but not 5 or 10. A fissions trace: a first check of 3 and a second of 2 give -1, while 11
    // then 10 give nothing.
    const std::vector<case_type> cases = {
        {warm_blooded, hordes_very_little, {1, 1, 1, 2}, live_birth_weak, 1, 0},
        {warm_blooded, hordes_very_little, {1, 1, 1, 1}, live_birth_weak, 0, 0},
        {warm_blooded, hordes_very_little, {2, 2, 5, 5}, live_birth_weak, 1, 0},
        {warm_blooded, hordes_very_little, {2, 2, 5, 6}, live_birth_weak, 0, 0},
        {warm_blooded, several_moderate, {1, 1, 2, 2}, live_birth_weak, 1, 0},  // reaches 0
        {warm_blooded, very_few_very_much, {2, 3, 3, 3}, live_birth_weak, 1, 0},
        {warm_blooded, many_low, {2, 3, 3, 3}, live_birth_pouch, 1, 0},
        {hyperactive, hordes_very_little, {2, 3, 4, 5}, live_birth_pouch, 1, 0},
        {hyperactive, hordes_very_little, {2, 3, 2, 3}, live_birth_pouch, 0, 0},
        {hyperactive, hordes_very_little, {2, 3, 5, 5}, live_birth_pouch, 0, 0},
        {warm_blooded, hordes_very_little, {3, 3}, live_birth_developed, 0, 0},
        {warm_blooded, hordes_very_little, {3, 4}, live_birth_developed, 0, 0},
        {cold_blooded, few_much, {3, 4}, live_birth_developed, 0, 0},  // +2 and -2 cancel
        {cold_blooded, hordes_very_little, {3, 3}, inconvenient, 0, 0},
        {warm_blooded, hordes_very_little, {4, 5, 3, 3}, oviparous, 1, 0},
        {warm_blooded, hordes_very_little, {5, 5, 4, 5}, oviparous, 1, 0},
        {warm_blooded, hordes_very_little, {5, 5, 2, 3}, oviparous, 0, 0},
        {warm_blooded, hordes_very_little, {4, 5, 5, 5}, oviparous, 0, 0},
        {warm_blooded, hordes_very_little, {5, 6}, buds, 0, 0},
        // fissions: two independent checks, -1 on 3 to 10 and -2 on 11 to 12
        {warm_blooded, hordes_very_little, {6, 6, 1, 2, 1, 1}, fissions, 0, -1},
        {warm_blooded, hordes_very_little, {6, 6, 1, 1, 5, 6}, fissions, 0, -2},
        {warm_blooded, hordes_very_little, {6, 6, 5, 5, 6, 6}, fissions, 0, -3},
        {warm_blooded, hordes_very_little, {6, 6, 5, 6, 5, 5}, fissions, 0, 0},
        {cold_blooded, very_few_very_much, {6, 6, 1, 1, 1, 1}, fissions, 0, 0},
        {cold_blooded, hordes_very_little, {5, 6}, weird, 0, 0},
        {cold_blooded, hordes_very_little, {6, 6}, weird, 0, 0},  // reaches 14
        {cold_blooded, many_low, {6, 6}, weird, 0, 0},
    };
    for (const case_type& test : cases) {
        SCOPED_TRACE(std::string(display(deliveries, test.delivery)) + ", draws from " +
                     std::to_string(test.draws[0]) + "+" + std::to_string(test.draws[1]));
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
    using enum special_feature;
    constexpr auto mindless = queens_type::mindless;
    constexpr auto individualistic = queens_type::individualistic;
    // goes_on is what reproductive_special returns. The other fields are the expected creature
    // state after the pass, starting from castes_before.
    struct case_type {
        castes_type castes_before;
        std::vector<int> draws;
        special_feature entry;
        bool goes_on;
        int gregariousness;
        int egotism;
        int chauvinism;
        bool dominant_sex;
        castes_type castes;
    };
    // A creature that already has three castes with mindless queens, used to show that a later
    // castes roll changes nothing.
    const castes_type made{3, mindless};
    // Three dice pick the entry: 3 and 5 nothing, 6 and 8 sex important, 9 nothing, 10 dominant
    // reproduce, 11 with subdominants sterile, 12 one fertile female, 13 dimorphism, 14 castes, 15
    // castes with queens, 16 a mindless phase, 17 and 18 really weird. Castes add chauvinism and
    // take one die plus 1 for the count, so 3 makes 4. At 15, a second die picks the queens: 3
    // mindless, 4 individualistic.
    const std::vector<case_type> cases = {
        {{}, {1, 1, 1}, none, true, 0, 0, 0, false, {}},
        {{}, {1, 2, 2}, none, true, 0, 0, 0, false, {}},
        {{}, {1, 2, 3, 1, 2, 3, 4}, sex_important, true, 1, 1, 0, false, {}},
        {{}, {2, 3, 3, 5, 5, 4, 5}, sex_important, true, 1, 1, 0, false, {}},
        {{}, {2, 3, 3, 1, 1, 3, 3}, sex_important, true, 0, 0, 0, false, {}},
        {{}, {2, 3, 3, 5, 6, 5, 5}, sex_important, true, 0, 0, 0, false, {}},
        {{}, {3, 3, 3}, none, false, 0, 0, 0, false, {}},
        {{}, {3, 3, 4, 1, 2, 5, 5}, dominant_reproduce, true, 1, 1, 0, true, {}},
        {{}, {3, 3, 4, 1, 1, 5, 6}, dominant_reproduce, true, 0, 0, 0, true, {}},
        {{},
         {3, 4, 4, 5, 5, 1, 2},
         dominant_reproduce_subdominants_sterile,
         true,
         1,
         1,
         0,
         true,
         {}},
        {{},
         {3, 4, 4, 6, 6, 1, 1},
         dominant_reproduce_subdominants_sterile,
         true,
         0,
         0,
         0,
         true,
         {}},
        {{}, {4, 4, 4}, one_fertile_female, true, 0, 0, 0, false, {}},
        {{}, {4, 4, 5}, dimorphism, true, 0, 0, 0, false, {}},
        {{}, {4, 5, 5, 3}, castes, true, 0, 0, 1, false, {4, queens_type::none}},
        {{}, {4, 5, 5, 6}, castes, true, 0, 0, 1, false, {7, queens_type::none}},
        {made, {4, 5, 5}, none, true, 0, 0, 0, false, made},
        {{}, {5, 5, 5, 1, 3}, castes, true, 0, 0, 1, false, {2, mindless}},
        {{}, {5, 5, 5, 6, 4}, castes, true, 0, 0, 1, false, {7, individualistic}},
        {made, {5, 5, 5}, none, true, 0, 0, 0, false, made},
        {{}, {5, 5, 6, 1, 2}, mindless_phase, true, 0, 1, 0, false, {}},
        {{}, {5, 5, 6, 3, 4}, mindless_phase, true, 0, 1, 0, false, {}},
        {{}, {5, 5, 6, 1, 1}, mindless_phase, true, 0, 0, 0, false, {}},
        {{}, {5, 5, 6, 4, 4}, mindless_phase, true, 0, 0, 0, false, {}},
        {{}, {5, 6, 6}, really_weird, true, 0, 0, 0, false, {}},
        {{}, {6, 6, 6}, really_weird, true, 0, 0, 0, false, {}},
    };
    for (const case_type& test : cases) {
        SCOPED_TRACE("roll " + std::to_string(test.draws[0] + test.draws[1] + test.draws[2]) +
                     (test.castes_before.count > 0 ? ", castes already made" : "") + ": " +
                     std::string(display(test.entry, test.castes)));
        creature_data_type creature;
        creature.castes = test.castes_before;
        run_state run = scripted_run(test.draws);
        // Only the 9 returns false, which the loop below treats as its end; every other case here
        // returns true.
        EXPECT_EQ(reproductive_special(creature, run, 1), test.goes_on);
        // Position 1 is the only slot written; the other two stay none.
        EXPECT_EQ(creature.reprod_spec, (repeat_list<special_feature>{test.entry, none, none}));
        EXPECT_EQ(creature.gregariousness, test.gregariousness);
        EXPECT_EQ(creature.egotism, test.egotism);
        EXPECT_EQ(creature.chauvinism, test.chauvinism);
        EXPECT_EQ(creature.dominant_sex, test.dominant_sex);
        EXPECT_EQ(creature.castes, test.castes);
        expect_all_draws_used(run);
    }
}

// The whole stage, with sexes and delivery settled by two plain rolls (two sexes, a
// well-developed live birth), so that the draws after them are the specials loop and its tidying.
TEST(Reproduction, SpecialsLoopAndTidying) {
    using enum special_feature;
    // special_draws follow the fixed prefix. reprod_spec is the whole three-slot list after
    // tidying.
    struct case_type {
        std::string name;
        std::vector<int> special_draws;
        repeat_list<special_feature> reprod_spec;
        int gregariousness;
        int egotism;
        int empathy;
        int chauvinism;
        bool dominant_sex;
        castes_type castes{};
    };
    // Without a 9, these cases take a second pass and never a third. An empty first pass keeps its
    // slot as none, so the next entry lands in position 2. A repeated entry is kept once but both
    // passes' checks apply, giving 2 and 2 for twin dominant rolls. A second dimorphism becomes
    // dimorphism_one_sex_sentient in the first slot, with an empathy check of -1 on 3 or 6 but not
    // on 2 or 7.
    const std::vector<case_type> cases = {
        {"first pass 9 ends the loop", {3, 3, 3}, {none, none, none}, 0, 0, 0, 0, false},
        {"second pass 9 keeps the first",
         {4, 4, 4, 3, 3, 3},
         {one_fertile_female, none, none},
         0,
         0,
         0,
         0,
         false},
        {"empty first pass", {1, 1, 1, 4, 4, 5}, {none, dimorphism, none}, 0, 0, 0, 0, false},
        {"two entries", {5, 6, 6, 4, 4, 5}, {really_weird, dimorphism, none}, 0, 0, 0, 0, false},
        {"first dimorphism only",
         {4, 4, 5, 4, 4, 4},
         {dimorphism, one_fertile_female, none},
         0,
         0,
         0,
         0,
         false},
        {"double dimorphism, check 3",
         {4, 4, 5, 4, 4, 5, 1, 2},
         {dimorphism_one_sex_sentient, none, none},
         0,
         0,
         -1,
         0,
         false},
        {"double dimorphism, check 6",
         {4, 4, 5, 4, 4, 5, 3, 3},
         {dimorphism_one_sex_sentient, none, none},
         0,
         0,
         -1,
         0,
         false},
        {"double dimorphism, check 2",
         {4, 4, 5, 4, 4, 5, 1, 1},
         {dimorphism_one_sex_sentient, none, none},
         0,
         0,
         0,
         0,
         false},
        {"double dimorphism, check 7",
         {4, 4, 5, 4, 4, 5, 3, 4},
         {dimorphism_one_sex_sentient, none, none},
         0,
         0,
         0,
         0,
         false},
        {"castes twice",
         {4, 5, 5, 2, 4, 5, 5},
         {castes, none, none},
         0,
         0,
         0,
         1,
         false,
         {3, queens_type::none}},
        {"castes with queens, then castes",
         {5, 5, 5, 2, 1, 4, 5, 5},
         {castes, none, none},
         0,
         0,
         0,
         1,
         false,
         {3, queens_type::mindless}},
        {"dominant then subdominant",
         {3, 3, 4, 1, 2, 1, 2, 3, 4, 4, 1, 2, 1, 2},
         {dominant_reproduce, dominant_reproduce_subdominants_sterile, none},
         2,
         2,
         0,
         0,
         true},
        {"dominant twice, one entry, both effects",
         {3, 3, 4, 1, 2, 1, 2, 3, 3, 4, 1, 2, 1, 2},
         {dominant_reproduce, none, none},
         2,
         2,
         0,
         0,
         true},
        {"sex plays twice",
         {1, 2, 3, 1, 2, 3, 4, 2, 3, 3, 5, 5, 4, 5},
         {sex_important, none, none},
         2,
         2,
         0,
         0,
         false},
        {"one female twice",
         {4, 4, 4, 4, 4, 4},
         {one_fertile_female, none, none},
         0,
         0,
         0,
         0,
         false},
    };
    for (const case_type& test : cases) {
        SCOPED_TRACE(test.name);
        // 1+2 gives two sexes and 3+3 a developed live birth, which takes no check, so every later
        // draw belongs to the specials.
        std::vector<int> draws = {1, 2, 3, 3};
        draws.insert(draws.end(), test.special_draws.begin(), test.special_draws.end());
        creature_data_type creature;
        // Warm-blooded keeps 3+3 at 6; the default cold-blooded would add 2 and reach 8, an
        // inconvenient delivery.
        creature.metabolism = metabolism_type::warm_blooded;
        run_state run = scripted_run(draws);
        generate_reproduction(creature, run);
        EXPECT_EQ(creature.genders, sexes_type{sexes_kind::two});
        EXPECT_EQ(creature.delivery, delivery_type::live_birth_developed);
        EXPECT_EQ(creature.reprod_spec, test.reprod_spec);
        EXPECT_EQ(creature.castes, test.castes);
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
    EXPECT_EQ(creature.genders, (sexes_type{sexes_kind::many, 5}));
    EXPECT_EQ(creature.delivery, delivery_type::fissions);
    EXPECT_EQ(creature.reprod_spec,
              (repeat_list<special_feature>{special_feature::castes, special_feature::none,
                                            special_feature::none}));
    EXPECT_EQ(creature.castes, (castes_type{4, queens_type::individualistic}));
    // Gregariousness 1 comes from having many sexes, imagination 1 from the check of 7, egotism -3
    // from the fissions checks and chauvinism 1 from the single castes entry. The second pass adds
    // nothing because castes already exist.
    EXPECT_EQ(creature.gregariousness, 1);
    EXPECT_EQ(creature.imagination, 1);
    EXPECT_EQ(creature.egotism, -3);
    EXPECT_EQ(creature.chauvinism, 1);
    EXPECT_FALSE(creature.dominant_sex);
    EXPECT_EQ(creature.num_other, 0);
    expect_all_draws_used(run);
}

// The texts of the combined values, made when compiling from their pieces.
TEST(Reproduction, CombinedValuesShowTheirNumbersAndQueens) {
    // The count appears inside the sentence. The two-caste text with queens_type::none has no
    // clause about which caste reproduces or about queens.
    EXPECT_EQ(display(sexes_type{sexes_kind::many, 7}),
              "7 sexes; sex education a college-level course; may be an artificial arrangement");
    EXPECT_EQ(display(sexes_type{sexes_kind::three}), "Three sexes");
    EXPECT_EQ(display(castes_type{2, queens_type::none}),
              "Species has 2 genetically determined castes");
    EXPECT_EQ(display(castes_type{7, queens_type::mindless}),
              "Species has 7 genetically determined castes; only one caste can reproduce; "
              "'Queens' are mindless");
    EXPECT_EQ(display(special_feature::castes, castes_type{4, queens_type::individualistic}),
              "Species has 4 genetically determined castes; only one caste can reproduce; "
              "'Queens' are highly individualistic; the 'Queen' has Egotism +2 while all others "
              "have Egotism -1");
    // The empty castes_type passed here plays no part in the dimorphism text.
    EXPECT_EQ(display(special_feature::dimorphism_one_sex_sentient, castes_type{}),
              "High sexual dimorphism; males and females are physically very different; only one "
              "sex is sentient");
}
