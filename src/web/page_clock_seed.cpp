/*
 * Builds a seed from the wall clock and the steady clock, both in nanoseconds. The steady count is
 * multiplied by a fixed constant, wrapping modulo 2^64, and then XORed with the wall count.
 */
#include "web/page_clock_seed.hpp"

#include <chrono>

namespace {

std::uint64_t nanoseconds(auto time_point) {
    return static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(time_point.time_since_epoch())
            .count());
}

}  // namespace

std::uint64_t page_clock_seed() {
    const std::uint64_t now = nanoseconds(std::chrono::system_clock::now());
    const std::uint64_t ticks = nanoseconds(std::chrono::steady_clock::now());
    return now ^ (ticks * 0x9E3779B97F4A7C15ULL);
}
