#pragma once

#include <array>
#include <cassert>
#include <cstddef>
#include <span>
#include <string_view>
#include <utility>

#include "core/creature.hpp"
#include "report/fields.hpp"
#include "report/model.hpp"

// The walk through one species' report: the field table, in order, with what the table says of
// each field: which lines the species shows, under which sections and labels, with which fields
// joined to them. build_model keeps what the walk visits as a report_model for the renderers
// that read one; the text renderer writes each line as it is visited, so a text batch neither
// stores the rows nor reads them back. Both see the same report because there is one walk.
//
// A visitor has two calls:
//   section(title, heading)  before the first line of a section that shows any line;
//   line(row, joined)        a row that begins a line, and the rows shown on that line after it.

namespace model_walk {

// The most fields shown on one line after the line's own.
inline constexpr std::size_t most_joined = 1;

struct joined_fields {
    std::array<field_id, most_joined> fields{};
    std::size_t count = 0;
};

// For each field, the fields shown on its line, in table order; read from each field's `joins`.
inline constexpr std::array<joined_fields, field_count> joined_to = [] {
    std::array<joined_fields, field_count> all{};
    for (std::size_t at = 0; at < field_count; ++at) {
        if (fields[at].joins.empty()) continue;
        const std::size_t line_at = place_of(fields[at].joins);
        if (line_at == field_count) throw "a field joins a line that no field has";
        joined_fields& line = all[line_at];
        if (line.count == most_joined) throw "more fields joined to one line than most_joined";
        line.fields[line.count++] = static_cast<field_id>(at);
    }
    return all;
}();

// The value of the field at `at` in the table, and whether the species shows it.
template <std::size_t at>
[[gnu::always_inline]] inline field_value read_value(const creature_data_type& creature,
                                                     item_pool& items) {
    constexpr field_info field = fields[at];
    field_value value = field.read(creature, items);
    if constexpr (field.shows == when_held) {
        value.present = holds_something(value);
    } else {
        value.present = field.shows(creature);
    }
    return value;
}

// The row of the field at `at` in the table, present or not.
template <std::size_t at>
[[gnu::always_inline]] inline report_row read_row(const creature_data_type& creature,
                                                  item_pool& items) {
    constexpr field_info field = fields[at];
    return {.field = static_cast<field_id>(at),
            .kind = field.kind,
            .joined_rows = 0,
            .label = field.label,
            .value = read_value<at>(creature, items)};
}

// The words that join a value to the line before: a value after one that shows nothing drops
// the leading ", " of its joining words. Whether the words begin so is known when compiling.
template <std::size_t joined_at>
[[gnu::always_inline]] inline std::string_view joining_words(const report_row& before) {
    constexpr std::string_view words = fields[joined_at].joined_by;
    if constexpr (words.starts_with(", ")) {
        const bool shows_nothing = before.kind == value_kind::text && before.value.text.empty();
        return shows_nothing ? words.substr(2) : words;
    } else {
        return words;
    }
}

// The rows joined to the line of the field at `at` that the species shows.
template <std::size_t at>
using joined_rows = std::array<report_row, joined_to[at].count>;

// Reads the rows joined to `line_row`, the line of the field at `at`; returns how many show.
template <std::size_t at>
[[gnu::always_inline]] inline std::size_t read_joined(const creature_data_type& creature,
                                                      item_pool& items, const report_row& line_row,
                                                      joined_rows<at>& joined) {
    if constexpr (joined_to[at].count == 0) {
        return 0;
    } else {
        constexpr auto joined_at = static_cast<std::size_t>(joined_to[at].fields[0]);
        joined[0] = read_row<joined_at>(creature, items);
        if (!joined[0].value.present) return 0;
        joined[0].label = joining_words<joined_at>(line_row);
        return 1;
    }
}

// What the walk keeps as it goes: the species, where list entries go, the visitor, and whether
// the section under way has been visited, which it is only once it shows a line.
template <typename Visitor>
struct walk_state {
    const creature_data_type& creature;
    item_pool& items;
    Visitor& visitor;
    bool section_shown = false;
};

// One step of the loop over the field table: the line of the field at `at`, with the fields
// joined to it, when the species shows it. A field joined to another's line is shown there.
//
// A section is visited before its first line that shows, so a section that shows no line is
// left out. A list that shows a text in place of its entries (an unarmed species' weapons) is its
// section's one line, labelled with the section's heading.
template <std::size_t at, typename Visitor>
[[gnu::always_inline]] inline void visit_field(walk_state<Visitor>& walk) {
    constexpr field_info field = fields[at];
    if constexpr (at == 0 || fields[at - 1].section != field.section) walk.section_shown = false;
    if constexpr (field.joins.empty()) {
        report_row row = read_row<at>(walk.creature, walk.items);
        if (!row.value.present) return;
        joined_rows<at> joined;
        const std::size_t shown = read_joined<at>(walk.creature, walk.items, row, joined);
        row.joined_rows = static_cast<std::uint8_t>(shown);
        if (!walk.section_shown) {
            bool alone = false;
            if constexpr (field.kind == value_kind::list) alone = row.value.items.empty();
            constexpr section_info section = *field.section;
            if (alone) row.label = section.heading;
            walk.visitor.section(section.title, alone ? std::string_view() : section.heading);
            walk.section_shown = true;
        }
        walk.visitor.line(row, std::span<const report_row>(joined.data(), shown));
    }
}

template <typename Visitor, std::size_t... at>
[[gnu::always_inline]] inline void visit_fields(walk_state<Visitor>& walk,
                                                std::index_sequence<at...>) {
    (visit_field<at>(walk), ...);
}

}  // namespace model_walk

// Walks the report of a finished species, calling the visitor's section() and line() in the
// order of the report. List entries are placed in `items`, which the visited rows view.
//
// The walk is a loop over the field table, unrolled when compiling: each field's reader, label
// and kind are then constants, so each field compiles to just its own steps, inlined into the
// visitor. Written as a plain loop, which calls each field's reader through a pointer and
// handles every kind of field at run time, a text batch took twice the instructions (20,600 a
// species against 10,300).
template <typename Visitor>
[[gnu::always_inline]] inline void walk_model(const creature_data_type& creature, item_pool& items,
                                              Visitor& visitor) {
    items.used = 0;
    model_walk::walk_state<Visitor> walk{creature, items, visitor};
    model_walk::visit_fields(walk, std::make_index_sequence<field_count>{});
    assert(items.used <= items.items.size());
}
