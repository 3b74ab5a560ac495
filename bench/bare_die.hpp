#pragma once

#include <cstdint>

// The floor that generation is measured against: the die draws alone.

// The mean number of die draws a species takes, over many seeds.
inline constexpr int draws_per_species = 132;

// One die exactly as the generator draws it, written out plainly: a SplitMix64 step, a redraw at
// or above the largest multiple of 6, then 1 + output mod 6. It stands apart from one_d on
// purpose: the floor holds only the arithmetic of a draw, not what the generator's die carries
// besides (a limit read from the record, the path for scripted draws).
inline int bare_die(std::uint64_t& state) {
    for (;;) {
        state += 0x9E3779B97F4A7C15ULL;
        std::uint64_t z = state;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        z ^= z >> 31;
        if (z < 18446744073709551612ULL) return 1 + static_cast<int>(z % 6);
    }
}

// The draws of one species, from a generator seeded with its own seed; returns their sum, so
// that the work cannot be left out.
inline int bare_species_draws(std::uint64_t seed) {
    int sum = 0;
    for (int draw = 0; draw < draws_per_species; ++draw) sum += bare_die(seed);
    return sum;
}
