/*
 * Checks the text helpers. number_text writes a bare decimal, c joins two texts, trim strips only
 * outer spaces, and grouped_number puts commas between groups of three digits. Two comparisons
 * ignore case, and whole_number reads only plain decimal digits that fit in 64 bits.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string_view>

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
    // Only spaces are trimmed: the leading tab stays and the trailing space goes.
    EXPECT_EQ(trim("\tx "), "\tx");
}

TEST(Text, GroupedNumbersAndCaseInsensitiveComparison) {
    EXPECT_EQ(grouped_number(0), "0");
    EXPECT_EQ(grouped_number(999), "999");
    EXPECT_EQ(grouped_number(3412), "3,412");
    // This is the largest 64-bit value, whose twenty digits need seven groups.
    EXPECT_EQ(grouped_number(18446744073709551615ULL), "18,446,744,073,709,551,615");
    EXPECT_TRUE(equal_ignoring_case("Hive", "hIVE"));
    EXPECT_FALSE(equal_ignoring_case("Hive", "Hives"));
    // Containment ignores case as well, so "AQUA" is found within "Aquatic".
    EXPECT_TRUE(contains_ignoring_case("Fully Aquatic", "AQUA"));
    EXPECT_FALSE(contains_ignoring_case("Fully Aquatic", "ocean"));
}

TEST(Text, WholeNumberReadsEveryWholeSeedAndNothingElse) {
    struct case_type {
        std::string_view text;
        std::optional<std::uint64_t> seed;
    };
    const case_type cases[]{
        {"0", 0},
        {"7", 7},
        {"007", 7},
        {"9007199254740993", 9007199254740993ULL},  // 2^53 + 1, past a JavaScript number
        {"18446744073709551615", 18446744073709551615ULL},
        {"18446744073709551616", std::nullopt},  // 2^64
        {"99999999999999999999999", std::nullopt},
        {"", std::nullopt},
        {"-1", std::nullopt},
        {"+1", std::nullopt},
        {" 1", std::nullopt},
        {"1 ", std::nullopt},
        {"1e3", std::nullopt},
        {"0x10", std::nullopt},
        {"12abc", std::nullopt},
    };
    // Each text must read as exactly its expected seed or as nothing. Leading zeros are accepted,
    // but a sign, blank, exponent, prefix or trailing letter makes the whole text unreadable, as
    // does any value past the largest 64-bit one.
    for (const auto& [text, seed] : cases) EXPECT_EQ(whole_number(text), seed) << text;
}
