#include "report/text_renderer.hpp"

#include <charconv>
#include <cstring>

#include "report/column_writer.hpp"

// A report is some eighty short lines, so each line is written with as few steps as possible:
// room for the whole line is made once, its label is one copy of fixed length, and its value
// and the values joined to it are copied in after it. The small steps are always inlined: a
// call each would cost as much as the step.

namespace {

// Each field's label with the blanks and ": " that follow it.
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

[[gnu::always_inline]] inline char* put(char* at, std::string_view text) {
    return copy_text(at, text);
}

// Most numbers in a report are below 100; those take a digit or two without a library call.
[[gnu::always_inline]] inline char* put_number(char* at, int value) {
    if (value >= 0 && value < 10) {
        *at = static_cast<char>('0' + value);
        return at + 1;
    }
    if (value >= 10 && value < 100) {
        at[0] = static_cast<char>('0' + value / 10);
        at[1] = static_cast<char>('0' + value % 10);
        return at + 2;
    }
    return std::to_chars(at, at + widest_number, value).ptr;
}

[[gnu::always_inline]] inline char* put_value(char* at, const report_row& row) {
    if (row.kind == value_kind::number && row.value.text.empty()) {
        return put_number(at, row.value.number);
    }
    return put(at, row.value.text);
}

// The room a line needs after its label: its value (or list entry) and what is joined to it.
[[gnu::always_inline]] inline std::size_t value_room(std::string_view value,
                                                     std::span<const report_row> joined) {
    std::size_t room = value.size() + widest_number + 1;
    for (const report_row& each : joined) {
        room += each.label.size() + each.value.text.size() + widest_number;
    }
    return room;
}

// Starts a line with the row's padded label, followed for a list entry by its number. Returns
// where the value goes; room for `after_label` more bytes is made.
[[gnu::always_inline]] inline char* start_line(text_buffer& out, const report_row& row, int number,
                                               std::size_t after_label) {
    const auto index = static_cast<std::size_t>(row.field);
    if (row.label.data() != fields[index].label.data()) {  // a label chosen for this species
        start_labelled(out, row.label);
        return room(out, after_label);
    }
    char* const at = room(out, label_width + after_label);
    std::memcpy(at, padded_labels[index].data(), label_width);
    if (number > 0) put_number(at + row.label.size(), number);
    advance(out, label_width);
    return at + label_width;
}

// Ends a line begun at `start` with the joined rows, each after its joining words.
[[gnu::always_inline]] inline void end_line(text_buffer& out, char* start, char* at,
                                            std::span<const report_row> joined) {
    for (const report_row& each : joined) at = put_value(put(at, each.label), each);
    *at++ = '\n';
    advance(out, static_cast<std::size_t>(at - start));
}

// The line of a row, or for a list a line an entry, numbered 1, 2, 3 after its label.
void put_row(text_buffer& out, const report_row& row, std::span<const report_row> joined) {
    if (row.kind != value_kind::list || row.value.items.empty()) {
        char* const start = start_line(out, row, 0, value_room(row.value.text, joined));
        end_line(out, start, put_value(start, row), joined);
        return;
    }
    int number = 0;
    for (const std::string_view entry : row.value.items) {
        char* const start = start_line(out, row, ++number, value_room(entry, joined));
        end_line(out, start, put(start, entry), joined);
    }
}

}  // namespace

void render_text(const report_model& model, text_buffer& out) {
    const auto sections = sections_of(model);
    for (std::size_t i = 0; i < sections.size(); ++i) {
        if (!sections[i].heading.empty()) heading(out, sections[i].heading);
        const auto rows = rows_of(model, sections[i]);
        for (std::size_t at = 0; at < rows.size(); at += 1 + rows[at].joined_rows) {
            put_row(out, rows[at], rows.subspan(at + 1, rows[at].joined_rows));
        }
        if (i + 1 < sections.size()) divider(out);
    }
}
