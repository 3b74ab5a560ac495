/*
 * Splits blank-separated lists into entries and draws distinct entries from them.
 */
#include "names/lists.hpp"

#include <algorithm>

std::vector<std::string_view> entries(std::string_view list) {
    std::vector<std::string_view> found;
    while (!list.empty()) {
        const std::size_t end = std::min(list.find(' '), list.size());
        // A leading or doubled blank gives an empty piece, which is skipped, so "m  n" yields only
        // m and n.
        if (end > 0) found.push_back(list.substr(0, end));
        list.remove_prefix(std::min(end + 1, list.size()));
    }
    return found;
}

std::vector<std::string_view> pick_distinct(dice_type& dice, std::span<const std::string_view> list,
                                            std::size_t count) {
    std::vector<std::string_view> left(list.begin(), list.end());
    std::vector<std::string_view> chosen;
    while (chosen.size() < count && !left.empty()) {
        const std::string_view entry = pick(dice, left);
        chosen.push_back(entry);
        // std::erase removes every copy, so an entry written twice is likelier to be drawn but can
        // be chosen only once. When the distinct entries run out, fewer than count come back.
        std::erase(left, entry);
    }
    return chosen;
}
