#include "generate/key_table.hpp"

#include "core/text.hpp"
#include "report/fields.hpp"

namespace {

// Text in a Markdown table's cell, where "|" would end the cell.
std::string cell(std::string_view text) {
    std::string escaped;
    for (const char letter : text) {
        if (letter == '|') escaped += '\\';
        escaped += letter;
    }
    return escaped;
}

// A number's lowest and highest, and the words it may show instead; an enumerated text's
// values, "in order: " first when < <= > >= compare them; a list's entries, and the word a
// search and the statistics take a list without entries for.
std::string values_of(const field_info& field) {
    std::string values = range_of(field);
    if (field.ordered) values = "in order: ";
    for (const std::string_view value : field.values) {
        if (field.kind == value_kind::list && value == no_entries) continue;
        if (!values.empty() && !values.ends_with(": ")) values += ", ";
        // the empty text, which a middling personality score shows, has no code span
        values += value.empty() ? "(empty)" : "`" + cell(value) + "`";
    }
    if (field.kind == value_kind::list) values += ", `None` (no entry)";
    return values;
}

}  // namespace

std::string report_line_of(const field_info& field) {
    if (field.kind != value_kind::list) return std::string(field.label);
    const std::string_view words = trim(field.label);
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
    if (field.kind != value_kind::number) return {};
    return std::to_string(field.lowest) + " to " + std::to_string(field.highest);
}

std::string readme_key_table() {
    std::string table = "| key | report line | JSON | values |\n|---|---|---|---|\n";
    for (const field_info& field : fields) {
        const std::string_view json = json_kind_of(field.kind);
        table += "| `" + std::string(field.key) + "` | " + cell(report_line_of(field)) + " | " +
                 (json == "true" ? "`true`" : std::string(json)) + " | " + values_of(field) +
                 " |\n";
    }
    return table;
}
