#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "core/creature.hpp"
#include "core/stage_id.hpp"

// What the report knows of one field, as one row of the field table (fields.hpp): every line of
// the report shows one field, or a few side by side, and each field has a stable key, the name
// people type to search for it and the name it has in JSON.

// A field by its place in the field table.
enum class field_id : std::uint8_t {};

enum class value_kind : std::uint8_t {
    text,
    number,
    list,  // numbered lines, one per entry
    flag,  // shown only by the words that join it to the line before
};

// A part of the report: a short title ("Diet") and the heading line over its lines, empty when
// the section is one labelled line ("CREATURE'S SOCIETY").
struct section_info {
    std::string_view title;
    std::string_view heading;
};

// List entries gathered while reading a species' fields; a list value views a run of them.
// Large enough for every list of one species at once: the other characteristics and the six
// repeat lists, full.
struct item_pool {
    std::array<std::string_view, 128> items;
    std::size_t used = 0;
};
static_assert(std::tuple_size_v<decltype(item_pool::items)> >=
              other_capacity + 6 * std::tuple_size_v<repeat_list<weapon_type>>);

// What one field holds for one species. (The small members come last, side by side, so that a
// value is made with fewer stores: a text batch takes some 40 fewer instructions a species.)
struct field_value {
    std::string_view text{};  // a text; for a number, a word shown in its place ("Many");
                              // for a list without entries, what its line shows (unarmed_text)
    std::span<const std::string_view> items{};  // a list's entries, empty ones left out
    int number = 0;
    bool present = false;  // false when the report leaves the field's line out
};

// Reads a field's value from a species (`present` is left to the field's `shows`); list entries
// go into the pool.
using field_reader = field_value (*)(const creature_data_type&, item_pool&);
// Whether the report shows the field's line for a species.
using field_shown = bool (*)(const creature_data_type&);

constexpr bool always(const creature_data_type&) {
    return true;
}

// Shown when its value holds something: a text that is not empty, a list with an entry, or a
// text in place of its entries (an unarmed species' weapons).
inline constexpr field_shown when_held = nullptr;

// What a list without entries is, to the search and the statistics: the word the report shows in
// place of the weapons of a species that has none, and JSON's empty list.
inline constexpr std::string_view no_entries = unarmed_text;

constexpr bool holds_something(const field_value& value) {
    return !value.text.empty() || !value.items.empty();
}

struct field_info {
    std::string_view key;
    // The label of the field's line; for a list, the words before each entry's number.
    std::string_view label;
    const section_info* section = nullptr;
    value_kind kind = value_kind::text;
    field_reader read = nullptr;
    field_shown shows = always;
    // The stage after which the field's value, and whether the report shows it, are final: a
    // search can test a condition on the field as soon as that stage has run. A field that later
    // stages adjust or append to is final only after the last of them.
    stage_id decided_after = stage_id::environment;
    // For a field shown on the line of another: that field's key, and the words between its
    // value and this one. A leading ", " is dropped when the value before shows nothing.
    std::string_view joins{};
    std::string_view joined_by{};
    // For an enumerated text, every value the tables produce, in the tables' order; for a
    // number, the words it may show in place of the number ("Many").
    std::span<const std::string_view> values{};
    // For a number, the lowest and the highest the tables produce.
    int lowest = 0;
    int highest = 0;
    // An enumerated text whose values run from least to most, so that < <= > >= compare them.
    bool ordered = false;
    // For the fields the one-sentence summary draws on: its words for each value, in the order
    // of `values`; empty words leave the value out of the sentence.
    std::span<const std::string_view> summary_words{};
    // False for the name, which is given, not rolled: it is neither searched for nor counted.
    bool rolled = true;
    // For the text report: whether the line shows its label again before the value for a species
    // ("Racial Wealth: Comfortable"); no line does where this is null.
    field_shown label_repeated = nullptr;
};
