#include "report/fields.hpp"

#include "report/field_values.hpp"

#include <algorithm>

#include "core/enumerations.hpp"

std::optional<field_id> field_named(std::string_view key) {
    const auto found = std::find_if(fields.begin(), fields.end(),
                                    [key](const field_info& field) { return field.key == key; });
    if (found == fields.end()) return std::nullopt;
    return static_cast<field_id>(found - fields.begin());
}

std::string_view clean_text(field_id field, std::string_view text) {
    const std::string_view label = info(field).label;
    if (text.size() > label.size() + 2 && text.starts_with(label) &&
        text.substr(label.size(), 2) == ": ") {
        text.remove_prefix(label.size() + 2);
    }
    return text;
}

field_value value_of(const creature_data_type& creature, field_id field, item_pool& pool) {
    return read_field(creature, field, pool);
}
