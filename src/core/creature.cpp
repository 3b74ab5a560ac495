/*
 * Holds the out-of-line throw behind append_other's full-list check.
 */
#include "core/creature.hpp"

#include <stdexcept>

void detail::other_list_full() {
    throw std::length_error("the other-characteristics list is full (" +
                            std::to_string(other_capacity) + " entries)");
}
