#include "core/dice.hpp"

#include <stdexcept>
#include <string>
#include <utility>

dice_type seeded_dice(std::uint64_t seed) {
    dice_type dice;
    dice.state = seed;
    return dice;
}

dice_type scripted_dice(std::vector<int> draws) {
    dice_type dice;
    dice.limit = 0;
    dice.script = std::move(draws);
    return dice;
}

std::size_t draws_left(const dice_type& dice) {
    return dice.script.size() - dice.next_scripted;  // a seeded die has no script
}

int detail::scripted_draw(dice_type& dice) {
    if (dice.next_scripted >= dice.script.size()) {
        throw std::logic_error("scripted dice ran out after " + std::to_string(dice.script.size()) +
                               " draws");
    }
    const int draw = dice.script[dice.next_scripted++];
    if (draw < 1 || draw > 6) {
        throw std::logic_error("scripted die draw out of range: " + std::to_string(draw));
    }
    return draw;
}
