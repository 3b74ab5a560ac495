/*
 * Byte-level text helpers for messages and reports: joining, trimming spaces, number formatting
 * and parsing, ASCII case folding, and an edit distance for suggestions. Non-ASCII bytes pass
 * through unchanged.
 */
#include "core/text.hpp"

#include <algorithm>
#include <charconv>
#include <vector>

std::string c(std::string_view left, std::string_view right) {
    std::string joined;
    joined.reserve(left.size() + right.size());
    joined.append(left);
    joined.append(right);
    return joined;
}

std::string_view trim(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

std::string number_text(long long value) {
    return std::to_string(value);
}

std::size_t edit_distance(std::string_view from, std::string_view to) {
    const std::size_t columns = to.size() + 1;
    // Three rows of the table: two rows back (for a swap), the row before and this row.
    std::vector<std::size_t> before_last(columns), last(columns), row(columns);
    // With from empty, this first row of j insertions is the answer.
    for (std::size_t j = 0; j < columns; ++j) last[j] = j;
    for (std::size_t i = 1; i <= from.size(); ++i) {
        row[0] = i;
        for (std::size_t j = 1; j < columns; ++j) {
            const std::size_t substitution = from[i - 1] == to[j - 1] ? 0 : 1;
            row[j] = std::min({last[j] + 1, row[j - 1] + 1, last[j - 1] + substitution});
            // A swap of neighbours costs 1 added to the value two rows back. For "sede" to "seed",
            // at i=4 and j=4, before_last[2] is 0 ("se" to "se"), so row[4] becomes 1.
            if (i > 1 && j > 1 && from[i - 1] == to[j - 2] && from[i - 2] == to[j - 1]) {
                row[j] = std::min(row[j], before_last[j - 2] + 1);
            }
        }
        std::swap(before_last, last);
        std::swap(last, row);
    }
    return last[to.size()];
}

namespace {

char lower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool same_ignoring_case(char a, char b) {
    return lower(a) == lower(b);
}

}  // namespace

std::string lower_case(std::string_view text) {
    std::string lowered(text);
    for (char& c : lowered) c = lower(c);
    return lowered;
}

bool equal_ignoring_case(std::string_view text, std::string_view other) {
    return std::equal(text.begin(), text.end(), other.begin(), other.end(), same_ignoring_case);
}

bool contains_ignoring_case(std::string_view text, std::string_view part) {
    // std::search finds an empty part at text.begin(), which equals text.end() when text is empty;
    // the second test makes an empty part count as contained in any text.
    return std::search(text.begin(), text.end(), part.begin(), part.end(), same_ignoring_case) !=
               text.end() ||
           part.empty();
}

std::optional<std::uint64_t> whole_number(std::string_view text) {
    // from_chars alone would take a leading minus sign; a whole number is digits only.
    if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
    std::uint64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // from_chars reports overflow past 2^64 - 1, and stop != end refuses trailing bytes; leading
    // zeros are accepted, so "007" reads as 7.
    if (error != std::errc{} || stop != end) return std::nullopt;
    return value;
}

std::string grouped_number(std::uint64_t value) {
    const std::string digits = std::to_string(value);
    std::string grouped;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes before each digit that has a multiple of three digits after it: for 3412 it
        // goes before the 4, giving 3,412.
        if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
        grouped += digits[i];
    }
    return grouped;
}
