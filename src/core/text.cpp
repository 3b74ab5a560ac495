#include "core/text.hpp"

#include <algorithm>
#include <vector>

std::string c(std::string_view left, std::string_view right) {
    std::string joined;
    joined.reserve(left.size() + right.size());
    joined.append(left);
    joined.append(right);
    return joined;
}

std::string_view trim(std::string_view the_string) {
    const auto first = the_string.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    const auto last = the_string.find_last_not_of(' ');
    return the_string.substr(first, last - first + 1);
}

std::string number_text(long long value) {
    return std::to_string(value);
}

std::size_t edit_distance(std::string_view from, std::string_view to) {
    // one row of the distance table at a time: row[j] is the distance from the prefix of
    // `from` read so far to the first j characters of `to`
    std::vector<std::size_t> row(to.size() + 1);
    for (std::size_t j = 0; j <= to.size(); ++j) row[j] = j;
    for (std::size_t i = 1; i <= from.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= to.size(); ++j) {
            const std::size_t substituted = diagonal + (from[i - 1] == to[j - 1] ? 0 : 1);
            diagonal = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, substituted});
        }
    }
    return row[to.size()];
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
    return std::ranges::equal(text, other, same_ignoring_case);
}

bool contains_ignoring_case(std::string_view text, std::string_view part) {
    return !std::ranges::search(text, part, same_ignoring_case).empty() || part.empty();
}

std::string grouped_number(std::uint64_t value) {
    const std::string digits = std::to_string(value);
    std::string grouped;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
        grouped += digits[i];
    }
    return grouped;
}
