/*
 * Builds the dice a run draws from: a seeded generator, a generator for one feature derived from a
 * species seed, or a script of fixed faces that tests use up through detail::scripted_draw.
 */
#include "core/dice.hpp"

#include <stdexcept>
#include <string>
#include <utility>

dice_type seeded_dice(std::uint64_t seed) {
    dice_type dice;
    dice.state = seed;
    return dice;
}

dice_type feature_dice(std::uint64_t species_seed, std::string_view feature) {
    std::uint64_t hash = 0xCBF29CE484222325ULL;  // FNV-1a over the feature's name
    for (const char byte : feature) {
        hash = (hash ^ static_cast<unsigned char>(byte)) * 0x100000001B3ULL;
    }
    // The XOR of seed and hash goes through one generator step, so the feature's starting state is
    // a SplitMix64 output rather than the raw mix.
    dice_type mixer = seeded_dice(species_seed ^ hash);
    return seeded_dice(next_random(mixer));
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
    // A face outside 1 to 6 is used up before the throw, so draws_left already counts it as taken.
    const int draw = dice.script[dice.next_scripted++];
    if (draw < 1 || draw > 6) {
        throw std::logic_error("scripted die draw out of range: " + std::to_string(draw));
    }
    return draw;
}
