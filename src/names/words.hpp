#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/creature.hpp"
#include "core/dice.hpp"
#include "names/voice.hpp"

// The names of a species without a voice: what others call it (Silent Reed-Watchers), or a
// translation of its signals: a scent for pheromones (Musk-after-Rain), a pattern for colours
// (Blue-Flicker-Twice), a call-sign for radio (Carrier Nine-Four).

// A form is a name with slots: "%c-%p-%n". A slot is '%' and a letter: a lower-case letter takes
// a word of its list (another than the one before, where the list has more), an upper-case one
// repeats the last word its lower-case letter took.
struct word_style {
    std::vector<std::string_view> forms;  // a form written twice is twice as likely
    std::array<std::vector<std::string_view>, 26> slot_words;  // by letter, a to z
};

// The style of the names of `creature`, which has no voice box and signals by `signal`.
word_style word_style_for(const creature_data_type& creature, signal_kind signal, dice_type& dice);

std::string worded_name(const word_style& style, dice_type& dice);
