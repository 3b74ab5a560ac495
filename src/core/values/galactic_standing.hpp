#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/values/display.hpp"

// Where a species stands among the races of the galaxy: its social standing, the special cases
// that set it apart, and its wealth.

enum class standing_type : std::uint8_t {
    major_race,
    powerful_and_well_known,
    powerful_in_neighbourhood,
    retired_race,
    notable_patron,
    average_patron,
    minor_patron,
    powerful_client,
    average_client,
    minor_client,
    new_weird_or_botched_client,
    none
};
inline constexpr std::array<std::string_view, 12> standings{
    "Major Race (Tandu, Soro or Lesh level)",
    "Powerful and well-known species",
    "Species powerful in its neighbourhood",
    "Retired Race",
    "Notable Patron Race",
    "Average Patron Race",
    "Minor Patron Race",
    "Powerful Client Race",
    "Average Client Race",
    "Minor Client Race",
    "New, Weird or Botched Client Race",
    ""};
static_assert(standings.size() == static_cast<std::size_t>(standing_type::none) + 1);

// The special cases a roll gives, then those that two or three such rolls make together.
enum class special_case_type : std::uint8_t {
    bad_reputation,
    minor_institute,
    religious_alliance,
    destitute,
    local_military_power,
    trade_cartel,
    minor_transfer_point,
    unusual_biochemistry,
    wolfling_race,
    major_transfer_point,
    regional_military_power,
    galactic_military_power,
    major_institute,
    none
};
inline constexpr std::array<std::string_view, 14> special_cases_shown{
    "Bad Reputation",
    "Influential in Minor Insititute; can take as Patron for half cost",
    "Member of Major Religious Alliance; can take as Patron for half cost",
    "Race is Destitue or Suffering from Fines",
    "Race is a local military power",
    "Race runs a trade cartel; can take as Patron for half cost",
    "Race controls a minor transfer point",
    "Unusual biochemistry; race can only live on certain rare worlds",
    "Race is a Wolfling Race!",
    "Race controls a major transfer point",
    "Race is a Regional military power",
    "Race is a Galaxy-wide military power",
    "Influential in Major Insititute; can take as Patron for half cost",
    ""};
static_assert(special_cases_shown.size() == static_cast<std::size_t>(special_case_type::none) + 1);

// A species whose special cases say nothing of its wealth is of average wealth.
enum class wealth_type : std::uint8_t { struggling, comfortable, wealthy, average };
inline constexpr std::array<std::string_view, 4> wealths{"Struggling", "Comfortable", "Wealthy",
                                                         "Average"};
static_assert(wealths.size() == static_cast<std::size_t>(wealth_type::average) + 1);
