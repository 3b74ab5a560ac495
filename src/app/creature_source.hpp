#pragma once

#include <cstdint>
#include <functional>

#include "app/command_line.hpp"

// The seeds of a run's species, in order: SEED, SEED+1, ... (wrapping at 2^64) or, with
// --where, the seeds whose species meet every condition.

// Called with each species' seed and its number k (0 for the first); false stops the run.
using species_handler = std::function<bool(std::uint64_t seed, std::uint64_t k)>;

struct species_run {
    int status = 0;           // 1 when a search found fewer matches than --count asked for
    std::uint64_t tried = 0;  // seeds tried: for a search, how far it went
};

// Goes through the run's species, keeping a progress line on standard error while the run is
// long and standard error is a terminal. A search that ends short says so on standard error.
species_run for_each_species(const options_type& options, std::uint64_t first_seed,
                             const species_handler& each);
