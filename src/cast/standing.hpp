#pragma once

#include <string>
#include <string_view>

#include "core/creature.hpp"

// A species' place among the races of the galaxy, as a cast reads it to find who patronises,
// joins, trades with, fights and distrusts whom: its social standing and the special cases that
// bind it to others. Everything a cast knows of standings and special cases is read here.

// The standings, from the most powerful race to the weakest client, in the order of the tables:
// the value the record holds.
using standing_rank = standing_type;

// Client races need a patron; every other race (patron, major, powerful or retired) can be one.
constexpr bool is_client(standing_rank rank) {
    return rank >= standing_rank::powerful_client && rank != standing_rank::none;
}

struct galactic_place {
    standing_rank rank{};
    std::string_view standing;  // as the report shows it, from the standings' display table
    // What the species is, in words that follow its name, for the reasons of its relations;
    // empty where it is none of these.
    std::string_view distrusted_as;  // "has a Bad Reputation", "is a Wolfling Race"
    std::string_view military;       // "is a local military power", ...
    std::string trade;               // "runs a trade cartel and controls a minor transfer point"
    bool religious_alliance = false;
};

galactic_place place_of(const creature_data_type& creature);

// The standing after its article: "an" before a vowel, "a" before the rest.
std::string standing_with_article(std::string_view standing);
