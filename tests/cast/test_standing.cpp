/*
 * Checks place_of, which reads a species' social standing and up to three special cases into a
 * galactic_place: its rank and standing text, what it is distrusted as, its military and trade
 * roles and any religious alliance. Each special case is tried alone, and each rank is tried with
 * no cases. A missing standing must throw, and two trade cases in one list must join into one
 * phrase. standing_with_article is checked for putting "a" or "an" before the standing text.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "cast/standing.hpp"
#include "core/values/display.hpp"
#include "core/values/galactic_standing.hpp"
#include "report/value_sets.hpp"

namespace {

// Builds a species that differs from a default creature_data_type only in standing and special
// cases, so nothing else can change what place_of gives.
creature_data_type species_with(standing_type standing,
                                const repeat_list<special_case_type>& cases) {
    creature_data_type creature;
    creature.social_standing = standing;
    creature.special_cases = cases;
    return creature;
}

// One expected reading. Fields left out default to empty text and no alliance, which is what a
// case such as minor_institute must give for all four.
struct case_reading {
    special_case_type special_case;
    std::string_view distrusted_as = {};
    std::string_view military = {};
    std::string_view trade = {};
    bool religious_alliance = false;
};

constexpr special_case_type none = special_case_type::none;

}  // namespace

// Every special case the tables give, and what it makes a species to its neighbours.
TEST(Standing, EverySpecialCaseReadsAsTheBondItIs) {
    using enum special_case_type;
    const std::vector<case_reading> readings{
        {bad_reputation, "has a Bad Reputation"},
        {minor_institute},
        {religious_alliance, {}, {}, {}, true},
        {destitute},
        {local_military_power, {}, "is a local military power"},
        {trade_cartel, {}, {}, "runs a trade cartel"},
        {minor_transfer_point, {}, {}, "controls a minor transfer point"},
        {unusual_biochemistry},
        {wolfling_race, "is a Wolfling Race"},
        {major_transfer_point, {}, {}, "controls a major transfer point"},
        {regional_military_power, {}, "is a Regional military power"},
        {galactic_military_power, {}, "is a Galaxy-wide military power"},
        {major_institute},
    };
    // Requiring as many readings as the value set has entries makes a special case added to the
    // tables fail here until its reading is written.
    ASSERT_EQ(readings.size(), value_sets::special_cases_values.size());
    for (const case_reading& expected : readings) {
        SCOPED_TRACE(display(special_cases_shown, expected.special_case));
        const galactic_place place = place_of(
            species_with(standing_type::minor_patron, {expected.special_case, none, none}));
        EXPECT_EQ(place.distrusted_as, expected.distrusted_as);
        EXPECT_EQ(place.military, expected.military);
        EXPECT_EQ(place.trade, expected.trade);
        EXPECT_EQ(place.religious_alliance, expected.religious_alliance);
    }
}

TEST(Standing, RanksRunFromTheMajorRacesToTheNewestClients) {
    const auto& shown = value_sets::galactic_standing_values;
    for (std::size_t k = 0; k < shown.size(); ++k) {
        // The k-th shown standing is cast to the k-th enumerator, so the value set must list
        // standings in the same order as standing_type.
        const auto standing = static_cast<standing_type>(k);
        const galactic_place place =
            place_of(species_with(standing, empty_list<special_case_type>));
        EXPECT_EQ(place.rank, standing) << shown[k];
        EXPECT_EQ(place.standing, shown[k]);
        // is_client must be true exactly for the ranks whose text ends in "Client Race", so a rank
        // renamed in only one of the two places fails here.
        EXPECT_EQ(is_client(place.rank), shown[k].ends_with("Client Race")) << shown[k];
    }
}

// A species without a standing has no place among the races: a fault, not a standing to guess.
TEST(Standing, ASpeciesWithoutAStandingIsAFault) {
    // For standing_type::none, place_of throws std::logic_error instead of choosing a rank.
    EXPECT_THROW(place_of(species_with(standing_type::none, empty_list<special_case_type>)),
                 std::logic_error);
}

TEST(Standing, ATraderWithACartelAndATransferPointDoesBoth) {
    const galactic_place place = place_of(species_with(
        standing_type::average_client,
        {special_case_type::trade_cartel, none, special_case_type::minor_transfer_point}));
    // The two trade phrases are joined by " and " in slot order, and the none in the middle slot
    // adds nothing.
    EXPECT_EQ(place.trade, "runs a trade cartel and controls a minor transfer point");
}

TEST(Standing, TheArticleFitsTheStanding) {
    // "an" comes before "Average" and "a" before "Minor", so the article depends on the displayed
    // standing text.
    EXPECT_EQ(standing_with_article(display(standings, standing_type::average_client)),
              "an Average Client Race");
    EXPECT_EQ(standing_with_article(display(standings, standing_type::minor_patron)),
              "a Minor Patron Race");
}
