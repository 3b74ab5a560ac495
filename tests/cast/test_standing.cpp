#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cast/standing.hpp"
#include "report/value_sets.hpp"

namespace {

creature_data_type species_with(std::string_view standing, const repeat_data_type& cases) {
    creature_data_type creature;
    creature.social_standing = standing;
    creature.special_cases = cases;
    return creature;
}

struct case_reading {
    std::string_view special_case;
    std::string_view distrusted_as = {};
    std::string_view military = {};
    std::string_view trade = {};
    bool religious_alliance = false;
};

}  // namespace

// Every special case the tables give, and what it makes a species to its neighbours: a text
// that drifted from the tables' would bind no species to another.
TEST(Standing, EverySpecialCaseReadsAsTheBondItIs) {
    const std::vector<case_reading> readings{
        {"Bad Reputation", "has a Bad Reputation"},
        {"Influential in Minor Insititute; can take as Patron for half cost"},
        {"Member of Major Religious Alliance; can take as Patron for half cost", {}, {}, {}, true},
        {"Race is Destitue or Suffering from Fines"},
        {"Race is a local military power", {}, "is a local military power"},
        {"Race runs a trade cartel; can take as Patron for half cost",
         {},
         {},
         "runs a trade cartel"},
        {"Race controls a minor transfer point", {}, {}, "controls a minor transfer point"},
        {"Unusual biochemistry; race can only live on certain rare worlds"},
        {"Race is a Wolfling Race!", "is a Wolfling Race"},
        {"Race controls a major transfer point", {}, {}, "controls a major transfer point"},
        {"Race is a Regional military power", {}, "is a Regional military power"},
        {"Race is a Galaxy-wide military power", {}, "is a Galaxy-wide military power"},
        {"Influential in Major Insititute; can take as Patron for half cost"},
    };
    ASSERT_EQ(readings.size(), value_sets::special_cases_values.size());
    for (std::size_t k = 0; k < readings.size(); ++k) {
        const case_reading& expected = readings[k];
        SCOPED_TRACE(expected.special_case);
        EXPECT_EQ(value_sets::special_cases_values[k], expected.special_case);
        const galactic_place place =
            place_of(species_with("Minor Patron Race", {expected.special_case, "", ""}));
        EXPECT_EQ(place.distrusted_as, expected.distrusted_as);
        EXPECT_EQ(place.military, expected.military);
        EXPECT_EQ(place.trade, expected.trade);
        EXPECT_EQ(place.religious_alliance, expected.religious_alliance);
    }
}

TEST(Standing, RanksRunFromTheMajorRacesToTheNewestClients) {
    const auto& standings = value_sets::galactic_standing_values;
    for (std::size_t k = 0; k < standings.size(); ++k) {
        const galactic_place place = place_of(species_with(standings[k], {}));
        EXPECT_EQ(place.rank, static_cast<standing_rank>(k)) << standings[k];
        EXPECT_EQ(place.standing, standings[k]);
        EXPECT_EQ(is_client(place.rank), standings[k].ends_with("Client Race")) << standings[k];
    }
}

TEST(Standing, ATraderWithACartelAndATransferPointDoesBoth) {
    const galactic_place place =
        place_of(species_with("Average Client Race", {"Race runs a trade cartel; can take as "
                                                      "Patron for half cost",
                                                      "", "Race controls a minor transfer point"}));
    EXPECT_EQ(place.trade, "runs a trade cartel and controls a minor transfer point");
}

TEST(Standing, TheArticleFitsTheStanding) {
    EXPECT_EQ(standing_with_article("Average Client Race"), "an Average Client Race");
    EXPECT_EQ(standing_with_article("Minor Patron Race"), "a Minor Patron Race");
}
