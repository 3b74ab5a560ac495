#include "core/creature.hpp"

#include <algorithm>
#include <stdexcept>

void detail::other_list_full() {
    throw std::length_error("the other-characteristics list is full (" +
                            std::to_string(other_capacity) + " entries)");
}

namespace {

bool all_empty(const auto& list) {
    return std::all_of(list.begin(), list.end(), [](const auto& entry) { return entry.empty(); });
}

}  // namespace

bool is_empty(const repeat_data_type& list) {
    return all_empty(list);
}

bool is_empty(const composed_repeat_data_type& list) {
    return all_empty(list);
}
