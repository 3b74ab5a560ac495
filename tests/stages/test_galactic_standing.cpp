#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "scripted.hpp"
#include "stages/galactic_standing.hpp"

namespace {

const std::string bad = "Bad Reputation";
const std::string minor_institute =
    "Influential in Minor Insititute; can take as Patron for half cost";
const std::string alliance = "Member of Major Religious Alliance; can take as Patron for half cost";
const std::string destitute = "Race is Destitue or Suffering from Fines";
const std::string local_power = "Race is a local military power";
const std::string cartel = "Race runs a trade cartel; can take as Patron for half cost";
const std::string minor_point = "Race controls a minor transfer point";
const std::string biochemistry = "Unusual biochemistry; race can only live on certain rare worlds";
const std::string wolfling = "Race is a Wolfling Race!";
const std::string major_point = "Race controls a major transfer point";
const std::string regional_power = "Race is a Regional military power";
const std::string galaxy_power = "Race is a Galaxy-wide military power";
const std::string major_institute =
    "Influential in Major Insititute; can take as Patron for half cost";

const std::string struggling = "Racial Wealth: Struggling";
const std::string comfortable = "Racial Wealth: Comfortable";
const std::string wealthy = "Racial Wealth: Wealthy";

// Appends three die draws that sum to a three-dice total.
void add_three_d(std::vector<int>& draws, int total) {
    const int first = std::min(6, total - 2);
    const int second = std::min(6, total - first - 1);
    draws.insert(draws.end(), {first, second, total - first - second});
}

// A standing roll of 10 (an average client race) followed by three special-case rolls.
std::vector<int> special_case_draws(const std::array<int, 3>& rolls) {
    std::vector<int> draws;
    add_three_d(draws, 10);
    for (int roll : rolls) add_three_d(draws, roll);
    return draws;
}

struct outcome {
    repeat_data_type cases;
    std::string_view wealth;
};

outcome run_special_cases(const std::array<int, 3>& rolls) {
    run_state run = scripted_run(special_case_draws(rolls));
    creature_data_type creature;
    generate_galactic_standing(creature, run);
    expect_all_draws_used(run);
    EXPECT_EQ(creature.social_standing, "Average Client Race");
    EXPECT_EQ(creature.num_other, 0);
    return {creature.special_cases, creature.wealth};
}

struct rolls_case {
    std::array<int, 3> rolls;
    repeat_data_type cases;
    std::string wealth;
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

TEST(GalacticStanding, SocialStandingBands) {
    struct standing_case {
        std::vector<int> draws;  // the standing roll, with the one die after a 3
        std::string standing;
        std::vector<other_characteristic> others;
    };
    const std::vector<standing_case> cases = {
        {{1, 1, 1, 1}, "Major Race (Tandu, Soro or Lesh level)", {}},
        {{1, 1, 1, 2}, "Powerful and well-known species", {}},
        {{1, 1, 1, 3}, "Powerful and well-known species", {}},
        {{1, 1, 1, 4}, "Species powerful in its neighbourhood", {}},
        {{1, 1, 1, 5}, "Species powerful in its neighbourhood", {}},
        {{1, 1, 1, 6}, "Retired Race", {oc::racial_status}},
        {{2, 1, 1}, "Notable Patron Race", {}},
        {{1, 3, 1}, "Notable Patron Race", {}},
        {{1, 1, 4}, "Average Patron Race", {}},
        {{5, 1, 1}, "Minor Patron Race", {}},
        {{3, 3, 2}, "Minor Patron Race", {}},
        {{3, 3, 3}, "Powerful Client Race", {}},
        {{4, 3, 3}, "Average Client Race", {}},
        {{6, 6, 1}, "Average Client Race", {}},
        {{6, 6, 2}, "Minor Client Race", {}},
        {{6, 6, 4}, "Minor Client Race", {}},
        {{6, 6, 5}, "New, Weird or Botched Client Race", {}},
        {{6, 6, 6}, "New, Weird or Botched Client Race", {}},
    };
    for (const standing_case& t : cases) {
        SCOPED_TRACE(t.standing);
        std::vector<int> draws = t.draws;
        for (int roll : {10, 10, 10}) add_three_d(draws, roll);
        run_state run = scripted_run(draws);
        creature_data_type creature;
        generate_galactic_standing(creature, run);
        expect_all_draws_used(run);
        EXPECT_EQ(creature.social_standing, t.standing);
        EXPECT_EQ(others_of(creature), t.others);
        EXPECT_TRUE(is_empty(creature.special_cases));
        EXPECT_EQ(creature.wealth, "");
    }
}

// Each band of the special-case roll, at each of the three positions, with the other two rolls
// giving nothing: the entry, the wealth and the tally entry that counts it.
TEST(GalacticStanding, SpecialCaseBandsAtEachPosition) {
    struct band_case {
        int roll;
        std::string text;
        std::string wealth;
        sc_type run_state::*tally;
    };
    const std::vector<band_case> bands = {
        {3, bad, "", &run_state::br},
        {4, bad, "", &run_state::br},
        {5, minor_institute, "", &run_state::mi},
        {6, alliance, "", nullptr},
        {7, destitute, struggling, nullptr},
        {8, "", "", nullptr},
        {13, "", "", nullptr},
        {14, local_power, "", &run_state::lmp},
        {15, cartel, comfortable, nullptr},
        {16, minor_point, comfortable, &run_state::ctp},
        {17, biochemistry, "", nullptr},
        {18, biochemistry, "", nullptr},
    };
    for (const band_case& band : bands) {
        for (int i = 1; i <= 3; ++i) {
            SCOPED_TRACE(testing::Message() << "roll " << band.roll << " at position " << i);
            std::array<int, 3> rolls = {10, 10, 10};
            rolls[i - 1] = band.roll;
            run_state run = scripted_run(special_case_draws(rolls));
            creature_data_type creature;
            generate_galactic_standing(creature, run);
            expect_all_draws_used(run);

            repeat_data_type expected_cases;
            expected_cases[i - 1] = band.text;
            EXPECT_EQ(creature.special_cases, expected_cases);
            EXPECT_EQ(creature.wealth, band.wealth);
            for (sc_type run_state::*tally :
                 {&run_state::br, &run_state::ctp, &run_state::lmp, &run_state::mi}) {
                sc_type expected_tally{};
                if (tally == band.tally) expected_tally[i - 1] = i;
                EXPECT_EQ(run.*tally, expected_tally);
            }
        }
    }
}

// The last roll that sets the wealth decides, unless two transfer points combine.
TEST(GalacticStanding, LaterWealthReplacesEarlier) {
    check_rolls_cases({
        {{7, 15, 10}, {destitute, cartel, ""}, comfortable},
        {{15, 7, 10}, {cartel, destitute, ""}, struggling},
        {{16, 10, 7}, {minor_point, "", destitute}, struggling},
        {{7, 16, 15}, {destitute, minor_point, cartel}, comfortable},
        {{15, 16, 10}, {cartel, minor_point, ""}, comfortable},
    });
}

TEST(GalacticStanding, CombinationsGoToTheLowestPositionInvolved) {
    check_rolls_cases({
        // bad reputations make a wolfling race
        {{3, 4, 10}, {wolfling, "", ""}, ""},
        {{3, 9, 4}, {wolfling, "", ""}, ""},
        {{10, 4, 3}, {"", wolfling, ""}, ""},
        {{4, 3, 4}, {wolfling, "", ""}, ""},
        // minor transfer points make a major one, and the race wealthy
        {{16, 16, 10}, {major_point, "", ""}, wealthy},
        {{16, 15, 16}, {major_point, cartel, ""}, wealthy},
        {{7, 16, 16}, {destitute, major_point, ""}, wealthy},
        {{16, 16, 7}, {major_point, "", destitute}, wealthy},
        {{16, 16, 16}, {major_point, "", ""}, wealthy},
        // local military powers make a regional one, three a galaxy-wide one
        {{14, 14, 6}, {regional_power, "", alliance}, ""},
        {{14, 17, 14}, {regional_power, biochemistry, ""}, ""},
        {{6, 14, 14}, {alliance, regional_power, ""}, ""},
        {{14, 14, 14}, {galaxy_power, "", ""}, ""},
        // minor institute memberships make a major one, with no higher level for three
        {{5, 5, 15}, {major_institute, "", cartel}, comfortable},
        {{5, 10, 5}, {major_institute, "", ""}, ""},
        {{10, 5, 5}, {"", major_institute, ""}, ""},
        {{5, 5, 5}, {major_institute, "", ""}, ""},
    });
}

// Repeats are emptied in place; entry 1 stays, and later entries do not move up into a gap.
TEST(GalacticStanding, RepeatsAreRemovedLeavingGaps) {
    check_rolls_cases({
        {{6, 6, 6}, {alliance, "", ""}, ""},
        {{17, 10, 18}, {biochemistry, "", ""}, ""},
        {{6, 17, 6}, {alliance, biochemistry, ""}, ""},
        {{10, 6, 6}, {"", alliance, ""}, ""},
        {{15, 15, 7}, {cartel, "", destitute}, struggling},
        {{7, 17, 7}, {destitute, biochemistry, ""}, struggling},
        // two empty entries are equal and change nothing
        {{10, 10, 6}, {"", "", alliance}, ""},
        {{6, 10, 17}, {alliance, "", biochemistry}, ""},
    });
}
