/*
 * Mixes wall-clock nanoseconds, monotonic ticks and the process id into one seed.
 */
#include "core/clock_seed.hpp"

#include <unistd.h>

#include <chrono>

namespace {

std::uint64_t nanoseconds(auto time_point) {
    return static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(time_point.time_since_epoch())
            .count());
}

}  // namespace

std::uint64_t clock_seed() {
    const std::uint64_t now = nanoseconds(std::chrono::system_clock::now());
    const std::uint64_t ticks = nanoseconds(std::chrono::steady_clock::now());
    const auto process = static_cast<std::uint64_t>(::getpid());
    // The id shifted by 40 sits above the ticks' low bits; the multiply wraps modulo 2^64 and
    // spreads both before the XOR.
    return now ^ ((ticks ^ (process << 40)) * 0x9E3779B97F4A7C15ULL);
}
