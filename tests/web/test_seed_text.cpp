/*
 * Checks seed_from_text, which turns text into a 64-bit seed or into nothing: only plain decimal
 * digits are read, leading zeros allowed, up to 2^64 - 1.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string_view>

#include "web/seed_text.hpp"

TEST(SeedText, ReadsEveryWholeSeedAndNothingElse) {
    struct case_type {
        std::string_view text;
        std::optional<std::uint64_t> seed;
    };
    // Signs, blanks, exponents, hex prefixes and trailing letters are all refused, as are 2^64 and
    // anything larger.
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
    for (const auto& [text, seed] : cases) EXPECT_EQ(seed_from_text(text), seed) << text;
}
