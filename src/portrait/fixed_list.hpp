#pragma once

#include <array>
#include <cstddef>
#include <string_view>

// The portrait keeps its parts in lists of fixed size, so that laying out a species allocates
// nothing. An append to a full list throws std::length_error naming the list, as the record's
// own lists do, instead of writing past it.

[[noreturn]] void fixed_list_full(std::string_view list, std::size_t capacity);

// The next free entry of `items`, of which `count` are in use, now counted in.
template <typename T, std::size_t N>
T& appended(std::array<T, N>& items, int& count, std::string_view list) {
    if (count < 0 || static_cast<std::size_t>(count) >= N) [[unlikely]] {
        fixed_list_full(list, N);
    }
    return items[static_cast<std::size_t>(count++)];
}
