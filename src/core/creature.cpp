#include "core/creature.hpp"

#include <algorithm>
#include <stdexcept>

void detail::other_list_full() {
    throw std::length_error("the other-characteristics list is full (" +
                            std::to_string(other_capacity) + " entries)");
}

bool is_empty(const repeat_data_type& list) {
    return std::all_of(list.begin(), list.end(),
                       [](std::string_view entry) { return entry.empty(); });
}
