#include "report/fields.hpp"

#include "report/field_values.hpp"

#include <algorithm>

#include "core/enumerations.hpp"

std::optional<field_id> field_named(std::string_view key) {
    const auto found = std::find_if(fields.begin(), fields.end(),
                                    [key](const field_info& field) { return field.key == key; });
    if (found == fields.end()) return std::nullopt;
    return static_cast<field_id>(found - fields.begin());
}

std::string_view clean_text(field_id field, std::string_view text) {
    const std::string_view label = info(field).label;
    if (text.size() > label.size() + 2 && text.starts_with(label) &&
        text.substr(label.size(), 2) == ": ") {
        text.remove_prefix(label.size() + 2);
    }
    return text;
}

field_value value_of(const creature_data_type& creature, field_id field, item_pool& pool) {
    return read_field(creature, field, pool);
}

// Grouped by stage, in run order. A field that later stages adjust or append to is final only
// after the last of them.
stage_id deciding_stage(field_id field) {
    using enum field_id;
    switch (field) {
        case name:  // given, not rolled
        case environment:
        case surroundings:
        case movement:
            return stage_id::environment;
        case diet:
        case feeding_method:
        case secondary_diet:
        case secondary_feeding_method:
            return stage_id::diet;
        case metabolism:
        case society:
            return stage_id::metabolism_society;
        case size:
        case build:
        case weight:
        case increased_strength:
            return stage_id::size;
        case food_chain:
        case offspring:
        case lifespan:
            return stage_id::food_chain;
        case sexes:
        case delivery:
        case special_features:
            return stage_id::reproduction;
        case symmetry:
        case posture:
        case limbs:
        case walking_limbs:
        case walking_limb_type:
        case handling_limbs:
        case handling_limb_type:
        case extra_limbs:
        case extra_limb_st:
        case extra_limb_dx:
        case extra_limb_sens:
            return stage_id::body_plan;
        case weapons:
        case poisons:
        case poison_potency:
        case extraordinary_weapon:
            return stage_id::weapons;
        case integument:
            return stage_id::integument;
        case voice_box:
        case special_comms:
            return stage_id::communication;
        case vision:
        case eyes:
        case eye_placement:
        case special_vision:
        case hearing:
        case special_hearing:
            return stage_id::vision_hearing;
        case kinesthetic:
        case special_kinesthetic:
        case taste:
        case smell:
            return stage_id::kinesthetic_taste_smell;
        case mental_ability:
        case presentient:
            return stage_id::mental_abilities;
        // the attributes take their final spread here; size, diet and body plan adjust them first
        case st:
        case dx:
        case ht:
        case chauvinism:
        case concentration:
        case curiosity:
        case egotism:
        case empathy:
        case gregariousness:
        case imagination:
        case suspicion:
            return stage_id::attributes;
        // very low imagination lowers iq by one
        case iq:
        case chauvinism_trait:
        case concentration_trait:
        case curiosity_trait:
        case egotism_trait:
        case empathy_trait:
        case gregariousness_trait:
        case imagination_trait:
        case suspicion_trait:
            return stage_id::personality;
        // every stage may append to the other characteristics
        case other:
        case galactic_standing:
        case special_cases:
        case wealth:
            return stage_id::galactic_standing;
    }
    return stage_id::galactic_standing;
}
