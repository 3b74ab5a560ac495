#pragma once

#include <array>
#include <cstddef>
#include <string_view>

// Every table's values are an enumeration, each followed by its display table: the words the
// report shows for each value, in the order of the enumerators. An enumerator's position
// (first = 0) indexes its table, so the order of the enumerators is part of the data; it is the
// order in which searches, completions and the JSON Schema list the values. A value that may
// be missing (a field left empty, a list position without an entry) is `none`, shown as "".

// display(diets, creature.diet) is the report text of a value.
template <std::size_t N, typename Enum>
constexpr std::string_view display(const std::array<std::string_view, N>& table, Enum value) {
    return table.at(static_cast<std::size_t>(value));
}
