#include <gtest/gtest.h>

#include "core/text.hpp"

TEST(Text, NumberFormatHasNoBlankOrPlus) {
    EXPECT_EQ(number_text(7), "7");
    EXPECT_EQ(number_text(0), "0");
    EXPECT_EQ(number_text(-2), "-2");
    EXPECT_EQ(number_text(120), "120");
}

TEST(Text, ConcatenationJoinsWithoutSeparator) {
    EXPECT_EQ(c("", "abc"), "abc");
    EXPECT_EQ(c("abc", ""), "abc");
    EXPECT_EQ(c("Species has ", number_text(3)), "Species has 3");
}

TEST(Text, TrimRemovesOnlyOuterBlanks) {
    EXPECT_EQ(trim("  a b  "), "a b");
    EXPECT_EQ(trim("   "), "");
    EXPECT_EQ(trim(""), "");
    EXPECT_EQ(trim("\tx "), "\tx");
}
