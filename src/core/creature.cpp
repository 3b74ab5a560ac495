#include "core/creature.hpp"

#include <algorithm>
#include <stdexcept>

void append_other(creature_data_type& creature, std::string_view text) {
    if (creature.num_other >= other_capacity) {
        throw std::length_error("the other-characteristics list is full (" +
                                std::to_string(other_capacity) + " entries)");
    }
    creature.other[creature.num_other] = text;
    ++creature.num_other;
}

namespace {

bool all_empty(const auto& list) {
    return std::ranges::all_of(list, [](const auto& entry) { return entry.empty(); });
}

}  // namespace

bool is_empty(const repeat_data_type& list) {
    return all_empty(list);
}

bool is_empty(const composed_repeat_data_type& list) {
    return all_empty(list);
}

bool lives_in(const creature_data_type& creature, environment_type place) {
    return creature.environment == place || creature.secondary_env == place;
}
