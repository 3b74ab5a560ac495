/*
 * Checks search_seeds, the page's search, against scan, the program's own. The page is called in
 * windows of tries from one first seed, and the seeds it writes, one a line, must join into
 * exactly what scan finds over all the tries. It also covers a search without conditions, refusals
 * of a bad condition or seed, and list_field_values for enumerated fields.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "search/search_runs.hpp"
#include "search/seed_search.hpp"
#include "web/page_result.hpp"
#include "web/page_search.hpp"

namespace {

constexpr std::uint64_t last_seed = std::numeric_limits<std::uint64_t>::max();

// The seeds the program's own search finds, one a line as the page gets them.
std::string program_search(std::uint64_t first, std::uint64_t tries,
                           const std::vector<std::string>& expressions) {
    // With wanted equal to max_tries the scan cannot stop early on a count of matches, so the text
    // holds every match among the tries.
    const search_request request{.first_seed = first,
                                 .conditions = conditions_of(expressions),
                                 .wanted = tries,
                                 .max_tries = tries};
    std::string seeds;
    for (const std::uint64_t seed : scan(request).seeds) seeds += std::to_string(seed) + "\n";
    return seeds;
}

}  // namespace

TEST(PageSearch, FindsWhatTheProgramFindsInStepsAcrossTheWrap) {
    // Starting 1500 below the top, 4000 tries run past 2^64 - 1 and on from 0, so the search must
    // wrap.
    const std::uint64_t first = last_seed - 1500;
    const std::string expected = program_search(first, 4000, {"diet=herbivore", "size!=tall"});
    ASSERT_NE(expected, "");

    page_session session;
    std::string found;
    // Windows start at 0, 700, ..., 3500, and the last covers only 4000 - 3500 = 500 tries; the
    // conditions are typed with other case and spacing than the program's, yet must find the same
    // seeds.
    for (std::uint64_t from = 0; from < 4000; from += 700) {
        ASSERT_TRUE(search_seeds(session, std::to_string(first), "diet=Herbivore &  size!=tall ",
                                 from, std::min<std::uint64_t>(700, 4000 - from)));
        found += result_of(session);
    }
    EXPECT_EQ(found, expected);
}

TEST(PageSearch, WithoutConditionsEverySeedMatches) {
    page_session session;
    ASSERT_TRUE(search_seeds(session, std::to_string(last_seed), "", 0, 3));
    // Every try matches, and after the top seed the next is 0.
    EXPECT_EQ(result_of(session), "18446744073709551615\n0\n1\n");
}

TEST(PageSearch, RefusesAConditionOrSeedItCannotUse) {
    page_session session;
    EXPECT_FALSE(search_seeds(session, "1", "diet=herbivore & soceity=hive", 0, 10));
    // The whole search is refused with the reason the parser gives for the bad condition alone.
    EXPECT_EQ(result_of(session), parse_condition("soceity=hive").error);
    EXPECT_FALSE(search_seeds(session, "x", "diet=herbivore", 0, 10));
    EXPECT_EQ(result_of(session),
              "the first seed 'x' is not a whole number from 0 to 18446744073709551615");
}

TEST(PageSearch, ListsTheValuesOfAnEnumeratedField) {
    page_session session;
    ASSERT_TRUE(list_field_values(session, "size"));
    EXPECT_EQ(result_of(session), "Tiny\nSmall\nShort\nAverage\nTall\nBig\nHuge\n");
    // None of these keys is a field with a fixed set of values, and each gets the same message
    // naming it.
    for (const char* key : {"st", "name", "other", "sise"}) {
        EXPECT_FALSE(list_field_values(session, key)) << key;
        EXPECT_EQ(result_of(session),
                  "no field '" + std::string(key) + "' with a fixed set of values");
    }
}
