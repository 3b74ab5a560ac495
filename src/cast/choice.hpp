#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "cast/roles.hpp"
#include "search/seed_match.hpp"

// Which species a cast holds: those of the seeds SEED, SEED + 1, ... (wrapping at 2^64), as a
// batch makes them, except that the roles come first. Role i fills slot i with the first species
// of the sequence that meets it and is not in the cast already; the free slots after them take
// the rest of the sequence in order. The same seed and roles always give the same cast.

// The species a cast holds at the least and at the most.
inline constexpr std::size_t smallest_cast = 2;
inline constexpr std::size_t largest_cast = 64;

struct cast_request {
    std::uint64_t seed = 0;
    std::size_t size = 2;  // slots, at least as many as there are roles
    std::vector<cast_role> roles{};
    std::uint64_t max_tries = default_max_tries;  // seeds a role may try, from SEED on
};

struct cast_slot {
    std::uint64_t seed = 0;
    std::optional<std::size_t> role;  // the role it fills, if any
};

struct cast_choice {
    std::vector<cast_slot> slots;      // in slot order; all of them unless a role was unmet
    std::optional<std::size_t> unmet;  // the first role no species met within max_tries
};

// Told now and then how many seeds the role under way has tried.
using role_progress = std::function<void(std::size_t role, std::uint64_t tried)>;

cast_choice choose_cast(const cast_request& request, const role_progress& progress = {});
