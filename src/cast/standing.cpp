/*
 * Turns a species' standing and special cases into the galactic_place a cast reads. place_of takes
 * the rank and its displayed text, then hands each of the three special-case positions to
 * read_case, which finds the case's row in case_readings and fills the field of that row's bond.
 */
#include "cast/standing.hpp"

#include <array>
#include <cstdint>
#include <stdexcept>

#include "core/values/display.hpp"
#include "core/values/galactic_standing.hpp"

namespace {

// What a special case makes a species to its neighbours.
enum class bond : std::uint8_t { distrusted, alliance, trade, military };

struct case_reading {
    special_case_type special_case;
    bond kind;
    std::string_view words;  // what the species is, after its name
};

// The special cases that bind a species to others; the rest (institutes, fines, an unusual
// biochemistry) concern it alone.
constexpr std::array<case_reading, 9> case_readings{{
    {special_case_type::bad_reputation, bond::distrusted, "has a Bad Reputation"},
    {special_case_type::wolfling_race, bond::distrusted, "is a Wolfling Race"},
    {special_case_type::religious_alliance, bond::alliance,
     "is a member of a Major Religious Alliance"},
    {special_case_type::trade_cartel, bond::trade, "runs a trade cartel"},
    {special_case_type::minor_transfer_point, bond::trade, "controls a minor transfer point"},
    {special_case_type::major_transfer_point, bond::trade, "controls a major transfer point"},
    {special_case_type::local_military_power, bond::military, "is a local military power"},
    {special_case_type::regional_military_power, bond::military, "is a Regional military power"},
    {special_case_type::galactic_military_power, bond::military, "is a Galaxy-wide military power"},
}};

// Only the first matching row counts. Distrusted and military words overwrite, so a later position
// wins; trade words accumulate, so trade_cartel then minor_transfer_point gives "runs a trade
// cartel and controls a minor transfer point". Cases without a row, none among them, change
// nothing.
void read_case(galactic_place& place, special_case_type special_case) {
    for (const case_reading& reading : case_readings) {
        if (reading.special_case != special_case) continue;
        switch (reading.kind) {
            case bond::distrusted:
                place.distrusted_as = reading.words;
                return;
            case bond::alliance:
                place.religious_alliance = true;
                return;
            case bond::trade:
                if (!place.trade.empty()) place.trade += " and ";
                place.trade += reading.words;
                return;
            case bond::military:
                place.military = reading.words;
                return;
        }
    }
}

}  // namespace

galactic_place place_of(const creature_data_type& creature) {
    galactic_place place;
    // Throws before any field is filled, since every species in a cast must have a standing.
    if (creature.social_standing == standing_type::none) {
        throw std::logic_error("a species in a cast has no galactic standing");
    }
    place.rank = creature.social_standing;
    place.standing = display(standings, creature.social_standing);
    for (const special_case_type special_case : creature.special_cases) {
        read_case(place, special_case);
    }
    return place;
}

std::string standing_with_article(std::string_view standing) {
    // Only the first character is tested: "Ordinary" gives "an Ordinary", "Major" gives "a Major",
    // and an empty standing gives "a " alone.
    const bool vowel = !standing.empty() &&
                       std::string_view("AEIOUaeiou").find(standing[0]) != std::string_view::npos;
    return (vowel ? "an " : "a ") + std::string(standing);
}
