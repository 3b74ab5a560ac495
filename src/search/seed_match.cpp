#include "search/seed_match.hpp"

#include <algorithm>

#include "stages/driver.hpp"

bool seed_matches(std::uint64_t seed, const std::vector<condition>& conditions,
                  creature_data_type& scratch_creature, item_pool& scratch_items) {
    scratch_creature = generate_species(seed);
    return std::ranges::all_of(conditions, [&](const condition& wanted) {
        return meets(scratch_creature, wanted, scratch_items);
    });
}
