/*
 * Tests whether the species a seed generates meets every condition. Generation runs stage by
 * stage, and each condition is tested right after the stage it waits for; it stops at the first
 * condition that fails or once the last stage any condition needs is done.
 */
#include "search/seed_match.hpp"

#include <algorithm>

#include "stages/driver.hpp"

bool seed_matches(std::uint64_t seed, const std::vector<condition>& conditions,
                  creature_data_type& scratch_creature, item_pool& scratch_items) {
    // Past the last stage a condition waits for, the rest of the species is not needed.
    stage_id last = stage_id::environment;
    for (const condition& wanted : conditions) last = std::max(last, wanted.decided_after);
    bool matched = true;
    generate_species_by_stage(
        scratch_creature, seed, [&](stage_id done, const creature_data_type& so_far) {
            for (const condition& wanted : conditions) {
                if (wanted.decided_after == done && !meets(so_far, wanted, scratch_items)) {
                    matched = false;
                    return false;
                }
            }
            // Returning false ends the run early, as on a failed condition above.
            return done < last;
        });
    return matched;
}
