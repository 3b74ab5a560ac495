/*
 * Checks the sector generator in three parts. place_systems must put the given count of systems on
 * distinct hexes, each within two hexes of one placed earlier, inside a band of rows that widens
 * with the square root of the count, and must give the same map for equal dice. neighbours_of must
 * list the touching hexes, or else the nearest. The sector name drawn for a seed must pass the
 * name rule and come again for that seed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "cast/sector_layout.hpp"
#include "cast/sector_name.hpp"
#include "core/creature_name.hpp"

TEST(SectorLayout, SystemsTakeHexesOfTheirOwnInOnePiece) {
    for (std::size_t count : {1u, 2u, 5u, 12u, 64u}) {
        for (std::uint64_t seed = 0; seed < 50; ++seed) {
            SCOPED_TRACE(testing::Message() << count << " systems, seed " << seed);
            // Each run draws from a fresh stream for its seed, so the trace line alone is enough
            // to repeat a failing run.
            dice_type dice = feature_dice(seed, "sector map");
            const std::vector<hex> systems = place_systems(count, dice);
            ASSERT_EQ(systems.size(), count);
            int widest_row = 0;
            for (std::size_t k = 0; k < count; ++k) {
                // The row bound checked below is 1 + sqrt(count)/2: for 64 systems that is 5 rows
                // either way, and for a single system 1.5, so it must sit within one row.
                widest_row = std::max(widest_row, std::abs(systems[k].r));
                // Each system is compared with every earlier one, so a repeated hex fails at its
                // second placement.
                for (std::size_t j = 0; j < k; ++j) ASSERT_NE(systems[j], systems[k]);
                // each system but the first lies a hex or two from one placed before it
                const bool near_earlier =
                    k == 0 || std::any_of(systems.begin(), systems.begin() + k, [&](hex earlier) {
                        return hex_distance(earlier, systems[k]) <= 2;
                    });
                EXPECT_TRUE(near_earlier);
            }
            // a few rows either side of the first system's, so that the sector grows across
            EXPECT_LE(widest_row, 1 + std::sqrt(static_cast<double>(count)) / 2);
        }
    }
}

TEST(SectorLayout, TheSameDiceGiveTheSameMap) {
    dice_type first = feature_dice(7, "sector map");
    dice_type again = feature_dice(7, "sector map");
    EXPECT_EQ(place_systems(20, first), place_systems(20, again));
}

TEST(SectorLayout, NeighboursAreTheTouchingHexesOrElseTheNearest) {
    //   0 at (0,0); 1 and 2 touch it; 3 is two hexes off; 4 and 5 lie apart, 4 nearest to 5
    const std::vector<hex> systems{{0, 0}, {1, 0}, {-1, 1}, {3, -1}, {8, 0}, {11, 0}};
    EXPECT_EQ(neighbours_of(systems, 0), (std::vector<std::size_t>{1, 2}));
    EXPECT_EQ(neighbours_of(systems, 3), (std::vector<std::size_t>{1}));
    EXPECT_EQ(neighbours_of(systems, 5), (std::vector<std::size_t>{4}));
    // A lone system has no other hex to be nearest to, so its list is empty rather than holding
    // itself.
    EXPECT_EQ(neighbours_of({{0, 0}}, 0), (std::vector<std::size_t>{}));
}

TEST(SectorNames, NamesFollowTheNameRuleAndComeAgainFromTheSameSeed) {
    for (std::uint64_t seed = 0; seed < 2000; ++seed) {
        sector_names names = sector_names_for(seed);
        const std::string name = next_sector_name(names);
        // name_refusal gives empty text for a name it accepts; the name is streamed so the failing
        // seed's output can be seen.
        EXPECT_EQ(name_refusal(name), "") << name;
        sector_names again = sector_names_for(seed);
        EXPECT_EQ(next_sector_name(again), name);
    }
}
