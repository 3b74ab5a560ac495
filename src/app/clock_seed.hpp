#pragma once

#include <cstdint>

// A seed from the clock at nanosecond resolution mixed with the process id, so that two runs
// in the same second still differ.
std::uint64_t clock_seed();
