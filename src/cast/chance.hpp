#pragma once

#include <cstddef>

#include "core/dice.hpp"

// A whole number from 0 to count - 1 (count > 0), each equally likely, from a generator's raw
// output: for the cast's choices that a die's six faces do not fit.
std::size_t pick_below(dice_type& dice, std::size_t count);
