#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

// Every table's values are an enumeration, each followed by its display table: the words the
// report shows for each value, in the order of the enumerators. An enumerator's position
// (first = 0) indexes its table, so the order of the enumerators is part of the data; it is the
// order in which searches, completions and the JSON Schema list the values. A value that may
// be missing (a field left empty, a list position without an entry) is `none`, shown as "".

// display(diets, creature.diet) is the report text of a value. A value is always one of its
// enumerators, so it always lies within its table, unchecked: a check would cost each field of
// the report its own compare and branch, some 1% of a text batch (90 instructions a species).
template <std::size_t N, typename Enum>
constexpr std::string_view display(const std::array<std::string_view, N>& table, Enum value) {
    return table[static_cast<std::size_t>(value)];
}

// The values of a table from the enumerator `first` up to, not including, `end`: the values a
// field can show, where it shows a part of a table.
template <auto first, auto end, std::size_t N>
constexpr std::span<const std::string_view,
                    static_cast<std::size_t>(end) - static_cast<std::size_t>(first)>
values_between(const std::array<std::string_view, N>& table) {
    static_assert(first < end && static_cast<std::size_t>(end) <= N);
    return std::span(table)
        .template subspan<static_cast<std::size_t>(first),
                          static_cast<std::size_t>(end) - static_cast<std::size_t>(first)>();
}

// The values of a table before its `none`, which is last: all the values a field can show.
template <typename Enum, std::size_t N>
constexpr std::span<const std::string_view, static_cast<std::size_t>(Enum::none)> before_none(
    const std::array<std::string_view, N>& table) {
    static_assert(static_cast<std::size_t>(Enum::none) + 1 == N,
                  "`none` is the table's last value");
    return values_between<Enum{}, Enum::none>(table);
}
