#pragma once

#include <cstdint>

// The seed of a species asked for without one: the real-time clock in nanoseconds, mixed with
// the monotonic clock and the process id, so that two programs started in the same tick, or two
// clicks on the page within one tick of a coarse browser clock, still give different species.
std::uint64_t clock_seed();
