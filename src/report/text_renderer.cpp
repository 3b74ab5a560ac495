#include "report/text_renderer.hpp"

#include <charconv>
#include <cstring>

#include "report/column_writer.hpp"

// A report is some eighty short lines, so each line is written with as few steps as possible:
// room for the whole line is made once, then its parts are copied in.

namespace {

// Each field's label with the blanks and ": " that follow it, so that a labelled line starts
// with one copy of fixed length.
using padded_label = std::array<char, label_width>;

constexpr padded_label padded(std::string_view label) {
    padded_label line{};
    for (std::size_t i = 0; i < line.size(); ++i) line[i] = i < label.size() ? label[i] : ' ';
    line[label_width - 2] = ':';
    return line;
}

constexpr std::array<padded_label, field_count> padded_labels = [] {
    std::array<padded_label, field_count> labels{};
    for (std::size_t i = 0; i < field_count; ++i) labels[i] = padded(fields[i].label);
    return labels;
}();

constexpr std::size_t widest_number = 11;  // -2147483648

char* put(char* at, std::string_view text) {
    if (!text.empty()) std::memcpy(at, text.data(), text.size());
    return at + text.size();
}

// The longest a row's value can be written.
std::size_t value_room(const report_row& row) {
    return row.label.size() + row.value.text.size() + widest_number;
}

[[gnu::always_inline]] inline char* put_value(char* at, const report_row& row) {
    if (row.kind == value_kind::number && row.value.text.empty()) {
        return std::to_chars(at, at + widest_number, row.value.number).ptr;
    }
    return put(at, row.value.text);
}

// The line of a row with the fields table's label, its value and nothing joined to it: most
// lines of a report.
void put_simple_line(text_buffer& out, const report_row& row) {
    char* const start = room(out, label_width + row.value.text.size() + widest_number + 1);
    std::memcpy(start, padded_labels[static_cast<std::size_t>(row.field)].data(), label_width);
    char* at = put_value(start + label_width, row);
    *at++ = '\n';
    advance(out, static_cast<std::size_t>(at - start));
}

// Any labelled line: the row's label (with `number` after it for a list entry), then `value`
// or the list entry, then the rows joined to it, each after its joining words.
void put_line(text_buffer& out, const report_row& row, int number, const report_row* value_row,
              std::string_view entry, std::span<const report_row> joined) {
    const auto index = static_cast<std::size_t>(row.field);
    if (row.label.data() != fields[index].label.data()) {
        start_labelled(out, row.label);  // a label the model chose for this species
    } else {
        char* at = room(out, label_width);
        std::memcpy(at, padded_labels[index].data(), label_width);
        if (number > 0) std::to_chars(at + row.label.size(), at + label_width - 2, number);
        advance(out, label_width);
    }
    const std::string_view value = value_row != nullptr ? value_row->value.text : entry;
    std::size_t needed = value.size() + widest_number + 1;
    for (const report_row& each : joined) needed += value_room(each);
    char* const start = room(out, needed);
    char* at = value_row != nullptr ? put_value(start, *value_row) : put(start, entry);
    for (const report_row& each : joined) at = put_value(put(at, each.label), each);
    *at++ = '\n';
    advance(out, static_cast<std::size_t>(at - start));
}

// The rows of a section, each with the rows joined to it; a list gives a line an entry,
// numbered 1, 2, 3 after its label.
void put_rows(text_buffer& out, std::span<const report_row> rows) {
    for (std::size_t at = 0; at < rows.size(); at += 1 + rows[at].joined_rows) {
        const report_row& row = rows[at];
        const auto joined = rows.subspan(at + 1, row.joined_rows);
        if (row.kind == value_kind::list && !row.value.items.empty()) {
            int number = 0;
            for (const std::string_view entry : row.value.items) {
                put_line(out, row, ++number, nullptr, entry, joined);
            }
        } else if (joined.empty() && row.label.data() == info(row.field).label.data()) {
            put_simple_line(out, row);
        } else {
            put_line(out, row, 0, &row, {}, joined);
        }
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
