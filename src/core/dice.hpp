#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// The one random source of a run. Normally a SplitMix64 generator, fixed so that a seed means
// the same species on every machine and build. Tests may replace it with a script: an exact
// sequence of die draws (1 to 6); drawing past the end of a script throws std::logic_error.
struct dice_type {
    std::uint64_t state = 0;
    bool scripted = false;
    std::vector<int> script;
    std::size_t next_scripted = 0;
};

dice_type seeded_dice(std::uint64_t seed);
dice_type scripted_dice(std::vector<int> draws);

// The next raw 64-bit output of the generator.
std::uint64_t next_random(dice_type& dice);

// Draws not yet taken from a script (0 for a seeded generator).
std::size_t draws_left(const dice_type& dice);

int one_d(dice_type& dice);
int two_d(dice_type& dice);
int three_d(dice_type& dice);
int d_4(dice_type& dice);
