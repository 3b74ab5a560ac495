#include "report/text_renderer.hpp"

#include <charconv>

#include "report/column_writer.hpp"

namespace {

void put_value(text_buffer& out, const report_row& row) {
    switch (info(row.field).kind) {
        case value_kind::number:
            if (row.value.text.empty()) {
                put_number(out, row.value.number);
            } else {
                append(out, row.value.text);
            }
            return;
        case value_kind::text:
        case value_kind::list:
            append(out, row.value.text);
            return;
        case value_kind::flag:
            return;
    }
}

// The rest of a line: the rows joined to it, each after its joining words.
void put_joined(text_buffer& out, std::span<const report_row> joined) {
    for (const report_row& row : joined) {
        append(out, row.label);
        put_value(out, row);
    }
    end_line(out);
}

// A list: one line an entry, numbered 1, 2, 3 after the list's label.
void put_list(text_buffer& out, const report_row& row, std::span<const report_row> joined) {
    if (row.value.items.empty()) {
        put_col(out, row.label, row.value.text);
        return;
    }
    int number = 0;
    for (const std::string_view entry : row.value.items) {
        char label[64];
        const std::size_t length = row.label.copy(label, sizeof label - 12);
        const auto end = std::to_chars(label + length, label + sizeof label, ++number).ptr;
        start_labelled(out, {label, static_cast<std::size_t>(end - label)});
        append(out, entry);
        put_joined(out, joined);
    }
}

// The rows of a section, each with the joined rows that follow it.
void put_rows(text_buffer& out, std::span<const report_row> rows) {
    std::size_t at = 0;
    while (at < rows.size()) {
        const report_row& row = rows[at];
        std::size_t next = at + 1;
        while (next < rows.size() && rows[next].joined) ++next;
        const auto joined = rows.subspan(at + 1, next - at - 1);
        if (info(row.field).kind == value_kind::list) {
            put_list(out, row, joined);
        } else {
            start_labelled(out, row.label);
            put_value(out, row);
            put_joined(out, joined);
        }
        at = next;
    }
}

}  // namespace

void render_text(const report_model& model, text_buffer& out) {
    const auto sections = sections_of(model);
    for (std::size_t i = 0; i < sections.size(); ++i) {
        if (!sections[i].heading.empty()) heading(out, sections[i].heading);
        put_rows(out, rows_of(model, sections[i]));
        if (i + 1 < sections.size()) divider(out);
    }
}
