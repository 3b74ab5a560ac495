#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "search/query.hpp"
#include "search/seed_match.hpp"

// The trait search: goes through seeds first_seed, first_seed + 1, ... (wrapping at 2^64) for
// species that meet every condition. Every match is exactly the species its seed makes, so it
// can be made again from the seed alone.
struct search_request {
    std::uint64_t first_seed = 0;
    std::vector<condition> conditions;
    std::uint64_t wanted = 1;  // matches to find
    std::uint64_t max_tries = default_max_tries;
    unsigned jobs = 1;  // threads that test seeds
};

struct search_progress {
    std::uint64_t tried = 0;
    std::uint64_t found = 0;
};

// Called in seed order, on the calling thread, with each match; returning false ends the search.
using match_handler = std::function<bool(std::uint64_t seed)>;
// Called on the calling thread now and then while the search runs.
using progress_handler = std::function<void(const search_progress&)>;

// Runs the search and returns how far it got. With several jobs the seeds are tested in
// parallel, but matches reach `on_match` in the same order and number as with one.
search_progress search(const search_request& request, const match_handler& on_match,
                       const progress_handler& on_progress);
