#include "report/fields.hpp"

std::optional<field_id> field_named(std::string_view key) {
    const std::size_t at = place_of(key);
    if (at == field_count) return std::nullopt;
    return static_cast<field_id>(at);
}

namespace {

// A label or value with a tab or a line end would break the lines the build reads the table in.
constexpr bool one_line(std::string_view text) {
    return text.find_first_of("\t\r\n") == std::string_view::npos;
}

// Every field has a key of its own, a section and a reader; what a field joins is another field.
constexpr bool well_formed(std::span<const field_info> table) {
    for (std::size_t at = 0; at < table.size(); ++at) {
        const field_info& field = table[at];
        if (field.key.empty() || field.section == nullptr || field.read == nullptr) return false;
        if (place_of(field.key) != at) return false;
        if (!field.joins.empty() && place_of(field.joins) == table.size()) return false;
        if (!one_line(field.label)) return false;
        for (const std::string_view value : field.values) {
            if (!one_line(value)) return false;
        }
    }
    return true;
}
static_assert(well_formed(fields));

}  // namespace
