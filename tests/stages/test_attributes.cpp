#include <gtest/gtest.h>

#include <vector>

#include "scripted.hpp"
#include "stages/attributes.hpp"

namespace {

// Two draws whose sum is the given two-dice roll.
std::vector<int> two_dice(int sum) {
    const int first = sum > 7 ? 6 : sum - 1;
    return {first, sum - first};
}

}  // namespace

TEST(Attributes, FinishingRollShiftsByBand) {
    const std::vector<int> shift_by_roll{-2, -2, -1, -1, 0, 0, 0, 1, 1, 2, 2};  // rolls 2 to 12
    for (int roll = 2; roll <= 12; ++roll) {
        SCOPED_TRACE(roll);
        run_state run = scripted_run(two_dice(roll));
        run.total = 77;
        EXPECT_EQ(modified_attribute(0, run.dice), shift_by_roll[roll - 2]);
        EXPECT_EQ(run.total, 77);
        expect_all_draws_used(run);
    }
}

// Eleven rolls in a fixed order; neighbours get different shifts, so any swap shows.
TEST(Attributes, ElevenRollsInOrderAndIntelligenceUntouched) {
    creature_data_type creature;
    creature.st = 4;  // a tiny creature's strength
    creature.dx = 9;
    creature.ht = 6;
    creature.iq = 6;
    creature.chauvinism = 0;
    creature.concentration = -1;
    creature.curiosity = 2;
    creature.egotism = 0;
    creature.empathy = -3;
    creature.gregariousness = 1;
    creature.imagination = 0;
    creature.suspicion = -1;
    //                    st  dx  ht  chv con cur ego emp gre ima sus
    const std::vector<int> rolls{2, 4, 7, 10, 12, 3, 8, 11, 5, 9, 2};
    std::vector<int> draws;
    for (int roll : rolls) {
        for (int die : two_dice(roll)) draws.push_back(die);
    }
    run_state run = scripted_run(draws);
    run.total = -5;
    generate_attributes(creature, run);
    EXPECT_EQ(creature.st, 2);
    EXPECT_EQ(creature.dx, 8);
    EXPECT_EQ(creature.ht, 6);
    EXPECT_EQ(creature.chauvinism, 1);
    EXPECT_EQ(creature.concentration, 1);
    EXPECT_EQ(creature.curiosity, 0);
    EXPECT_EQ(creature.egotism, 0);
    EXPECT_EQ(creature.empathy, -1);
    EXPECT_EQ(creature.gregariousness, 0);
    EXPECT_EQ(creature.imagination, 1);
    EXPECT_EQ(creature.suspicion, -3);
    EXPECT_EQ(creature.iq, 6);
    EXPECT_EQ(run.total, -5);
    expect_all_draws_used(run);
}
