#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <variant>
#include <vector>

#include "core/creature.hpp"
#include "core/dice.hpp"
#include "names/syllables.hpp"
#include "names/words.hpp"

// Names a game master might give a species, made to sound like it: its voice box and frequency
// range choose the sounds and the rhythm, and its other signals, home, society and size colour
// them. The names of one species sound alike; those of species that speak differently do not.
// Every name is made of ASCII letters, blanks, hyphens and apostrophes, follows the program's
// name rule, is short enough to type, and holds no word of the blocklist (names/blocklist.hpp).

// An endless sequence of names, the same for the same species and seed everywhere.
struct name_suggestions {
    dice_type dice;  // the names' own, never the species'
    std::variant<syllable_style, word_style> style;
    std::deque<std::string> recent;  // the last names given, which are not given again soon
};

// The names of `creature`, the species that `seed` makes. Their chance comes from the seed's
// own dice for names (feature_dice(seed, "names")), so the species stays what its seed makes.
name_suggestions suggested_names(const creature_data_type& creature, std::uint64_t seed);

// The next name of the sequence.
std::string next_name(name_suggestions& suggestions);

// The first `count` names of the sequence.
std::vector<std::string> first_names(const creature_data_type& creature, std::uint64_t seed,
                                     std::size_t count);
