#include "report/model.hpp"

#include <cassert>
#include <initializer_list>

namespace {

struct model_builder {
    const creature_data_type& creature;
    report_model& model;
};

void add_row(model_builder& builder, field_id field, const field_value& value) {
    report_model& model = builder.model;
    assert(model.row_count < model.rows.size());
    const field_info& about = info(field);
    report_row& row = model.rows[model.row_count++];
    row.field = field;
    row.value = value;
    row.joined = !about.joined_by.empty();
    row.label = row.joined ? about.joined_by : about.label;
    // a joined value after one that shows nothing drops its leading ", "
    if (row.joined && row.label.starts_with(", ") && model.row_count > 1) {
        const report_row& before = model.rows[model.row_count - 2];
        if (before.value.text.empty() && info(before.field).kind == value_kind::text) {
            row.label.remove_prefix(2);
        }
    }
}

// A section with the fields that the species shows; left out when it shows none of them.
void add_section(model_builder& builder, std::string_view title, std::string_view heading,
                 std::initializer_list<field_id> section_fields) {
    report_model& model = builder.model;
    const std::size_t first_row = model.row_count;
    for (const field_id field : section_fields) {
        const field_value value = value_of(builder.creature, field, model.items);
        if (value.present) add_row(builder, field, value);
    }
    if (model.row_count == first_row) return;
    assert(model.section_count < model.sections.size());
    model.sections[model.section_count++] = {title, heading, first_row,
                                             model.row_count - first_row};
}

// A species with no natural weapon, poison or extraordinary weapon shows one line, "None",
// labelled with the section's heading.
void add_weapons_section(model_builder& builder) {
    constexpr std::string_view heading = "CREATURE'S NATURAL WEAPONS";
    add_section(builder, "Natural Weapons", heading,
                {field_id::weapons, field_id::poisons, field_id::poison_potency,
                 field_id::extraordinary_weapon});
    report_section& section = builder.model.sections[builder.model.section_count - 1];
    report_row& first = builder.model.rows[section.first_row];
    if (first.field == field_id::weapons && first.value.items.empty()) {
        section.heading = {};
        first.label = heading;
    }
}

}  // namespace

void build_model(const creature_data_type& creature, report_model& model) {
    model.section_count = 0;
    model.row_count = 0;
    model.items.used = 0;
    model_builder builder{creature, model};
    using enum field_id;
    add_section(builder, "Name", "", {name});
    add_section(builder, "Home Environment", "", {environment, surroundings});
    add_section(builder, "Diet", "CREATURE'S DIET",
                {diet, feeding_method, secondary_diet, secondary_feeding_method, metabolism});
    add_section(builder, "Society", "", {society});
    add_section(builder, "Size and Bulk", "CREATURE'S SIZE AND BULK", {size, build, weight});
    add_section(builder, "Position in the Food Chain", "", {food_chain});
    add_section(builder, "Reproductive Strategy", "CREATURE'S REPRODUCTIVE STRATEGY",
                {offspring, lifespan, sexes, delivery, special_features});
    add_section(
        builder, "Body Plan", "CREATURE'S BODY PLAN",
        {movement, symmetry, posture, limbs, walking_limbs, walking_limb_type, handling_limbs,
         handling_limb_type, extra_limbs, extra_limb_st, extra_limb_dx, extra_limb_sens});
    add_weapons_section(builder);
    add_section(builder, "Integument", "", {integument});
    add_section(builder, "Means of Communication", "CREATURE'S MEANS OF COMMUNICATION",
                {voice_box, special_comms});
    add_section(builder, "Senses", "CREATURE'S SENSES",
                {vision, eyes, eye_placement, special_vision, hearing, special_hearing, kinesthetic,
                 special_kinesthetic, taste, smell});
    add_section(builder, "Special Mental Abilities", "", {mental_ability});
    add_section(builder, "Personality Traits", "CREATURE'S PERSONALITY TRAITS",
                {chauvinism_trait, chauvinism, concentration_trait, concentration, curiosity_trait,
                 curiosity, egotism_trait, egotism, empathy_trait, empathy, gregariousness_trait,
                 gregariousness, imagination_trait, imagination, suspicion_trait, suspicion});
    add_section(builder, "Statistics", "CREATURE'S STATISTICS",
                {st, increased_strength, dx, iq, presentient, ht});
    add_section(builder, "Other Characteristics", "OTHER CHARACTERISTICS", {other});
    add_section(builder, "Galactic Standing", "CREATURE'S 'FAMILY TIES' (OPTIONAL)",
                {galactic_standing, special_cases, wealth});
}
