#pragma once

#include <cstdint>
#include <vector>

#include "core/creature.hpp"
#include "report/fields.hpp"
#include "search/query.hpp"

// Seeds a search tries at most unless told otherwise, in the program and on the page.
inline constexpr std::uint64_t default_max_tries = 100000000;

// The test at the heart of every trait search, the program's and the page's: whether the
// species of one seed meets every condition. Each condition is tested as soon as the stages
// have decided its field, and generation stops at the first that fails. The scratch record and
// pool are the caller's, so a search reuses them from one seed to the next.
bool seed_matches(std::uint64_t seed, const std::vector<condition>& conditions,
                  creature_data_type& scratch_creature, item_pool& scratch_items);
