#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

// The one random source of a run. Normally a SplitMix64 generator, fixed so that a seed means
// the same species on every machine and build. Tests may replace it with a script: an exact
// sequence of die draws (1 to 6); drawing past the end of a script throws std::logic_error.
struct dice_type {
    std::uint64_t state = 0;
    // Outputs at or above the limit are not used as they are. For the generator it is the largest
    // multiple of 6 below 2^64, so that every face is exactly equally likely; a script sets it to
    // 0, so that every draw takes the rare path, which reads the script. The common draw thus
    // pays nothing for scripts.
    std::uint64_t limit = 18446744073709551612ULL;
    std::vector<int> script;
    std::size_t next_scripted = 0;
};

dice_type seeded_dice(std::uint64_t seed);
// Used by tests.
dice_type scripted_dice(std::vector<int> draws);

// The generator of a feature that needs chance of its own, such as a portrait or name
// suggestions. It never draws from the species' dice, so the species stays exactly what its seed
// makes; it is seeded from a hash of the species' seed and the feature's name instead, so that
// each feature has a stream of its own and the same seed gives the same result everywhere.
dice_type feature_dice(std::uint64_t species_seed, std::string_view feature);

// Draws not yet taken from a script (0 for a seeded generator). Used by tests.
std::size_t draws_left(const dice_type& dice);

// The draws are defined here, in the header, because every decision of every stage rolls them:
// inlined, a die costs little more than the generator step itself.

// The next raw 64-bit output of the generator.
inline std::uint64_t next_random(dice_type& dice) {
    dice.state += 0x9E3779B97F4A7C15ULL;
    std::uint64_t z = dice.state;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

namespace detail {

// The next draw of a script; throws when the script has run out or holds no die face.
int scripted_draw(dice_type& dice);

}  // namespace detail

inline int one_d(dice_type& dice) {
    std::uint64_t z = next_random(dice);
    while (z >= dice.limit) {
        if (dice.limit == 0) return detail::scripted_draw(dice);
        z = next_random(dice);
    }
    return 1 + static_cast<int>(z % 6);
}

inline int two_d(dice_type& dice) {
    const int first = one_d(dice);
    return first + one_d(dice);
}

inline int three_d(dice_type& dice) {
    const int first = one_d(dice);
    const int second = one_d(dice);
    return first + second + one_d(dice);
}

inline int d_4(dice_type& dice) {
    int result = one_d(dice);
    while (result > 4) result = one_d(dice);
    return result;
}
