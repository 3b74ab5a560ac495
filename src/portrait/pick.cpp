/*
 * Maps the dice's next raw number into low to high by remainder.
 */
#include "portrait/pick.hpp"

#include <cstdint>

int pick(dice_type& dice, int low, int high) {
    const auto span = static_cast<std::uint64_t>(high - low + 1);
    return low + static_cast<int>(next_random(dice) % span);
}
