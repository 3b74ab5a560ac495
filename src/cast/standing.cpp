#include "cast/standing.hpp"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "report/value_sets.hpp"

namespace {

// What a special case makes a species to its neighbours.
enum class bond : std::uint8_t { distrusted, alliance, trade, military };

struct case_reading {
    std::string_view text;  // as the special case reads
    bond kind;
    std::string_view words;  // what the species is, after its name
};

// The special cases that bind a species to others; the rest (institutes, fines, an unusual
// biochemistry) concern it alone.
constexpr std::array<case_reading, 9> case_readings{{
    {"Bad Reputation", bond::distrusted, "has a Bad Reputation"},
    {"Race is a Wolfling Race!", bond::distrusted, "is a Wolfling Race"},
    {"Member of Major Religious Alliance; can take as Patron for half cost", bond::alliance,
     "is a member of a Major Religious Alliance"},
    {"Race runs a trade cartel; can take as Patron for half cost", bond::trade,
     "runs a trade cartel"},
    {"Race controls a minor transfer point", bond::trade, "controls a minor transfer point"},
    {"Race controls a major transfer point", bond::trade, "controls a major transfer point"},
    {"Race is a local military power", bond::military, "is a local military power"},
    {"Race is a Regional military power", bond::military, "is a Regional military power"},
    {"Race is a Galaxy-wide military power", bond::military, "is a Galaxy-wide military power"},
}};

standing_rank rank_of(std::string_view standing) {
    const auto& values = value_sets::galactic_standing_values;
    const auto found = std::find(values.begin(), values.end(), standing);
    if (found == values.end()) {
        throw std::logic_error("no galactic standing reads '" + std::string(standing) + "'");
    }
    return static_cast<standing_rank>(found - values.begin());
}

void read_case(galactic_place& place, std::string_view text) {
    for (const case_reading& reading : case_readings) {
        if (reading.text != text) continue;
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
    place.standing = creature.social_standing;
    place.rank = rank_of(creature.social_standing);
    for (const std::string_view text : creature.special_cases) read_case(place, text);
    return place;
}

std::string standing_with_article(std::string_view standing) {
    const bool vowel = !standing.empty() &&
                       std::string_view("AEIOUaeiou").find(standing[0]) != std::string_view::npos;
    return (vowel ? "an " : "a ") + std::string(standing);
}
