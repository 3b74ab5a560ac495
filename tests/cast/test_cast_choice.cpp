/*
 * Tests how a cast's roles are parsed and how choose_cast picks one seed per slot. The helper
 * first_meeting finds the expected seeds by brute force: it walks the seeds upward, skips any
 * already taken, and asks seed_matches about each one. The tests then compare the chosen seeds,
 * the role index recorded on each slot, the wrap of seeds past the largest 64-bit value, and the
 * index of a role that could not be met within max_tries.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "cast/choice.hpp"
#include "cast/roles.hpp"

namespace {

// Uses EXPECT rather than ASSERT, so a role that fails to parse is reported and the test goes on.
// The role returned in that case is whatever parse_role left in it.
cast_role role(std::string_view expression) {
    parsed_role parsed = parse_role(expression);
    EXPECT_EQ(parsed.error, "") << expression;
    return parsed.role;
}

// The first seed from `first` on whose species meets the role and is not in `taken`, by brute
// force.
std::uint64_t first_meeting(const cast_role& wanted, std::uint64_t first,
                            const std::vector<std::uint64_t>& taken) {
    creature_data_type creature;
    item_pool items;
    // The loop has no upper bound and returns only when it finds a match. Seeds in taken are
    // skipped, so a role asked for twice gets a second species rather than the same seed again.
    for (std::uint64_t seed = first;; ++seed) {
        if (std::find(taken.begin(), taken.end(), seed) != taken.end()) continue;
        if (seed_matches(seed, wanted.conditions, creature, items)) return seed;
    }
}

std::vector<std::uint64_t> seeds_of(const cast_choice& choice) {
    std::vector<std::uint64_t> seeds;
    for (const cast_slot& slot : choice.slots) seeds.push_back(slot.seed);
    return seeds;
}

}  // namespace

TEST(CastRoles, ARoleIsConditionsJoinedByAnAmpersand) {
    // Spaces around an ampersand are optional. The role keeps its text as written, and each
    // condition keeps its own trimmed text.
    const parsed_role parsed = parse_role("society=hive & size>=big&iq>=5");
    EXPECT_EQ(parsed.error, "");
    EXPECT_EQ(parsed.role.expression, "society=hive & size>=big&iq>=5");
    ASSERT_EQ(parsed.role.conditions.size(), 3u);
    EXPECT_EQ(parsed.role.conditions[1].expression, "size>=big");
}

TEST(CastRoles, ARoleNoSpeciesCanFillIsRefused) {
    const std::vector<std::pair<std::string_view, std::string_view>> refused{
        {"", "a role needs at least one condition"},
        {"  ", "a role needs at least one condition"},
        {"society=hive &", "cannot read 'society=hive &': a condition is missing"},
        {"& society=hive", "cannot read '& society=hive': a condition is missing"},
        {"iq>9", "no species has iq>9: iq is 4 to 7 for every species"},
        {"size=tiny & size=huge", "no species has both size=tiny and size=huge"},
        {"colour=green", "no field 'colour'"},
    };
    // Only the start of each message is fixed. The parser may add detail after it.
    for (const auto& [expression, reason] : refused) {
        SCOPED_TRACE(expression);
        const std::string error = parse_role(expression).error;
        EXPECT_TRUE(error.starts_with(reason)) << error;
    }
}

TEST(CastChoice, RolesFillTheirSlotsInOrderAndTheRestFollowTheSeeds) {
    const cast_role hive = role("society=hive");
    const cast_role big_hive = role("society=hive & size>=big");
    // Roles take the first slots in the order they are listed. Each role gets the first seed from
    // the request seed (40) on whose species meets it and that no earlier slot holds.
    const cast_request request{.seed = 40, .size = 5, .roles = {big_hive, hive, hive}};
    const cast_choice choice = choose_cast(request);
    ASSERT_FALSE(choice.unmet);
    std::vector<std::uint64_t> expected;
    expected.push_back(first_meeting(big_hive, 40, expected));
    expected.push_back(first_meeting(hive, 40, expected));
    expected.push_back(first_meeting(hive, 40, expected));  // the same role twice: two species
    // The slots left over after the three roles take the untaken seeds from 40 upward, one each.
    for (std::uint64_t seed = 40; expected.size() < 5; ++seed) {
        if (std::find(expected.begin(), expected.end(), seed) == expected.end()) {
            expected.push_back(seed);
        }
    }
    EXPECT_EQ(seeds_of(choice), expected);
    // A slot's role is the index of its role in the request. A slot filled by seed alone has no
    // role.
    EXPECT_EQ(choice.slots[0].role, 0u);
    EXPECT_EQ(choice.slots[2].role, 2u);
    EXPECT_FALSE(choice.slots[3].role);
}

TEST(CastChoice, WithoutRolesTheCastIsTheBatchOfItsSeedsWrappingAt2To64) {
    constexpr std::uint64_t last = std::numeric_limits<std::uint64_t>::max();
    // Starting at the largest value minus one with size 4 gives last - 1, last, then 0 and 1: the
    // seeds wrap modulo 2^64.
    const cast_choice choice = choose_cast({.seed = last - 1, .size = 4});
    EXPECT_EQ(seeds_of(choice), (std::vector<std::uint64_t>{last - 1, last, 0, 1}));
}

TEST(CastChoice, ARoleNotMetWithinTheTriesIsNamed) {
    // the first hive from seed 0 comes after the first few seeds
    const cast_role hive = role("society=hive");
    const std::uint64_t first_hive = first_meeting(hive, 0, {});
    // With first_hive + 1 tries, seeds 0 through first_hive are tried, and the last of them is the
    // first hive.
    const cast_choice met =
        choose_cast({.seed = 0, .size = 2, .roles = {hive}, .max_tries = first_hive + 1});
    EXPECT_FALSE(met.unmet);
    // Seed 0 fills iq>=4, since every species has iq 4 to 7. The hive role then has only seeds 0
    // to first_hive - 1, and none of those is a hive, so unmet names role index 1.
    const cast_choice unmet = choose_cast(
        {.seed = 0, .size = 3, .roles = {role("iq>=4"), hive}, .max_tries = first_hive});
    EXPECT_EQ(unmet.unmet, 1u);
}
