/*
 * Tests the food-chain stage with fixed tables of cases. Each case builds a creature with only the
 * fields one step reads, gives a scripted run a fixed list of die draws, and calls that step. It
 * then checks the band chosen, the notes and personality changes added, and that every scripted
 * draw was used. The position, offspring and lifespan steps are tested one at a time. A last test
 * runs the whole stage to show that each step reads what the step before it decided.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "personality_scores.hpp"
#include "scripted.hpp"
#include "stages/food_chain.hpp"

namespace {

// One row of the position test. Diet, swimmer and size keep their defaults unless the row names
// them, so an average, non-swimming omnivore shows the bare roll: a draw of 1 gives a total of 1.
struct chain_case {
    std::string what{};
    diet_type diet = diet_type::omnivore;
    bool swimmer = false;
    size_type size = size_type::average;
    std::vector<int> draws{};  // the position roll, then the row's check rolls
    int total = 0;             // the position total (before any check roll)
    chain_posn_type chain_posn{};
    // Expected other characteristics, in the order the step appends them; empty for bands that add
    // none.
    std::vector<other_characteristic> notes{};
    // Each row builds a new creature, so the expected scores are exactly the change the step made.
    personality change{};
};

// Bands traced from the rows: 1 or less is low (stealth, suspicion +2); 2 to 3 is middle
// (suspicion +1). 4 to 5 is near top, with one two-dice check: 3 and 7 add animal empathy, while 2
// and 8 add nothing. 6 to 7 is top shared, with two checks that may raise chauvinism or empathy. 8
// or more is top solitary (empathy and suspicion -1) and draws no check dice.
TEST(FoodChain, PositionAndEffects) {
    using d = diet_type;
    using s = size_type;
    using p = chain_posn_type;
    // Modifiers traced from the rows: herbivore -1, carnivore +2, energy feeder 0; tiny and small
    // -1, big +1, huge +2, tall and short 0; swimmer +1. So the huge swimming carnivore rolling 6
    // totals 6+2+2+1 = 11, and the small herbivore rolling 1 totals 1-1-1 = -1.
    const std::vector<chain_case> cases{
        {.what = "small herbivore rolling 1",
         .diet = d::herbivore,
         .size = s::small,
         .draws = {1},
         .total = -1,
         .chain_posn = p::low,
         .notes = {oc::stealth},
         .change = {.suspicion = 2}},
        {.what = "1 is low",
         .draws = {1},
         .total = 1,
         .chain_posn = p::low,
         .notes = {oc::stealth},
         .change = {.suspicion = 2}},
        {.what = "2 is middle",
         .draws = {2},
         .total = 2,
         .chain_posn = p::middle,
         .change = {.suspicion = 1}},
        {.what = "3 is middle",
         .draws = {3},
         .total = 3,
         .chain_posn = p::middle,
         .change = {.suspicion = 1}},
        {.what = "near top, check 2", .draws = {4, 1, 1}, .total = 4, .chain_posn = p::near_top},
        {.what = "near top, check 3",
         .draws = {4, 1, 2},
         .total = 4,
         .chain_posn = p::near_top,
         .notes = {oc::animal_empathy}},
        {.what = "near top, check 7",
         .draws = {5, 3, 4},
         .total = 5,
         .chain_posn = p::near_top,
         .notes = {oc::animal_empathy}},
        {.what = "near top, check 8", .draws = {5, 4, 4}, .total = 5, .chain_posn = p::near_top},
        {.what = "top shared, checks 9 and 2",
         .draws = {6, 4, 5, 1, 1},
         .total = 6,
         .chain_posn = p::top_shared,
         .change = {.chauvinism = 1}},
        {.what = "top shared, checks 10 and 3",
         .diet = d::carnivore,
         .draws = {5, 5, 5, 1, 2},
         .total = 7,
         .chain_posn = p::top_shared,
         .change = {.empathy = 1}},
        {.what = "carnivore rolling 6",
         .diet = d::carnivore,
         .draws = {6},
         .total = 8,
         .chain_posn = p::top_solitary,
         .change = {.empathy = -1, .suspicion = -1}},
        {.what = "huge swimming carnivore rolling 6",
         .diet = d::carnivore,
         .swimmer = true,
         .size = s::huge,
         .draws = {6},
         .total = 11,
         .chain_posn = p::top_solitary,
         .change = {.empathy = -1, .suspicion = -1}},
        {.what = "small carnivore",
         .diet = d::carnivore,
         .size = s::small,
         .draws = {1},
         .total = 2,
         .chain_posn = p::middle,
         .change = {.suspicion = 1}},
        {.what = "tiny",
         .size = s::tiny,
         .draws = {2},
         .total = 1,
         .chain_posn = p::low,
         .notes = {oc::stealth},
         .change = {.suspicion = 2}},
        {.what = "herbivore",
         .diet = d::herbivore,
         .draws = {2},
         .total = 1,
         .chain_posn = p::low,
         .notes = {oc::stealth},
         .change = {.suspicion = 2}},
        {.what = "energy feeder",
         .diet = d::ergivore,
         .draws = {2},
         .total = 2,
         .chain_posn = p::middle,
         .change = {.suspicion = 1}},
        {.what = "swimmer",
         .swimmer = true,
         .draws = {3, 6, 6},
         .total = 4,
         .chain_posn = p::near_top},
        {.what = "big", .size = s::big, .draws = {3, 6, 6}, .total = 4, .chain_posn = p::near_top},
        {.what = "tall",
         .size = s::tall,
         .draws = {3},
         .total = 3,
         .chain_posn = p::middle,
         .change = {.suspicion = 1}},
        {.what = "short",
         .size = s::short_,
         .draws = {3},
         .total = 3,
         .chain_posn = p::middle,
         .change = {.suspicion = 1}},
        {.what = "huge reaches near top",
         .size = s::huge,
         .draws = {2, 6, 6},
         .total = 4,
         .chain_posn = p::near_top},
    };
    for (const auto& tc : cases) {
        // Tags any failing expectation with the row's description, since the loop runs all rows in
        // one test.
        SCOPED_TRACE(tc.what);
        creature_data_type creature;
        creature.diet = tc.diet;
        creature.swimmer = tc.swimmer;
        creature.size = tc.size;
        // The scripted run hands out the listed draws in order: the position die first, then the
        // check dice of the chosen band, e.g. {4, 1, 2} is a total of 4 and a check of 1 + 2 = 3.
        run_state run = scripted_run(tc.draws);
        select_chain_position(creature, run);
        // The expected total is the value before any check roll, so it is compared only when the
        // position die is the sole draw.
        if (tc.draws.size() == 1) {
            EXPECT_EQ(run.total, tc.total);
        }
        EXPECT_EQ(creature.chain_posn, tc.chain_posn);
        EXPECT_EQ(others_of(creature), tc.notes);
        EXPECT_EQ(personality_of(creature), tc.change);
        // Fails when the step reads fewer draws than were scripted, so each row also tests how
        // many check dice its band rolls.
        expect_all_draws_used(run);
    }
}

// Position defaults to middle and size to average, and neither adds anything to the offspring
// roll, so a row that names neither shows the bare die.
struct offspring_case {
    std::string what{};
    size_type size = size_type::average;
    chain_posn_type chain_posn = chain_posn_type::middle;
    std::vector<int> draws{};  // the offspring roll, then the row's check rolls
    int total = 0;             // the offspring total (before any check roll)
    offspring_type offspring{};
    personality change{};
};

// Bands traced from the rows: 1 or less is hordes (curiosity and egotism -2, imagination -1); 2 to
// 3 is many (each of those three -1); 4 to 5 is several (no change). 6 is few and 7 or more is
// very few. Both of these read four more two-dice checks, eight draws in all, whose results decide
// which scores rise by 1.
TEST(Offspring, BandAndPersonality) {
    using s = size_type;
    using p = chain_posn_type;
    using o = offspring_type;
    // Modifiers traced from the rows: tiny, small and low -1; huge, top shared and top solitary
    // +1; big and near top 0. So huge at top solitary rolling 6 totals 6+1+1 = 8, and tiny and low
    // rolling 1 totals 1-1-1 = -1.
    const std::vector<offspring_case> cases{
        {.what = "tiny and low rolling 1",
         .size = s::tiny,
         .chain_posn = p::low,
         .draws = {1},
         .total = -1,
         .offspring = o::hordes_very_little,
         .change = {.curiosity = -2, .egotism = -2, .imagination = -1}},
        {.what = "1 is hordes",
         .draws = {1},
         .total = 1,
         .offspring = o::hordes_very_little,
         .change = {.curiosity = -2, .egotism = -2, .imagination = -1}},
        {.what = "2 is many",
         .draws = {2},
         .total = 2,
         .offspring = o::many_low,
         .change = {.curiosity = -1, .egotism = -1, .imagination = -1}},
        {.what = "3 is many",
         .draws = {3},
         .total = 3,
         .offspring = o::many_low,
         .change = {.curiosity = -1, .egotism = -1, .imagination = -1}},
        {.what = "4 is several", .draws = {4}, .total = 4, .offspring = o::several_moderate},
        {.what = "5 is several", .draws = {5}, .total = 5, .offspring = o::several_moderate},
        {.what = "6 is few, checks 6, 5, 10, 7",
         .draws = {6, 3, 3, 2, 3, 5, 5, 3, 4},
         .total = 6,
         .offspring = o::few_much,
         .change = {.curiosity = 1, .egotism = 1, .empathy = 1}},
        {.what = "few, checks 2, 4, 11, 6",
         .draws = {6, 1, 1, 2, 2, 5, 6, 3, 3},
         .total = 6,
         .offspring = o::few_much,
         .change = {.imagination = 1}},
        {.what = "few, checks 7, 9, 3, 3",
         .draws = {6, 3, 4, 4, 5, 1, 2, 2, 1},
         .total = 6,
         .offspring = o::few_much,
         .change = {.curiosity = 1, .empathy = 1, .imagination = 1}},
        {.what = "huge at the top rolling 6, checks 10, 9, 6, 8",
         .size = s::huge,
         .chain_posn = p::top_solitary,
         .draws = {6, 5, 5, 4, 5, 3, 3, 4, 4},
         .total = 8,
         .offspring = o::very_few_very_much,
         .change =
             {.concentration = 1, .curiosity = 1, .egotism = 1, .empathy = 1, .imagination = 1}},
        {.what = "very few, checks 11, 5, 7, 9",
         .chain_posn = p::top_shared,
         .draws = {6, 5, 6, 2, 3, 3, 4, 4, 5},
         .total = 7,
         .offspring = o::very_few_very_much,
         .change = {.curiosity = 1}},
        {.what = "very few, checks 2, 6, 2, 2",
         .size = s::huge,
         .draws = {6, 1, 1, 3, 3, 1, 1, 1, 1},
         .total = 7,
         .offspring = o::very_few_very_much,
         .change = {.curiosity = 1, .egotism = 1}},
        {.what = "low",
         .chain_posn = p::low,
         .draws = {5},
         .total = 4,
         .offspring = o::several_moderate},
        {.what = "near top has no modifier",
         .chain_posn = p::near_top,
         .draws = {5},
         .total = 5,
         .offspring = o::several_moderate},
        {.what = "top shared",
         .chain_posn = p::top_shared,
         .draws = {4},
         .total = 5,
         .offspring = o::several_moderate},
        {.what = "top solitary",
         .chain_posn = p::top_solitary,
         .draws = {4},
         .total = 5,
         .offspring = o::several_moderate},
        {.what = "small",
         .size = s::small,
         .draws = {4},
         .total = 3,
         .offspring = o::many_low,
         .change = {.curiosity = -1, .egotism = -1, .imagination = -1}},
        {.what = "big has no modifier",
         .size = s::big,
         .draws = {5},
         .total = 5,
         .offspring = o::several_moderate},
        {.what = "huge",
         .size = s::huge,
         .draws = {4},
         .total = 5,
         .offspring = o::several_moderate},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.what);
        creature_data_type creature;
        creature.size = tc.size;
        // The position is set directly rather than rolled, since this step only reads it.
        creature.chain_posn = tc.chain_posn;
        run_state run = scripted_run(tc.draws);
        select_offspring(creature, run);
        // As in the position test, the total before the check rolls is compared only when no check
        // dice follow.
        if (tc.draws.size() == 1) {
            EXPECT_EQ(run.total, tc.total);
        }
        EXPECT_EQ(creature.offspring, tc.offspring);
        EXPECT_EQ(personality_of(creature), tc.change);
        expect_all_draws_used(run);
    }
}

// Lifespan is the sum of two dice plus modifiers, with no check rolls, so every row compares
// run.total.
struct lifespan_case {
    size_type size{};
    offspring_type offspring{};
    int first, second;  // the two dice
    // Expected sum of both dice plus the size and offspring modifiers.
    int total;
    lifespan_type lifespan{};
};

// Traced from the rows: a total of 2 or less is short by two levels, 3 to 4 short by one, 5 to 10
// normal, 11 to 12 extended by one, and 13 or more extended by two. Offspring adds hordes -2, many
// -1, several 0, few +1, very few +2. Size adds tiny and small -1, huge +1, big and tall 0. So
// huge with very few rolling 6 and 6 gives 12+1+2 = 15.
TEST(Lifespan, TotalAndText) {
    using s = size_type;
    using o = offspring_type;
    constexpr auto short_two = lifespan_type::short_two_levels;
    constexpr auto short_one = lifespan_type::short_one_level;
    constexpr auto normal = lifespan_type::normal;
    constexpr auto extended_one = lifespan_type::extended_one_level;
    constexpr auto extended_two = lifespan_type::extended_two_levels;
    const std::vector<lifespan_case> cases{
        {s::average, o::several_moderate, 1, 1, 2, short_two},
        {s::average, o::several_moderate, 1, 2, 3, short_one},
        {s::average, o::several_moderate, 2, 2, 4, short_one},
        {s::average, o::several_moderate, 2, 3, 5, normal},
        {s::average, o::several_moderate, 5, 5, 10, normal},
        {s::average, o::several_moderate, 5, 6, 11, extended_one},
        {s::average, o::several_moderate, 6, 6, 12, extended_one},
        {s::average, o::few_much, 6, 6, 13, extended_two},
        {s::average, o::many_low, 1, 2, 2, short_two},
        {s::average, o::hordes_very_little, 3, 3, 4, short_one},
        {s::average, o::very_few_very_much, 4, 4, 10, normal},
        {s::huge, o::very_few_very_much, 6, 6, 15, extended_two},
        {s::tiny, o::hordes_very_little, 1, 1, -1, short_two},
        {s::small, o::several_moderate, 2, 3, 4, short_one},
        {s::huge, o::several_moderate, 6, 6, 13, extended_two},
        {s::huge, o::several_moderate, 5, 5, 11, extended_one},
        {s::big, o::several_moderate, 6, 6, 12, extended_one},
        {s::tall, o::several_moderate, 1, 1, 2, short_two},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(::testing::Message() << "size " << static_cast<int>(tc.size) << ", offspring "
                                          << static_cast<int>(tc.offspring) << ", dice " << tc.first
                                          << " " << tc.second);
        creature_data_type creature;
        creature.size = tc.size;
        creature.offspring = tc.offspring;
        run_state run = scripted_run({tc.first, tc.second});
        select_lifespan(creature, run);
        EXPECT_EQ(run.total, tc.total);
        EXPECT_EQ(creature.lifespan, tc.lifespan);
        // num_other staying 0 shows the lifespan step adds no other characteristic.
        EXPECT_EQ(creature.num_other, 0);
        expect_all_draws_used(run);
    }
}

// Whole stage: the offspring roll reads the new position (low: -1) and the lifespan roll the new
// offspring (hordes: -2); earlier traits and notes are kept.
TEST(FoodChainStage, StepsReadWhatTheStepsBeforeDecided) {
    creature_data_type creature;
    creature.diet = diet_type::omnivore;
    creature.size = size_type::tall;
    // Suspicion starts at 3, and the low band's +2 gives the expected 5, showing the step adds to
    // existing scores rather than replacing them.
    creature.suspicion = 3;
    // A note set before the stage must survive; the low band's stealth is appended after it.
    append_other(creature, oc::venom);
    // Draws in order: position 1, with tall and omnivore adding nothing, so low. Then offspring 2
    // minus 1 for low = 1, so hordes. Then lifespan 6 + 6 minus 2 for hordes = 10, so normal. None
    // of these bands rolls check dice, so four draws are exactly enough.
    run_state run = scripted_run({1, 2, 6, 6});
    generate_food_chain(creature, run);
    EXPECT_EQ(creature.chain_posn, chain_posn_type::low);
    EXPECT_EQ(creature.offspring, offspring_type::hordes_very_little);
    EXPECT_EQ(creature.lifespan, lifespan_type::normal);
    EXPECT_EQ(others_of(creature), (std::vector<other_characteristic>{oc::venom, oc::stealth}));
    EXPECT_EQ(personality_of(creature),
              (personality{.curiosity = -2, .egotism = -2, .imagination = -1, .suspicion = 5}));
    expect_all_draws_used(run);
}

}  // namespace
