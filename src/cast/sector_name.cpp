/*
 * Draws sector names from dice seeded by the cast's seed: a made-up word of two or three
 * syllables, a space and a kind of space, drawn again while the blocklist refuses it. Each call of
 * next_sector_name advances the same dice, so one seed always yields the same sequence of names.
 */
#include "cast/sector_name.hpp"

#include <array>
#include <string_view>

#include "cast/chance.hpp"
#include "names/blocklist.hpp"

namespace {

constexpr std::array<std::string_view, 20> first_onsets{"K",  "V",  "T",  "S",  "M",  "N",  "R",
                                                        "D",  "Th", "Z",  "L",  "Sh", "Br", "Cr",
                                                        "Dr", "Tr", "Kh", "Ph", "G",  "H"};
constexpr std::array<std::string_view, 14> onsets{"k", "v",  "t", "s", "m",  "n", "r",
                                                  "d", "th", "z", "l", "sh", "g", "h"};
constexpr std::array<std::string_view, 10> vowels{"a",  "e",  "i",  "o",  "u",
                                                  "ae", "ai", "au", "ei", "y"};
// The two empty codas end the word on its vowel in two draws out of twelve.
constexpr std::array<std::string_view, 12> codas{"n",  "r",  "s",  "th", "l", "x",
                                                 "nd", "rn", "sk", "m",  "",  ""};
constexpr std::array<std::string_view, 12> kinds_of_space{"Reach", "Drift",   "Expanse", "Marches",
                                                          "Verge", "Cluster", "Spur",    "Deep",
                                                          "Rift",  "Shoals",  "Gulf",    "Span"};

template <std::size_t N>
std::string_view any_of(const std::array<std::string_view, N>& list, dice_type& dice) {
    return list[pick_below(dice, N)];
}

std::string made_up_word(dice_type& dice) {
    std::string word(any_of(first_onsets, dice));
    word += any_of(vowels, dice);
    const int syllables = pick_below(dice, 3) == 0 ? 3 : 2;  // one word in three is longer
    // The first syllable is already written, so k starts at 1: "Th" and "ae", then "l", "o" and
    // the coda "n", give "Thaelon".
    for (int k = 1; k < syllables; ++k) {
        word += any_of(onsets, dice);
        word += any_of(vowels, dice);
    }
    word += any_of(codas, dice);
    return word;
}

}  // namespace

sector_names sector_names_for(std::uint64_t cast_seed) {
    return {feature_dice(cast_seed, "sector name")};
}

std::string next_sector_name(sector_names& names) {
    // Each refused name has used up its draws, so the name returned depends on how many were
    // refused before it.
    for (;;) {
        std::string name = made_up_word(names.dice) + " ";
        name += any_of(kinds_of_space, names.dice);
        if (!offends(name)) return name;
    }
}
