/*
 * Checks the dice. Seeded streams are fixed by their seed and give faces of one plus the raw
 * output modulo six. Scripted dice hand out the given faces in order and throw when they run out
 * or hold a face outside 1 to 6. Sums of two and three dice take their draws in order, d_4 redraws
 * fives and sixes, and feature dice are pinned per seed and feature name and kept apart from the
 * species stream.
 */
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <stdexcept>

#include "core/dice.hpp"

TEST(Dice, SeedZeroGivesTheCheckValue) {
    dice_type dice = seeded_dice(0);
    // The first raw output for seed 0 is pinned, so any change to the generator or its seeding
    // fails here.
    EXPECT_EQ(next_random(dice), 0xE220A8397B1DCDAFULL);
}

TEST(Dice, SameSeedSameDraws) {
    dice_type a = seeded_dice(42);
    dice_type b = seeded_dice(42);
    // A thousand paired draws are compared one by one, and ASSERT stops at the first mismatch.
    for (int i = 0; i < 1000; ++i) ASSERT_EQ(one_d(a), one_d(b));
}

TEST(Dice, FaceIsOnePlusOutputModSix) {
    dice_type raw = seeded_dice(7);
    // Two streams come from one seed: one is read raw and one through one_d, and each step checks
    // the face against 1 + raw % 6.
    dice_type dice = seeded_dice(7);
    for (int i = 0; i < 100; ++i) {
        const auto z = next_random(raw);  // outputs of 2^64 - 4 and above never occur here
        ASSERT_EQ(one_d(dice), static_cast<int>(1 + z % 6));
    }
}

// Every combination of draws once: the exact distribution of each sum.
TEST(Dice, SumsHaveTheirExactDistributions) {
    std::map<int, int> two;
    std::map<int, int> three;
    for (int a = 1; a <= 6; ++a) {
        for (int b = 1; b <= 6; ++b) {
            // A fresh script for each combination makes every sum use exactly its own faces,
            // giving 36 sums of two dice and 216 of three.
            dice_type d2 = scripted_dice({a, b});
            ++two[two_d(d2)];
            for (int c = 1; c <= 6; ++c) {
                dice_type d3 = scripted_dice({a, b, c});
                ++three[three_d(d3)];
            }
        }
    }
    EXPECT_EQ(two, (std::map<int, int>{{2, 1},
                                       {3, 2},
                                       {4, 3},
                                       {5, 4},
                                       {6, 5},
                                       {7, 6},
                                       {8, 5},
                                       {9, 4},
                                       {10, 3},
                                       {11, 2},
                                       {12, 1}}));
    // These are the ways to roll each sum from 3 to 18 with three dice; for example, 10 and 11
    // each come up 27 times in 216.
    const std::array<int, 16> ways{1, 3, 6, 10, 15, 21, 25, 27, 27, 25, 21, 15, 10, 6, 3, 1};
    for (int sum = 3; sum <= 18; ++sum) EXPECT_EQ(three[sum], ways[sum - 3]) << sum;
    // Sixteen keys means no sum outside 3 to 18 appeared.
    EXPECT_EQ(three.size(), 16u);
}

TEST(Dice, TwoDThenOneDTakeThreeDrawsInOrder) {
    dice_type dice = scripted_dice({1, 6, 3});
    // two_d takes 1 and 6 for 7, then one_d takes the 3, and no draw is left over.
    EXPECT_EQ(two_d(dice), 7);
    EXPECT_EQ(one_d(dice), 3);
    EXPECT_EQ(draws_left(dice), 0u);
}

TEST(Dice, D4RedrawsFivesAndSixes) {
    dice_type dice = scripted_dice({5, 6, 5, 4, 1});
    // The 5, 6 and 5 are each redrawn until the 4 comes, which leaves only the 1 for the next
    // call.
    EXPECT_EQ(d_4(dice), 4);
    EXPECT_EQ(draws_left(dice), 1u);
    EXPECT_EQ(d_4(dice), 1);
    for (int face = 1; face <= 4; ++face) {
        dice_type once = scripted_dice({face});
        EXPECT_EQ(d_4(once), face);
    }
}

TEST(Dice, ExhaustedScriptFailsLoudly) {
    dice_type dice = scripted_dice({3});
    EXPECT_EQ(one_d(dice), 3);
    // At the end of the script, one_d throws std::logic_error instead of repeating or making up a
    // face, and a scripted 7 is refused the same way.
    EXPECT_THROW(one_d(dice), std::logic_error);
    dice_type bad = scripted_dice({7});
    EXPECT_THROW(one_d(bad), std::logic_error);
}

// A feature's generator is pinned: a portrait or a name made from a seed must stay the same on
// every machine and in every release, and must not share the species' stream.
TEST(Dice, FeatureDiceArePinnedAndApartFromTheSpecies) {
    dice_type portrait = feature_dice(7, "portrait");
    EXPECT_EQ(next_random(portrait), 0x0FB140708CF0DA53ULL);
    dice_type species = seeded_dice(7);
    dice_type names = feature_dice(7, "names");
    dice_type portrait_again = feature_dice(7, "portrait");
    // This uses the same seed and feature as the pinned stream above, so its first draw is the
    // pinned value again.
    const std::uint64_t first = next_random(portrait_again);
    // Changing the source, the feature name or the seed each gives a different first draw.
    EXPECT_NE(first, next_random(species));
    EXPECT_NE(first, next_random(names));
    dice_type other_seed = feature_dice(8, "portrait");
    EXPECT_NE(first, next_random(other_seed));
}
