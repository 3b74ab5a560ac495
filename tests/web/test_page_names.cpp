/*
 * Compares suggest_names, which writes one name a line into the session's result, with first_names
 * of the species generate_species makes from the same seed, and checks that it refuses a seed that
 * is not a whole number and a count past most_suggestions.
 */
#include <gtest/gtest.h>

#include <string>

#include "names/suggested_names.hpp"
#include "stages/driver.hpp"
#include "web/page_names.hpp"
#include "web/page_result.hpp"

TEST(PageNames, GivesTheNamesThePromptAndSuggestGive) {
    page_session session;
    // The lowest seed, an ordinary one and the highest, 2^64 - 1.
    for (const std::uint64_t seed : {0ULL, 7ULL, 18446744073709551615ULL}) {
        ASSERT_TRUE(suggest_names(session, std::to_string(seed), 20));
        std::string expected;
        for (const std::string& name : first_names(generate_species(seed), seed, 20)) {
            expected += name + "\n";
        }
        EXPECT_EQ(result_of(session), expected) << "seed " << seed;
    }
}

TEST(PageNames, RefusesANonSeedAndTooManyNames) {
    page_session session;
    EXPECT_FALSE(suggest_names(session, "7x", 1));
    EXPECT_EQ(result_of(session),
              "the seed '7x' is not a whole number from 0 to 18446744073709551615");
    EXPECT_FALSE(suggest_names(session, "7", most_suggestions + 1));
    EXPECT_EQ(result_of(session), "at most 100,000 names a call");
}
