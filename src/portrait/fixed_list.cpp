/*
 * Throws std::length_error naming the full list and its capacity.
 */
#include "portrait/fixed_list.hpp"

#include <stdexcept>
#include <string>

void fixed_list_full(std::string_view list, std::size_t capacity) {
    throw std::length_error("the portrait's list of " + std::string(list) + " is full (" +
                            std::to_string(capacity) + " entries)");
}
