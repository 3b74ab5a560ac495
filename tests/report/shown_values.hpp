#pragma once

#include <algorithm>
#include <charconv>
#include <string>
#include <string_view>
#include <vector>

#include "report/fields.hpp"

// What a field shows for a species, as the tests of the field table compare it with what the
// table declares: a text, each entry of a list (or the text shown in place of its entries), a
// number's decimal image or the word shown in its place. Nothing when the report leaves the
// line out.
inline std::vector<std::string> shown_values(const creature_data_type& creature, field_id field) {
    item_pool pool;
    const field_value value = value_of(creature, field, pool);
    if (!value.present) return {};
    switch (info(field).kind) {
        case value_kind::number:
            if (!value.text.empty()) return {std::string(value.text)};
            return {std::to_string(value.number)};
        case value_kind::list:
            if (value.items.empty()) return {std::string(value.text)};
            return {value.items.begin(), value.items.end()};
        case value_kind::text:
            return {std::string(value.text)};
        case value_kind::flag:
            return {};
    }
    return {};
}

// Whether the field declares what it shows: one of its values, or a number between its bounds.
inline bool declares(const field_info& field, std::string_view shown) {
    if (std::find(field.values.begin(), field.values.end(), shown) != field.values.end()) {
        return true;
    }
    int number = 0;
    const char* end = shown.data() + shown.size();
    const auto [stop, error] = std::from_chars(shown.data(), end, number);
    return field.kind == value_kind::number && error == std::errc{} && stop == end &&
           number >= field.lowest && number <= field.highest;
}
