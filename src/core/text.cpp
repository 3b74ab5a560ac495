#include "core/text.hpp"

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
