/*
 * Derives the describing texts of a field from its table entry: the line a report shows for it,
 * the JSON type of its value, and the allowed range of a number.
 */
#include "report/key_table.hpp"

#include "core/text.hpp"

std::string report_line_of(const field_info& field) {
    if (field.kind != value_kind::list) return std::string(field.label);
    const std::string_view words = trim(field.label);
    // A list whose label trims to nothing gets the bare numbered placeholder.
    return words.empty() ? "1, 2, …" : c(words, " 1, 2, …");
}

std::string_view json_kind_of(value_kind kind) {
    switch (kind) {
        case value_kind::text:
            return "text";
        case value_kind::number:
            return "number";
        case value_kind::list:
            return "list of texts";
        case value_kind::flag:
            return "true";
    }
    return {};
}

std::string range_of(const field_info& field) {
    // Only numbers have a range; every other kind gets an empty string.
    if (field.kind != value_kind::number) return {};
    return std::to_string(field.lowest) + " to " + std::to_string(field.highest);
}
