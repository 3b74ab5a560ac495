/*
 * Tests the galactic-standing stage by scripting three-dice rolls: first the social-standing roll,
 * with one extra die when it totals 3, then three special-case rolls. Helpers split each wanted
 * total into three die faces and run the stage on a default creature, so most cases state only
 * totals, and every run must use all its draws. The tests cover the standing bands and each
 * special-case band at each position, with its wealth and per-position tally. They also cover
 * later wealth replacing earlier wealth, matching entries combining at the lowest position
 * involved, and repeats being cleared in place.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "scripted.hpp"
#include "stages/galactic_standing.hpp"

namespace {

using enum special_case_type;
constexpr auto average = wealth_type::average;
constexpr auto struggling = wealth_type::struggling;
constexpr auto comfortable = wealth_type::comfortable;
constexpr auto wealthy = wealth_type::wealthy;

// Appends three die draws that sum to a three-dice total.
void add_three_d(std::vector<int>& draws, int total) {
    // Takes the largest first die that still leaves at least 1 for each of the other two. For 10
    // this gives 6, then min(6, 10-6-1) = 3, leaving 1; 3 gives 1, 1, 1 and 18 gives 6, 6, 6. So
    // any total from 3 to 18 yields faces from 1 to 6.
    const int first = std::min(6, total - 2);
    const int second = std::min(6, total - first - 1);
    draws.insert(draws.end(), {first, second, total - first - second});
}

// A standing roll of 10 (an average client race) followed by three special-case rolls.
std::vector<int> special_case_draws(const std::array<int, 3>& rolls) {
    std::vector<int> draws;
    // 10 is an average client, a band that reads no extra die, so exactly three dice come before
    // the special-case rolls.
    add_three_d(draws, 10);
    for (int roll : rolls) add_three_d(draws, roll);
    return draws;
}

// The two results the special-case tests compare: the three-entry list and the final wealth.
struct outcome {
    repeat_list<special_case_type> cases;
    wealth_type wealth;
};

outcome run_special_cases(const std::array<int, 3>& rolls) {
    run_state run = scripted_run(special_case_draws(rolls));
    creature_data_type creature;
    generate_galactic_standing(creature, run);
    expect_all_draws_used(run);
    // Checks the standing roll was read as planned, so a draw that has slipped out of place shows
    // up here rather than as a wrong special case.
    EXPECT_EQ(creature.social_standing, standing_type::average_client);
    // num_other staying 0 shows that no special-case entry adds an other characteristic.
    EXPECT_EQ(creature.num_other, 0);
    return {creature.special_cases, creature.wealth};
}

struct rolls_case {
    std::array<int, 3> rolls;
    repeat_list<special_case_type> cases;
    wealth_type wealth;
};

void check_rolls_cases(const std::vector<rolls_case>& cases) {
    for (const rolls_case& t : cases) {
        SCOPED_TRACE(testing::Message() << "special-case rolls " << t.rolls[0] << ", " << t.rolls[1]
                                        << ", " << t.rolls[2]);
        const outcome got = run_special_cases(t.rolls);
        EXPECT_EQ(got.cases, t.cases);
        EXPECT_EQ(got.wealth, t.wealth);
    }
}

}  // namespace

// Bands traced from the rows: a total of 3 reads one more die: 1 is a major race, 2 to 3 powerful
// and well known, 4 to 5 powerful in the neighbourhood, and 6 a retired race with the racial
// status note. Then 4 to 5 is notable patron, 6 average patron, 7 to 8 minor patron, 9 powerful
// client, 10 to 13 average client, 14 to 16 minor client, and 17 to 18 new, weird or botched
// client.
TEST(GalacticStanding, SocialStandingBands) {
    struct standing_case {
        std::vector<int> draws;  // the standing roll, with the one die after a 3
        standing_type standing;
        std::vector<other_characteristic> others;
    };
    const std::vector<standing_case> cases = {
        {{1, 1, 1, 1}, standing_type::major_race, {}},
        {{1, 1, 1, 2}, standing_type::powerful_and_well_known, {}},
        {{1, 1, 1, 3}, standing_type::powerful_and_well_known, {}},
        {{1, 1, 1, 4}, standing_type::powerful_in_neighbourhood, {}},
        {{1, 1, 1, 5}, standing_type::powerful_in_neighbourhood, {}},
        {{1, 1, 1, 6}, standing_type::retired_race, {oc::racial_status}},
        {{2, 1, 1}, standing_type::notable_patron, {}},
        {{1, 3, 1}, standing_type::notable_patron, {}},
        {{1, 1, 4}, standing_type::average_patron, {}},
        {{5, 1, 1}, standing_type::minor_patron, {}},
        {{3, 3, 2}, standing_type::minor_patron, {}},
        {{3, 3, 3}, standing_type::powerful_client, {}},
        {{4, 3, 3}, standing_type::average_client, {}},
        {{6, 6, 1}, standing_type::average_client, {}},
        {{6, 6, 2}, standing_type::minor_client, {}},
        {{6, 6, 4}, standing_type::minor_client, {}},
        {{6, 6, 5}, standing_type::new_weird_or_botched_client, {}},
        {{6, 6, 6}, standing_type::new_weird_or_botched_client, {}},
    };
    for (const standing_case& t : cases) {
        SCOPED_TRACE(display(standings, t.standing));
        std::vector<int> draws = t.draws;
        // Three special-case rolls of 10 fall in the band that adds nothing, so the list stays
        // empty and wealth stays average.
        for (int roll : {10, 10, 10}) add_three_d(draws, roll);
        run_state run = scripted_run(draws);
        creature_data_type creature;
        generate_galactic_standing(creature, run);
        expect_all_draws_used(run);
        EXPECT_EQ(creature.social_standing, t.standing);
        EXPECT_EQ(others_of(creature), t.others);
        EXPECT_TRUE(is_empty(creature.special_cases));
        EXPECT_EQ(creature.wealth, average);
    }
}

// Each band of the special-case roll, at each of the three positions, with the other two rolls
// giving nothing: the entry, the wealth and the tally entry that counts it.
TEST(GalacticStanding, SpecialCaseBandsAtEachPosition) {
    struct band_case {
        int roll;
        special_case_type entry;
        wealth_type wealth;
        // The run_state tally this band is counted in, or nullptr for bands that are not tallied.
        sc_type run_state::*tally;
    };
    // 8 and 13 mark the edges of the band that gives none. Only destitute, trade cartel and minor
    // transfer point change the wealth.
    const std::vector<band_case> bands = {
        {3, bad_reputation, average, &run_state::br},
        {4, bad_reputation, average, &run_state::br},
        {5, minor_institute, average, &run_state::mi},
        {6, religious_alliance, average, nullptr},
        {7, destitute, struggling, nullptr},
        {8, none, average, nullptr},
        {13, none, average, nullptr},
        {14, local_military_power, average, &run_state::lmp},
        {15, trade_cartel, comfortable, nullptr},
        {16, minor_transfer_point, comfortable, &run_state::ctp},
        {17, unusual_biochemistry, average, nullptr},
        {18, unusual_biochemistry, average, nullptr},
    };
    for (const band_case& band : bands) {
        for (int i = 1; i <= 3; ++i) {
            SCOPED_TRACE(testing::Message() << "roll " << band.roll << " at position " << i);
            std::array<int, 3> rolls = {10, 10, 10};
            // The roll under test replaces one of three neutral 10s, so the other two positions
            // add nothing.
            rolls[i - 1] = band.roll;
            run_state run = scripted_run(special_case_draws(rolls));
            creature_data_type creature;
            generate_galactic_standing(creature, run);
            expect_all_draws_used(run);

            repeat_list<special_case_type> expected_cases = empty_list<special_case_type>;
            // The other two entries keep empty_list's values, which the rolls of 10 are expected
            // to leave alone.
            expected_cases[i - 1] = band.entry;
            EXPECT_EQ(creature.special_cases, expected_cases);
            EXPECT_EQ(creature.wealth, band.wealth);
            for (sc_type run_state::*tally :
                 {&run_state::br, &run_state::ctp, &run_state::lmp, &run_state::mi}) {
                sc_type expected_tally{};
                // The matching tally holds the position number at that position's index, e.g. a 14
                // at position 2 sets index 1 of lmp to 2. A nullptr tally equals none of the four
                // listed, so untallied bands expect every tally to stay value-initialized.
                if (tally == band.tally) expected_tally[i - 1] = i;
                EXPECT_EQ(run.*tally, expected_tally);
            }
        }
    }
}

// The last roll that sets the wealth decides, unless two transfer points combine.
TEST(GalacticStanding, LaterWealthReplacesEarlier) {
    // In {16, 10, 7} a single transfer point's comfortable is replaced by the later destitute's
    // struggling; only a combined pair resists later rolls.
    check_rolls_cases({
        {{7, 15, 10}, {destitute, trade_cartel, none}, comfortable},
        {{15, 7, 10}, {trade_cartel, destitute, none}, struggling},
        {{16, 10, 7}, {minor_transfer_point, none, destitute}, struggling},
        {{7, 16, 15}, {destitute, minor_transfer_point, trade_cartel}, comfortable},
        {{15, 16, 10}, {trade_cartel, minor_transfer_point, none}, comfortable},
    });
}

TEST(GalacticStanding, CombinationsGoToTheLowestPositionInvolved) {
    // Each combination lands at the first position among the entries involved and empties the
    // others. Two 16s give wealthy even with a later destitute, as in {16, 16, 7}.
    check_rolls_cases({
        // bad reputations make a wolfling race
        {{3, 4, 10}, {wolfling_race, none, none}, average},
        {{3, 9, 4}, {wolfling_race, none, none}, average},
        {{10, 4, 3}, {none, wolfling_race, none}, average},
        {{4, 3, 4}, {wolfling_race, none, none}, average},
        // minor transfer points make a major one, and the race wealthy
        {{16, 16, 10}, {major_transfer_point, none, none}, wealthy},
        {{16, 15, 16}, {major_transfer_point, trade_cartel, none}, wealthy},
        {{7, 16, 16}, {destitute, major_transfer_point, none}, wealthy},
        {{16, 16, 7}, {major_transfer_point, none, destitute}, wealthy},
        {{16, 16, 16}, {major_transfer_point, none, none}, wealthy},
        // local military powers make a regional one, three a galaxy-wide one
        {{14, 14, 6}, {regional_military_power, none, religious_alliance}, average},
        {{14, 17, 14}, {regional_military_power, unusual_biochemistry, none}, average},
        {{6, 14, 14}, {religious_alliance, regional_military_power, none}, average},
        {{14, 14, 14}, {galactic_military_power, none, none}, average},
        // minor institute memberships make a major one, with no higher level for three
        {{5, 5, 15}, {major_institute, none, trade_cartel}, comfortable},
        {{5, 10, 5}, {major_institute, none, none}, average},
        {{10, 5, 5}, {none, major_institute, none}, average},
        {{5, 5, 5}, {major_institute, none, none}, average},
    });
}

// Repeats are emptied in place; entry 1 stays, and later entries do not move up into a gap.
TEST(GalacticStanding, RepeatsAreRemovedLeavingGaps) {
    // In {15, 15, 7} the second trade cartel is cleared, but the later destitute still sets
    // struggling.
    check_rolls_cases({
        {{6, 6, 6}, {religious_alliance, none, none}, average},
        {{17, 10, 18}, {unusual_biochemistry, none, none}, average},
        {{6, 17, 6}, {religious_alliance, unusual_biochemistry, none}, average},
        {{10, 6, 6}, {none, religious_alliance, none}, average},
        {{15, 15, 7}, {trade_cartel, none, destitute}, struggling},
        {{7, 17, 7}, {destitute, unusual_biochemistry, none}, struggling},
        // two empty entries are equal and change nothing
        {{10, 10, 6}, {none, none, religious_alliance}, average},
        {{6, 10, 17}, {religious_alliance, none, unusual_biochemistry}, average},
    });
}
