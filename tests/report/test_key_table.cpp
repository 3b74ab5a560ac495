/*
 * Checks every field key in the table. Each key must hold only lower-case letters and underscores,
 * be at most 24 characters, and lead back through field_named to that same table entry. Also
 * checks that a fixed set of commonly searched keys exists.
 */
#include <gtest/gtest.h>

#include <string_view>

#include "report/fields.hpp"

// Keys are typed by people who search for a trait: short, lower case, snake_case, unique.
TEST(KeyTable, KeysAreLowerSnakeCaseAndUnique) {
    for (const field_info& field : fields) {
        EXPECT_EQ(field.key.find_first_not_of("abcdefghijklmnopqrstuvwxyz_"),
                  std::string_view::npos)
            << field.key;
        EXPECT_LE(field.key.size(), 24u) << field.key;
        const auto named = field_named(field.key);
        ASSERT_TRUE(named) << field.key;
        // Comparing addresses catches a key shared by two fields, because one lookup can reach
        // only one entry.
        EXPECT_EQ(&info(*named), &field) << field.key << " names another field";
    }
    for (const std::string_view key :
         {"environment", "diet", "feeding_method", "metabolism", "society", "size", "build",
          "integument", "st", "dx", "iq", "ht", "galactic_standing", "other"}) {
        EXPECT_TRUE(field_named(key)) << key;
    }
}
