#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "report/fields.hpp"

// A number shown as a word is written as KEY_many: the word must be Many, and KEY_many must not
// be the key of a field.
TEST(JsonSchema, ManyKeysNameNoField) {
    for (const field_info& field : fields) {
        if (field.kind == value_kind::number && !field.values.empty()) {
            EXPECT_EQ(std::vector<std::string_view>(field.values.begin(), field.values.end()),
                      std::vector<std::string_view>{"Many"})
                << field.key;
            EXPECT_FALSE(field_named(std::string(field.key) + "_many")) << field.key;
        }
    }
}
