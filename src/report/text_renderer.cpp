#include "report/text_renderer.hpp"

#include <algorithm>
#include <cassert>
#include <charconv>
#include <cstring>

#include "report/column_writer.hpp"  // label_width
#include "report/model_walk.hpp"

// A report is some ninety short lines, so each line is written with as few steps as possible:
// room for the whole report is made once, a line's label is one copy of fixed length, and its
// value and the values joined to it are copied in after it. The walk hands every line over with its
// field, label and kind known when compiling, so each line compiles to just these steps. The small
// steps are always inlined: a call each would cost as much as the step.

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

// The words a value is shown after: the line's label again, for the fields that say so for the
// species ("Racial Wealth: Comfortable"), or none.
constexpr std::string_view label_separator = ": ";

[[gnu::always_inline]] inline bool label_repeated(std::size_t field_index,
                                                  const creature_data_type& creature) {
    const field_info& field = fields[field_index];
    return field.label_repeated != nullptr && field.label_repeated(creature);
}

// The value of the field at `field_index`: its text, or its number where it shows one. (The
// steps of a line take a row's parts rather than the row, which the compiler then keeps in
// registers instead of writing it out for every field: some 300 fewer instructions a species.)
[[gnu::always_inline]] inline char* put_value(char* at, std::size_t field_index, value_kind kind,
                                              std::string_view text, int number,
                                              const creature_data_type& creature) {
    if (kind == value_kind::number && text.empty()) return put_number(at, number);
    if (label_repeated(field_index, creature)) {
        at = put(put(at, fields[field_index].label), label_separator);
    }
    return put(at, text);
}

constexpr std::string_view dashes =
    "------------------------------------------------------------------------------------------"
    "--";
static_assert(dashes.size() == 92);

// The label a line may have in place of its own: its section's heading, on the section's one
// line (an unarmed species' weapons). It fits before the colon too.
static_assert(std::all_of(fields.begin(), fields.end(), [](const field_info& field) {
    return field.section->heading.size() < label_width - 2;
}));
constexpr std::array<padded_label, field_count> padded_headings = [] {
    std::array<padded_label, field_count> labels{};
    for (std::size_t i = 0; i < field_count; ++i) labels[i] = padded(fields[i].section->heading);
    return labels;
}();

// Room for a whole report is made once, before its first line, so that no line has to check
// the room it needs, and where the next line goes is kept by the writer rather than read back
// from the buffer after every copy into it: checking line by line, a text batch took 10,279
// instructions a species, against 9,677 (with the joining words known when compiling, in
// model_walk.hpp). The most a report can take is known when compiling, but for the species'
// name: each field's longest line, the list entries as many as a species can have, and a divider
// and a heading before each field.

// The most bytes a field's value shows: its longest value, or a number.
constexpr std::size_t longest_value(const field_info& field) {
    std::size_t longest = field.kind == value_kind::number ? widest_number : 0;
    for (const std::string_view value : field.values) longest = std::max(longest, value.size());
    return longest;
}

// The most bytes a line of the field at `at` takes (a list's line for each entry), the name
// aside: the padded label, the label repeated, the value, the fields joined to it, the line end.
constexpr std::size_t longest_line(std::size_t at) {
    const field_info& field = fields[at];
    std::size_t bytes = label_width + longest_value(field) + 1;
    if (field.label_repeated != nullptr) bytes += field.label.size() + label_separator.size();
    for (std::size_t joined = 0; joined < field_count; ++joined) {
        if (fields[joined].joins != field.key) continue;
        bytes += fields[joined].joined_by.size() + longest_value(fields[joined]);
    }
    return bytes;
}

constexpr std::size_t most_bytes_but_the_name = [] {
    std::size_t bytes = 0;
    std::size_t longest_entry = 0;
    for (std::size_t at = 0; at < field_count; ++at) {
        if (!fields[at].joins.empty()) continue;  // shown on the line of the field it joins
        bytes += 2 * (dashes.size() + 1) + longest_line(at);
        if (fields[at].kind == value_kind::list) {
            longest_entry = std::max(longest_entry, longest_line(at));
        }
    }
    return bytes + std::tuple_size_v<decltype(item_pool::items)> * longest_entry;
}();

// A text alone on its line.
[[gnu::always_inline]] inline char* put_line(char* at, std::string_view text) {
    std::memcpy(at, text.data(), text.size());
    at[text.size()] = '\n';
    return at + text.size() + 1;
}

// Starts a line with the row's padded label, followed for a list entry by its number, and
// returns where the value goes.
[[gnu::always_inline]] inline char* start_line(char* at, std::size_t field_index,
                                               std::string_view label, int number) {
    if (label != fields[field_index].label) {  // the section's heading, on its one line
        std::memcpy(at, padded_headings[field_index].data(), label_width);
        return at + label_width;
    }
    std::memcpy(at, padded_labels[field_index].data(), label_width);
    if (number > 0) put_number(at + label.size(), number);
    return at + label_width;
}

// Ends a line, whose value ends at `at`, with the joined rows, each after its joining words.
[[gnu::always_inline]] inline char* end_line(char* at, std::span<const report_row> joined,
                                             const creature_data_type& creature) {
    for (const report_row& each : joined) {
        at = put_value(put(at, each.label), static_cast<std::size_t>(each.field), each.kind,
                       each.value.text, each.value.number, creature);
    }
    *at = '\n';
    return at + 1;
}

// Writes each section and line of the walk as it is visited, at `at`, in room made for them.
struct text_writer {
    const creature_data_type& creature;
    char* at;
    bool first_section = true;

    // A divider between sections; a section's heading on a line of its own when it has one.
    [[gnu::always_inline]] void section(std::string_view, std::string_view section_heading) {
        if (!first_section) at = put_line(at, dashes);
        first_section = false;
        if (!section_heading.empty()) at = put_line(at, section_heading);
    }

    // The line of a row, or for a list a line an entry, numbered 1, 2, 3 after its label.
    [[gnu::always_inline]] void line(const report_row& row, std::span<const report_row> joined) {
        const auto index = static_cast<std::size_t>(row.field);
        if (row.kind != value_kind::list || row.value.items.empty()) {
            char* const value = start_line(at, index, row.label, 0);
            at = end_line(
                put_value(value, index, row.kind, row.value.text, row.value.number, creature),
                joined, creature);
            return;
        }
        int number = 0;
        for (const std::string_view entry : row.value.items) {
            at = end_line(put(start_line(at, index, row.label, ++number), entry), joined, creature);
        }
    }
};

}  // namespace

void render_text(const creature_data_type& creature, item_pool& items, text_buffer& out) {
    const std::size_t most = most_bytes_but_the_name + creature.name.size();
    text_writer writer{creature, room(out, most)};
    walk_model(creature, items, writer);
    assert(writer.at <= view(out).end() + most);  // the report stayed within the room made
    advance_to(out, writer.at);
}
