#include "core/creature.hpp"

#include <stdexcept>

void append_other(creature_data_type& creature, std::string_view text) {
    if (creature.num_other >= other_capacity) {
        throw std::length_error("the other-characteristics list is full (" +
                                std::to_string(other_capacity) + " entries)");
    }
    creature.other[creature.num_other] = text;
    ++creature.num_other;
}

bool is_empty(const repeat_data_type& list) {
    for (const std::string& entry : list) {
        if (!entry.empty()) return false;
    }
    return true;
}

bool lives_in(const creature_data_type& creature, environment_type place) {
    return creature.environment == place || creature.secondary_env == place;
}
