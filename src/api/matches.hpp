#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "search/query.hpp"

// The seeds first, first + 1, ... (wrapping at 2^64) whose species meet every condition, handed
// to `each` in seed order until `count` have been; a search that tries `max_tries` seeds first
// is refused as the program reports it ("found 1 of 3 in 1,000 tries"). Returns the seeds
// tried.
std::uint64_t for_each_match(std::uint64_t first, const std::vector<condition>& conditions,
                             std::uint64_t count, std::uint64_t max_tries,
                             const std::function<void(std::uint64_t seed)>& each);
