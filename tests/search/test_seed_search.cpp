/*
 * Checks the seed search against a brute-force scan that generates every species in a range and
 * tests each condition in turn. Whatever the number of jobs, the search must return the same seeds
 * in the same order and report how many seeds it tried and found. It must handle a range that
 * wraps past the largest seed, and stop at the wanted match count or at max_tries.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "search/search_runs.hpp"
#include "search/seed_search.hpp"
#include "stages/driver.hpp"

namespace {

// The seeds in [first, first + count) whose whole species meets every condition.
std::vector<std::uint64_t> brute_force(std::uint64_t first, std::uint64_t count,
                                       const std::vector<condition>& conditions) {
    std::vector<std::uint64_t> seeds;
    item_pool items;
    for (std::uint64_t k = 0; k < count; ++k) {
        const creature_data_type creature = generate_species(first + k);
        bool all = true;
        // && skips meets once a condition fails, and one item pool serves every call.
        for (const condition& wanted : conditions) all = all && meets(creature, wanted, items);
        if (all) seeds.push_back(first + k);
    }
    return seeds;
}

}  // namespace

TEST(Search, FindsExactlyTheMatchingSeedsInOrderWithOneOrTwoJobs) {
    const std::vector<std::vector<std::string>> queries{
        {"society=hive"},
        {"environment~aquatic", "iq>=6"},
        {"other~acute vision"},
        {"diet=ergivore", "feeding_method!=mixed", "weapons~teeth"},
        {"environment=seashore|fully aquatic", "size>=big", "smell<good"},
        {"food_chain>=top, shared", "offspring!=many/low|hordes/very little"},
    };
    // a range that wraps past 2^64 - 1 to 0
    const std::uint64_t first = 18446744073709551615ULL - 9000;
    // first + k wraps as unsigned arithmetic: k = 9000 is the largest seed, k = 9001 is seed 0,
    // and the last seed tried is 10998. So the expected list puts the wrapped small seeds after
    // the large ones.
    const std::uint64_t count = 20000;
    for (const auto& query : queries) {
        SCOPED_TRACE(query.front());
        const auto conditions = conditions_of(query);
        const auto expected = brute_force(first, count, conditions);
        // An empty expected list would let a search that finds nothing pass.
        ASSERT_FALSE(expected.empty());
        for (const unsigned jobs : {1u, 2u, 3u}) {
            const scan_result found = scan({.first_seed = first,
                                            .conditions = conditions,
                                            .wanted = count,
                                            .max_tries = count,
                                            .jobs = jobs});
            EXPECT_EQ(found.seeds, expected) << jobs << " jobs";
            // wanted and max_tries both equal count, so the scan covers the whole range and tried
            // is 20000.
            EXPECT_EQ(found.progress.tried, count);
            EXPECT_EQ(found.progress.found, expected.size());
        }
    }
}

TEST(Search, StopsAtTheWantedMatchOrAtMaxTries) {
    const auto conditions = conditions_of({"society=hive"});
    const auto all = brute_force(1, 30000, conditions);
    ASSERT_GE(all.size(), 4u);
    // The largest limits leave no room to round a block up to: the search must still run.
    const std::uint64_t largest = 18446744073709551615ULL;
    for (const unsigned jobs : {1u, 2u}) {
        for (const std::uint64_t limit : {default_max_tries, largest, largest - 4095}) {
            SCOPED_TRACE(limit);
            const scan_result three = scan({.first_seed = 1,
                                            .conditions = conditions,
                                            .wanted = 3,
                                            .max_tries = limit,
                                            .jobs = jobs});
            EXPECT_EQ(three.seeds, std::vector<std::uint64_t>(all.begin(), all.begin() + 3));
            // Seeds start at 1, so stopping at the third match, seed all[2], takes all[2] tries.
            // For example, a third match at seed 40 gives tried = 40.
            EXPECT_EQ(three.progress.tried, all[2]);  // seeds 1 .. all[2]
        }

        const std::uint64_t tries = all[1];  // seeds 1 .. all[1] - 1 hold one match only
        const scan_result short_of = scan({.first_seed = 1,
                                           .conditions = conditions,
                                           .wanted = 3,
                                           .max_tries = tries - 1,
                                           .jobs = jobs});
        // The wanted count of 3 is never reached, so max_tries ends the scan with only the first
        // match kept.
        EXPECT_EQ(short_of.seeds, std::vector<std::uint64_t>{all[0]});
        EXPECT_EQ(short_of.progress.tried, tries - 1);
    }
}
