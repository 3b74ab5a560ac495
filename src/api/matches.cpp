/*
 * Tries seeds from first on, reusing one species record and item pool across them, and hands each
 * seed that meets all conditions to each; once count have matched it returns the seeds tried, and
 * running out of tries is refused.
 */
#include "api/matches.hpp"

#include "api/requests.hpp"
#include "core/text.hpp"
#include "search/seed_match.hpp"

std::uint64_t for_each_match(std::uint64_t first, const std::vector<condition>& conditions,
                             std::uint64_t count, std::uint64_t max_tries,
                             const std::function<void(std::uint64_t seed)>& each) {
    require_some(count, "the count of species");
    require_some(max_tries, "the seeds a search tries");
    creature_data_type creature;
    item_pool items;
    std::uint64_t found = 0;
    for (std::uint64_t tried = 0; tried < max_tries;) {
        const std::uint64_t seed = first + tried++;  // wraps modulo 2^64
        if (!seed_matches(seed, conditions, creature, items)) continue;
        each(seed);
        // tried already counts the matching seed, so a third match at first + 9 returns 10.
        if (++found == count) return tried;
    }
    refuse("found " + grouped_number(found) + " of " + grouped_number(count) + " in " +
           grouped_number(max_tries) + " tries");
}
