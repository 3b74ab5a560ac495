#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "stages/driver.hpp"

// Nothing of one species carries over into the next, whatever the caller did to the record.
TEST(Driver, ReusedRecordGivesTheSameSpeciesAsAFreshOne) {
    creature_data_type reused;
    for (std::uint64_t seed = 0; seed < 3000; ++seed) {
        generate_species(reused, seed);
        ASSERT_TRUE(reused == generate_species(seed)) << "seed " << seed;
        reused.name = "Zorg-" + std::to_string(seed);
    }
}
