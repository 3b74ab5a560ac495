/*
 * Derives a seed from the realtime clock in nanoseconds, XORed with the process id multiplied by a
 * fixed odd constant.
 */
#include "app/clock_seed.hpp"

#include <unistd.h>

#include <ctime>

std::uint64_t clock_seed() {
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    const std::uint64_t nanoseconds = static_cast<std::uint64_t>(now.tv_sec) * 1000000000ULL +
                                      static_cast<std::uint64_t>(now.tv_nsec);
    return nanoseconds ^ (static_cast<std::uint64_t>(::getpid()) * 0x9E3779B97F4A7C15ULL);
}
