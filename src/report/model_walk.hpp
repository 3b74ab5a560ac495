#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>
#include <utility>

#include "core/creature.hpp"
#include "report/field_values.hpp"
#include "report/fields.hpp"
#include "report/model.hpp"

// The rules of the report model, as a walk through one species' report: which sections and lines
// it shows, in which order, under which labels, with which joining words. build_model keeps what
// the walk visits as a report_model for the renderers that read one; the text renderer writes
// each line as it is visited, so a text batch neither stores the rows nor reads them back. Both
// see the same report because there is one walk.
//
// A visitor has two calls:
//   section(title, heading)  before the first line of a section that shows any line;
//   line(row, joined)        a row that begins a line, and the rows shown on that line after it.
// The walk is inlined into each visitor, so the visitor sees every field, label and heading as a
// constant and keeps only the case it needs.

namespace model_walk {

// How many of the fields after `field` are shown on its line: fields are listed in the order of
// the report, so those are the ones right after it that have joining words.
constexpr std::size_t joined_count(field_id field) {
    std::size_t count = 0;
    for (auto at = static_cast<std::size_t>(field) + 1;
         at < field_count && !fields[at].joined_by.empty(); ++at) {
        ++count;
    }
    return count;
}

constexpr field_id field_after(field_id field, std::size_t steps) {
    return static_cast<field_id>(static_cast<std::size_t>(field) + steps);
}

// The fields of a section follow one another in the fields table, so that the fields joined to a
// line are the ones listed right after it.
template <field_id... section_fields>
constexpr bool in_table_order() {
    constexpr std::array<field_id, sizeof...(section_fields)> listed{section_fields...};
    for (std::size_t at = 1; at < listed.size(); ++at) {
        if (listed[at] != field_after(listed[at - 1], 1)) return false;
    }
    return true;
}

// What the walk keeps as it goes: the species, where list entries go, the visitor, and the
// section under way, which is visited only once it shows a line.
template <typename Visitor>
struct walk_state {
    const creature_data_type& creature;
    item_pool& items;
    Visitor& visitor;
    std::string_view title;    // of the section being walked
    std::string_view heading;  // of the section being walked
    bool section_shown = false;
};

// A row of the species' report, present or not.
template <field_id field>
[[gnu::always_inline]] inline report_row read_row(const creature_data_type& creature,
                                                  item_pool& items, std::string_view label) {
    return {.field = field,
            .kind = info(field).kind,
            .joined_rows = 0,
            .label = label,
            .value = read_field(creature, field, items)};
}

// A joined value after one that shows nothing drops the leading ", " of its joining words.
inline std::string_view joining_words(const report_row& before, std::string_view words) {
    const bool shows_nothing = before.kind == value_kind::text && before.value.text.empty();
    return shows_nothing && words.starts_with(", ") ? words.substr(2) : words;
}

// Adds the joined field `field` to a line's joined rows when the species shows it.
template <field_id field, std::size_t size>
[[gnu::always_inline]] inline void add_joined(const creature_data_type& creature, item_pool& items,
                                              const report_row& line_row,
                                              std::array<report_row, size>& joined,
                                              std::size_t& shown) {
    report_row& row = joined[shown];
    row = read_row<field>(creature, items, {});
    if (!row.value.present) return;
    row.label = joining_words(shown == 0 ? line_row : joined[shown - 1], info(field).joined_by);
    ++shown;
}

// The joined rows of the line of `field` that the species shows: those of field + 1, field + 2,
// ... up to its joined count. Returns how many are shown.
template <field_id field, std::size_t... step>
[[gnu::always_inline]] inline std::size_t read_joined(
    const creature_data_type& creature, item_pool& items, const report_row& line_row,
    std::array<report_row, sizeof...(step)>& joined, std::index_sequence<step...>) {
    std::size_t shown = 0;
    (add_joined<field_after(field, step + 1)>(creature, items, line_row, joined, shown), ...);
    return shown;
}

// The line of `field` with the fields joined to it that the species shows; nothing when the
// species does not show the field itself.
template <field_id field, typename Visitor>
[[gnu::always_inline]] inline void visit_line(walk_state<Visitor>& walk,
                                              std::string_view label = info(field).label) {
    report_row row = read_row<field>(walk.creature, walk.items, label);
    if (!row.value.present) return;
    constexpr std::size_t joinable = joined_count(field);
    std::array<report_row, joinable> joined;
    const std::size_t shown = read_joined<field>(walk.creature, walk.items, row, joined,
                                                 std::make_index_sequence<joinable>{});
    row.joined_rows = static_cast<std::uint8_t>(shown);
    if (!walk.section_shown) {
        walk.visitor.section(walk.title, walk.heading);
        walk.section_shown = true;
    }
    walk.visitor.line(row, std::span<const report_row>(joined.data(), shown));
}

// A field of a section: a line, unless it is joined to the line before, which shows it.
template <field_id field, typename Visitor>
[[gnu::always_inline]] inline void visit_field(walk_state<Visitor>& walk) {
    if constexpr (info(field).joined_by.empty()) visit_line<field>(walk);
}

// A section with the lines the species shows, in this order; left out when it shows none.
// Every field of the section is listed, joined ones too, so that the list reads as the report.
template <field_id... section_fields, typename Visitor>
[[gnu::always_inline]] inline void visit_section(walk_state<Visitor>& walk, std::string_view title,
                                                 std::string_view heading) {
    static_assert(in_table_order<section_fields...>());
    walk.title = title;
    walk.heading = heading;
    walk.section_shown = false;
    (visit_field<section_fields>(walk), ...);
}

// A species with no natural weapon, poison or extraordinary weapon shows one line, "None",
// labelled with the section's heading.
template <typename Visitor>
[[gnu::always_inline]] inline void visit_weapons_section(walk_state<Visitor>& walk) {
    using enum field_id;
    constexpr std::string_view title = "Natural Weapons";
    constexpr std::string_view heading = "CREATURE'S NATURAL WEAPONS";
    if (!field_reading::unarmed(walk.creature)) {
        visit_section<weapons, poisons, poison_potency, extraordinary_weapon>(walk, title, heading);
        return;
    }
    visit_section<>(walk, title, "");
    visit_line<weapons>(walk, heading);
}

}  // namespace model_walk

