#include "report/model.hpp"

#include <cassert>

#include "report/field_values.hpp"

namespace {

struct model_builder {
    const creature_data_type& creature;
    report_model& model;
    std::size_t line_start = 0;  // the row whose line a joined row goes on
};

// A joined value after one that shows nothing drops the leading ", " of its joining words.
std::string_view joining_words(const report_model& model, std::string_view words) {
    if (!words.starts_with(", ") || model.row_count == 0) return words;
    const report_row& before = model.rows[model.row_count - 1];
    const bool shows_nothing = before.kind == value_kind::text && before.value.text.empty();
    return shows_nothing ? words.substr(2) : words;
}

// Adds the field's row when the species shows it.
template <field_id field>
void add_row(model_builder& builder) {
    report_model& model = builder.model;
    assert(model.row_count < model.rows.size());
    report_row& row = model.rows[model.row_count];
    row.value = read_field(builder.creature, field, model.items);
    if (!row.value.present) return;
    row.field = field;
    row.kind = info(field).kind;
    row.joined_rows = 0;
    constexpr std::string_view joined_by = info(field).joined_by;
    row.joined = !joined_by.empty();
    if constexpr (joined_by.empty()) {
        row.label = info(field).label;
        builder.line_start = model.row_count;
    } else {
        row.label = joining_words(model, joined_by);
        ++model.rows[builder.line_start].joined_rows;
    }
    ++model.row_count;
}

// A section with the fields the species shows, in this order; left out when it shows none.
template <field_id... section_fields>
void add_section(model_builder& builder, std::string_view title, std::string_view heading) {
    report_model& model = builder.model;
    const std::size_t first_row = model.row_count;
    (add_row<section_fields>(builder), ...);
    if (model.row_count == first_row) return;
    assert(model.section_count < model.sections.size());
    model.sections[model.section_count++] = {title, heading, first_row,
                                             model.row_count - first_row};
}

// A species with no natural weapon, poison or extraordinary weapon shows one line, "None",
// labelled with the section's heading.
void add_weapons_section(model_builder& builder) {
    using enum field_id;
    constexpr std::string_view heading = "CREATURE'S NATURAL WEAPONS";
    add_section<weapons, poisons, poison_potency, extraordinary_weapon>(builder, "Natural Weapons",
                                                                        heading);
    report_section& section = builder.model.sections[builder.model.section_count - 1];
    report_row& first = builder.model.rows[section.first_row];
    if (first.field == weapons && first.value.items.empty()) {
        section.heading = {};
        first.label = heading;
    }
}

}  // namespace

void build_model(const creature_data_type& creature, report_model& model) {
    model.section_count = 0;
    model.row_count = 0;
    model.items.used = 0;
    model_builder builder{creature, model, 0};
    using enum field_id;
    add_section<name>(builder, "Name", "");
    add_section<environment, surroundings>(builder, "Home Environment", "");
    add_section<diet, feeding_method, secondary_diet, secondary_feeding_method, metabolism>(
        builder, "Diet", "CREATURE'S DIET");
    add_section<society>(builder, "Society", "");
    add_section<size, build, weight>(builder, "Size and Bulk", "CREATURE'S SIZE AND BULK");
    add_section<food_chain>(builder, "Position in the Food Chain", "");
    add_section<offspring, lifespan, sexes, delivery, special_features>(
        builder, "Reproductive Strategy", "CREATURE'S REPRODUCTIVE STRATEGY");
    add_section<movement, symmetry, posture, limbs, walking_limbs, walking_limb_type,
                handling_limbs, handling_limb_type, extra_limbs, extra_limb_st, extra_limb_dx,
                extra_limb_sens>(builder, "Body Plan", "CREATURE'S BODY PLAN");
    add_weapons_section(builder);
    add_section<integument>(builder, "Integument", "");
    add_section<voice_box, special_comms>(builder, "Means of Communication",
                                          "CREATURE'S MEANS OF COMMUNICATION");
    add_section<vision, eyes, eye_placement, special_vision, hearing, special_hearing, kinesthetic,
                special_kinesthetic, taste, smell>(builder, "Senses", "CREATURE'S SENSES");
    add_section<mental_ability>(builder, "Special Mental Abilities", "");
    add_section<chauvinism_trait, chauvinism, concentration_trait, concentration, curiosity_trait,
                curiosity, egotism_trait, egotism, empathy_trait, empathy, gregariousness_trait,
                gregariousness, imagination_trait, imagination, suspicion_trait, suspicion>(
        builder, "Personality Traits", "CREATURE'S PERSONALITY TRAITS");
    add_section<st, increased_strength, dx, iq, presentient, ht>(builder, "Statistics",
                                                                 "CREATURE'S STATISTICS");
    add_section<other>(builder, "Other Characteristics", "OTHER CHARACTERISTICS");
    add_section<galactic_standing, special_cases, wealth>(builder, "Galactic Standing",
                                                          "CREATURE'S 'FAMILY TIES' (OPTIONAL)");
}
