/*
 * Composes the shown text of report lines from model rows: lines_in groups each row with the
 * joined rows that follow it, and the text helpers write each value, then each joined row's label,
 * which holds its joining words, followed by that row's value.
 */
#include "report/line_values.hpp"

#include "core/text.hpp"

namespace {

void add_value(std::string& out, const report_row& row) {
    switch (info(row.field).kind) {
        case value_kind::number:
            // A number row that carries text shows that word in place of its number.
            if (row.value.text.empty()) {
                out += std::to_string(row.value.number);
            } else {
                out += row.value.text;
            }
            return;
        case value_kind::text:
        case value_kind::list:
            out += row.value.text;
            return;
        case value_kind::flag:
            // A flag adds no value text; a joined flag shows only by its label.
            return;
    }
}

void add_joined(std::string& out, std::span<const report_row> joined) {
    for (const report_row& row : joined) {
        out += row.label;
        add_value(out, row);
    }
}

}  // namespace

std::vector<report_line> lines_in(std::span<const report_row> rows) {
    std::vector<report_line> lines;
    std::size_t at = 0;
    while (at < rows.size()) {
        // joined_rows counts the rows after this one that belong to its line, so the next line
        // starts past them: rows A (joined_rows 1), B, C (0) make the lines A with B, then C.
        lines.push_back({&rows[at], rows.subspan(at + 1, rows[at].joined_rows)});
        at += 1 + rows[at].joined_rows;
    }
    return lines;
}

std::string line_text(const report_line& line) {
    std::string text;
    // A list with entries has no single value; its entries are written one by one through
    // entry_text.
    if (!line.row->value.items.empty()) return text;
    add_value(text, *line.row);
    add_joined(text, line.joined);
    return text;
}

std::string entry_text(const report_line& line, std::string_view entry) {
    std::string text(entry);
    add_joined(text, line.joined);
    return text;
}

std::string_view name_of(const report_model& model) {
    // An empty model, or one whose first row is not the name field, yields an empty name.
    if (model.row_count == 0 || model.rows[0].field != field_for("name")) return {};
    return model.rows[0].value.text;
}

std::span<const report_section> body_sections(const report_model& model) {
    const auto sections = sections_of(model);
    const bool named =
        !sections.empty() && rows_of(model, sections.front()).front().field == field_for("name");
    return sections.subspan(named ? 1 : 0);
}

bool named_by_title(const report_section& section, std::span<const report_line> lines) {
    return lines.size() == 1 && (section.heading.empty() || trim(lines[0].row->label).empty());
}
