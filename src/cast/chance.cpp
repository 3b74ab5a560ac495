#include "cast/chance.hpp"

#include <cstdint>
#include <limits>

std::size_t pick_below(dice_type& dice, std::size_t count) {
    // Outputs past the last whole multiple of `count` are drawn again, so that no number is more
    // likely than another.
    constexpr std::uint64_t largest = std::numeric_limits<std::uint64_t>::max();
    const std::uint64_t limit = largest - largest % count;
    std::uint64_t z = next_random(dice);
    while (z >= limit) z = next_random(dice);
    return static_cast<std::size_t>(z % count);
}