// Walks the report of a finished species, calling the visitor's section() and line() in the
// order of the report. List entries are placed in `items`, which the visited rows view.
template <typename Visitor>
[[gnu::always_inline]] inline void walk_model(const creature_data_type& creature, item_pool& items,
                                              Visitor& visitor) {
    using namespace model_walk;
    using enum field_id;
    items.used = 0;
    walk_state<Visitor> walk{creature, items, visitor, {}, {}, false};
    visit_section<name>(walk, "Name", "");
    visit_section<environment, surroundings>(walk, "Home Environment", "");
    visit_section<diet, feeding_method, secondary_diet, secondary_feeding_method, metabolism>(
        walk, "Diet", "CREATURE'S DIET");
    visit_section<society>(walk, "Society", "");
    visit_section<size, build, weight>(walk, "Size and Bulk", "CREATURE'S SIZE AND BULK");
    visit_section<food_chain>(walk, "Position in the Food Chain", "");
    visit_section<offspring, lifespan, sexes, delivery, special_features>(
        walk, "Reproductive Strategy", "CREATURE'S REPRODUCTIVE STRATEGY");
    visit_section<movement, symmetry, posture, limbs, walking_limbs, walking_limb_type,
                  handling_limbs, handling_limb_type, extra_limbs, extra_limb_st, extra_limb_dx,
                  extra_limb_sens>(walk, "Body Plan", "CREATURE'S BODY PLAN");
    visit_weapons_section(walk);
    visit_section<integument>(walk, "Integument", "");
    visit_section<voice_box, special_comms>(walk, "Means of Communication",
                                            "CREATURE'S MEANS OF COMMUNICATION");
    visit_section<vision, eyes, eye_placement, special_vision, hearing, special_hearing,
                  kinesthetic, special_kinesthetic, taste, smell>(walk, "Senses",
                                                                  "CREATURE'S SENSES");
    visit_section<mental_ability>(walk, "Special Mental Abilities", "");
    visit_section<chauvinism_trait, chauvinism, concentration_trait, concentration, curiosity_trait,
                  curiosity, egotism_trait, egotism, empathy_trait, empathy, gregariousness_trait,
                  gregariousness, imagination_trait, imagination, suspicion_trait, suspicion>(
        walk, "Personality Traits", "CREATURE'S PERSONALITY TRAITS");
    visit_section<st, increased_strength, dx, iq, presentient, ht>(walk, "Statistics",
                                                                   "CREATURE'S STATISTICS");
    visit_section<other>(walk, "Other Characteristics", "OTHER CHARACTERISTICS");
    visit_section<galactic_standing, special_cases, wealth>(walk, "Galactic Standing",
                                                            "CREATURE'S 'FAMILY TIES' (OPTIONAL)");
}
