#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Plain concatenation: left followed by right, no separator.
std::string c(std::string_view left, std::string_view right);

// text without its leading and trailing blanks (space characters only).
std::string_view trim(std::string_view text);

// The number format used in every text and report line: 7, 0, -2 (no blank, no plus sign).
std::string number_text(long long value);

// How many single-byte insertions, deletions, substitutions or swaps of two neighbours turn
// `from` into `to` (optimal string alignment): "sede" is 1 from "seed", "sed" 1, "send" 1.
// Used to suggest what a mistyped name meant.
std::size_t edit_distance(std::string_view from, std::string_view to);

// `text` in ASCII lower case.
std::string lower_case(std::string_view text);

// Whether two texts are equal, or whether `text` contains `part`, ignoring ASCII case.
bool equal_ignoring_case(std::string_view text, std::string_view other);
bool contains_ignoring_case(std::string_view text, std::string_view part);

// A decimal number from 0 to 2^64 - 1: digits only, no sign, no blanks. Seeds, counts and
// limits are read with it, on the command line and from the web page.
std::optional<std::uint64_t> whole_number(std::string_view text);

// The largest whole number, as messages name it.
inline constexpr std::string_view largest_whole_number = "18446744073709551615";

// A whole number with its thousands grouped by commas: 3,412.
std::string grouped_number(std::uint64_t value);
