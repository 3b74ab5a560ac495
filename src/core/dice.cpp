#include "core/dice.hpp"

#include <stdexcept>
#include <string>
#include <utility>

namespace {

// The largest multiple of 6 not above 2^64 - 1; outputs at or above it are redrawn so that
// every face is exactly equally likely.
constexpr std::uint64_t fair_limit = 18446744073709551612ULL;

int scripted_draw(dice_type& dice) {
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

}  // namespace

dice_type seeded_dice(std::uint64_t seed) {
    dice_type dice;
    dice.state = seed;
    return dice;
}

dice_type scripted_dice(std::vector<int> draws) {
    dice_type dice;
    dice.scripted = true;
    dice.script = std::move(draws);
    return dice;
}

std::uint64_t next_random(dice_type& dice) {
    dice.state += 0x9E3779B97F4A7C15ULL;
    std::uint64_t z = dice.state;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

std::size_t draws_left(const dice_type& dice) {
    return dice.scripted ? dice.script.size() - dice.next_scripted : 0;
}

int one_d(dice_type& dice) {
    if (dice.scripted) return scripted_draw(dice);
    std::uint64_t z = next_random(dice);
    while (z >= fair_limit) z = next_random(dice);
    return 1 + static_cast<int>(z % 6);
}

int two_d(dice_type& dice) {
    const int first = one_d(dice);
    return first + one_d(dice);
}

int three_d(dice_type& dice) {
    const int first = one_d(dice);
    const int second = one_d(dice);
    return first + second + one_d(dice);
}

int d_4(dice_type& dice) {
    int result = one_d(dice);
    while (result > 4) result = one_d(dice);
    return result;
}
