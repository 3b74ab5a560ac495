#pragma once

#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

#include "core/dice.hpp"

// The lists names are made from, and the draws that choose from them, all from the names' own
// dice. A list is written as one text of entries separated by blanks ("m n mb"); an entry
// written twice is twice as likely. Each draw is plain integer arithmetic on the generator's
// output, so the same seed draws the same everywhere, on the page too. (A remainder's bias,
// below 2^-58 for lists this short, does not matter for a name.)

// The entries of a list, as views into its text.
std::vector<std::string_view> entries(std::string_view list);

// A number from 0 to count - 1; count is at least 1.
inline std::size_t draw_below(dice_type& dice, std::size_t count) {
    return static_cast<std::size_t>(next_random(dice) % count);
}

// True `in` times out of `of`.
inline bool chance(dice_type& dice, std::size_t in, std::size_t of) {
    return draw_below(dice, of) < in;
}

inline std::string_view pick(dice_type& dice, std::span<const std::string_view> list) {
    return list[draw_below(dice, list.size())];
}

// Up to `count` different entries of `list`, each as likely as it is frequent there.
std::vector<std::string_view> pick_distinct(dice_type& dice, std::span<const std::string_view> list,
                                            std::size_t count);
