#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/creature.hpp"
#include "core/dice.hpp"
#include "names/voice.hpp"

// The names of a species with a voice: syllables of the sounds its voice makes, in the rhythm of
// that voice.

// The sounds one species' names are made of: a few of its voice's, its home's and its signals',
// chosen once, so that all its names sound alike.
struct sound_palette {
    std::vector<std::string_view> onsets;  // the consonants that start a syllable
    std::vector<std::string_view> vowels;
    std::vector<std::string_view> codas;  // the consonants that end a word; "" leaves it open
};

struct syllable_style {
    voice_kind voice = voice_kind::human;
    sound_palette sounds;
    sound_palette high_sounds;  // an extraordinary range: the high part of each name
    int fewest = 2;             // syllables a name has, not counting a repeated one
    int most = 3;
    bool repeats_first = false;  // a hive's names say their first syllable twice
};

// The style of the names of `creature`, whose voice is `voice` (not none).
syllable_style syllable_style_for(const creature_data_type& creature, voice_kind voice,
                                  dice_type& dice);

std::string syllabic_name(const syllable_style& style, dice_type& dice);
