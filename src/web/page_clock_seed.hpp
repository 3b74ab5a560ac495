#pragma once

#include <cstdint>

// The seed of "New species": the real-time clock in nanoseconds, mixed with the monotonic clock
// so that two clicks within one tick of a coarse browser clock still give different species.
std::uint64_t page_clock_seed();
