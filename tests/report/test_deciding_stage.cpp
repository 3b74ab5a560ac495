#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "report/fields.hpp"
#include "stages/driver.hpp"

// A search tests each condition right after the stage that decides its field, so what a field
// holds then must be what it holds when the species is finished.

namespace {

struct value_copy {
    bool present = false;
    std::string text;
    int number = 0;
    std::vector<std::string> items;
    bool operator==(const value_copy&) const = default;
};

value_copy copy_of(const creature_data_type& creature, field_id field) {
    item_pool pool;
    const field_value value = value_of(creature, field, pool);
    return {value.present, std::string(value.text), value.number,
            std::vector<std::string>(value.items.begin(), value.items.end())};
}

}  // namespace

TEST(DecidingStage, EveryFieldIsFinalOnceItsStageHasRun) {
    creature_data_type creature;
    for (std::uint64_t seed = 1; seed <= 20000; ++seed) {
        std::array<value_copy, field_count> early;
        generate_species_by_stage(creature, seed,
                                  [&](stage_id done, const creature_data_type& so_far) {
                                      for (std::size_t i = 0; i < field_count; ++i) {
                                          const auto field = static_cast<field_id>(i);
                                          if (info(field).decided_after == done)
                                              early[i] = copy_of(so_far, field);
                                      }
                                      return true;
                                  });
        for (std::size_t i = 0; i < field_count; ++i) {
            const auto field = static_cast<field_id>(i);
            if (!fields[i].rolled) continue;  // the name is given after generation
            ASSERT_EQ(early[i], copy_of(creature, field)) << fields[i].key << ", seed " << seed;
        }
    }
}
