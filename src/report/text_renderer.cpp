#include "report/text_renderer.hpp"

#include <algorithm>
#include <cassert>
#include <charconv>
#include <cstring>

#include "report/column_writer.hpp"
#include "report/model_walk.hpp"

// A report is some ninety short lines, so each line is written with as few steps as possible:
// room for the whole line is made once, its label is one copy of fixed length, and its value and
// the values joined to it are copied in after it. The walk hands every line over with its field,
// label and kind known when compiling, so each line compiles to just these steps. The small steps
// are always inlined: a call each would cost as much as the step.

namespace {

// Each field's label with the blanks and ": " that follow it.
using padded_label = std::array<char, label_width>;

constexpr padded_label padded(std::string_view label) {
    padded_label line{};
    for (std::size_t i = 0; i < line.size(); ++i) line[i] = i < label.size() ? label[i] : ' ';
    line[label_width - 2] = ':';
    return line;
}

// Every field's label ends before the colon: a longer one would need a line of its own.
static_assert(std::all_of(fields.begin(), fields.end(), [](const field_info& field) {
    return field.label.size() < label_width - 2;
}));

constexpr std::array<padded_label, field_count> padded_labels = [] {
    std::array<padded_label, field_count> labels{};
    for (std::size_t i = 0; i < field_count; ++i) labels[i] = padded(fields[i].label);
    return labels;
}();

constexpr std::size_t widest_number = 11;  // -2147483648

[[gnu::always_inline]] inline char* put(char* at, std::string_view text) {
    return copy_text(at, text);
}

// Most numbers in a report lie between -9 (a personality score) and 999 (a weight), most of them
// below 100; those are written without a library call, the commonest first.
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
    if (value > -10 && value < 0) {
        at[0] = '-';
        at[1] = static_cast<char>('0' - value);
        return at + 2;
    }
    if (value >= 100 && value < 1000) {
        at[0] = static_cast<char>('0' + value / 100);
        at[1] = static_cast<char>('0' + value / 10 % 10);
        at[2] = static_cast<char>('0' + value % 10);
        return at + 3;
    }
    return std::to_chars(at, at + widest_number, value).ptr;
}

// The words a value is shown after: the line's label again, for the rows whose field says so
// ("Racial Wealth: Comfortable"), or none.
constexpr std::string_view label_separator = ": ";
[[gnu::always_inline]] inline std::string_view repeated_label(const report_row& row) {
    return row.value.repeats_label ? fields[static_cast<std::size_t>(row.field)].label
                                   : std::string_view();
}

[[gnu::always_inline]] inline char* put_value(char* at, const report_row& row) {
    if (row.kind == value_kind::number && row.value.text.empty()) {
        return put_number(at, row.value.number);
    }
    if (row.value.repeats_label) at = put(put(at, repeated_label(row)), label_separator);
    return put(at, row.value.text);
}

// The room a line needs after its label: its value (or list entry), the label it repeats, and
// what is joined to it.
[[gnu::always_inline]] inline std::size_t value_room(const report_row& row, std::string_view value,
                                                     std::span<const report_row> joined) {
    std::size_t room =
        repeated_label(row).size() + label_separator.size() + value.size() + widest_number + 1;
    for (const report_row& each : joined) {
        room += each.label.size() + each.value.text.size() + widest_number;
    }
    return room;
}

// Starts a line with the row's padded label, followed for a list entry by its number. Returns
// where the value goes; room for `after_label` more bytes is made. end_line keeps the line.
[[gnu::always_inline]] inline char* start_line(text_buffer& out, const report_row& row, int number,
                                               std::size_t after_label) {
    const auto index = static_cast<std::size_t>(row.field);
    if (row.label != fields[index].label) {  // a label chosen for this species
        start_labelled(out, row.label);
        return room(out, after_label);
    }
    char* const at = room(out, label_width + after_label);
    std::memcpy(at, padded_labels[index].data(), label_width);
    if (number > 0) put_number(at + row.label.size(), number);
    return at + label_width;
}

// Ends a line, whose value ends at `at`, with the joined rows, each after its joining words.
[[gnu::always_inline]] inline void end_line(text_buffer& out, char* at,
                                            std::span<const report_row> joined) {
    for (const report_row& each : joined) at = put_value(put(at, each.label), each);
    *at++ = '\n';
    advance_to(out, at);
}

// Writes each section and line of the walk as it is visited.
struct text_writer {
    text_buffer& out;
    bool first_section = true;

    // A divider between sections; a section's heading on a line of its own when it has one.
    [[gnu::always_inline]] void section(std::string_view, std::string_view section_heading) {
        if (!first_section) divider(out);
        first_section = false;
        if (!section_heading.empty()) heading(out, section_heading);
    }

    // The line of a row, or for a list a line an entry, numbered 1, 2, 3 after its label.
    [[gnu::always_inline]] void line(const report_row& row, std::span<const report_row> joined) {
        if (row.kind != value_kind::list || row.value.items.empty()) {
            char* const value = start_line(out, row, 0, value_room(row, row.value.text, joined));
            end_line(out, put_value(value, row), joined);
            return;
        }
        int number = 0;
        for (const std::string_view entry : row.value.items) {
            char* const value = start_line(out, row, ++number, value_room(row, entry, joined));
            end_line(out, put(value, entry), joined);
        }
    }
};

}  // namespace

void render_text(const creature_data_type& creature, item_pool& items, text_buffer& out) {
    text_writer writer{out};
    walk_model(creature, items, writer);
    assert(out.size <= out.capacity);  // every line stayed within the room made for it
}
