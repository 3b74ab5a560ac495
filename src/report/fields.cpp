#include "report/fields.hpp"

#include <algorithm>

#include "core/enumerations.hpp"

namespace {

// What the home environment line can start with: an ordinary environment or an unusual one.
constexpr std::array<std::string_view, 11> home_environments{
    environments[0],         environments[1],         environments[2],
    environments[3],         environments[4],         unusual_environments[0],
    unusual_environments[1], unusual_environments[2], unusual_environments[3],
    unusual_environments[4], unusual_environments[5]};

// The environments that can surround a seashore or an unusual home.
constexpr std::span<const std::string_view> surrounding_environments{environments.data(), 5};

// The word a number of extra limbs can show instead of its number.
constexpr std::array<std::string_view, 1> extra_limb_words{"Many"};

constexpr field_info text(std::string_view key, std::string_view label) {
    return {key, label, value_kind::text, {}, {}};
}
constexpr field_info number(std::string_view key, std::string_view label) {
    return {key, label, value_kind::number, {}, {}};
}
constexpr field_info list(std::string_view key, std::string_view label) {
    return {key, label, value_kind::list, {}, {}};
}
constexpr field_info one_of(std::string_view key, std::string_view label,
                            std::span<const std::string_view> values) {
    return {key, label, value_kind::text, {}, values};
}
constexpr field_info joined(field_info field, std::string_view joined_by) {
    field.joined_by = joined_by;
    return field;
}
constexpr field_info flag(std::string_view key, std::string_view label,
                          std::string_view joined_by) {
    return {key, label, value_kind::flag, joined_by, {}};
}

}  // namespace

const std::array<field_info, field_count> fields{
    text("name", "KESH-CREATURE NAME"),
    one_of("environment", "CREATURE'S HOME ENVIRONMENT", home_environments),
    joined(one_of("surroundings", "Surroundings", surrounding_environments), " surrounded by "),
    one_of("diet", "Basic Diet", diets),
    one_of("feeding_method", "Feeding Method", feeding_methods),
    one_of("secondary_diet", "Secondary Diet", diets),
    one_of("secondary_feeding_method", "Secondary Feeding Method", feeding_methods),
    one_of("metabolism", "Metabolism", metabolisms),
    one_of("society", "CREATURE'S SOCIETY", societies),
    one_of("size", "Creature Size", sizes),
    one_of("build", "Creature's Build", bulks),
    number("weight", "Average Weight (lbs)"),
    one_of("food_chain", "CREATURE'S POSITION IN THE FOOD CHAIN", chain_positions),
    one_of("offspring", "Number of Offspring and Commitment to Young", offsprings),
    text("lifespan", "Lifespan"),
    text("sexes", "Number of Sexes"),
    text("delivery", "Method of Delivery"),
    list("special_features", "Special Feature "),
    one_of("movement", "Movement Method", movement_methods),
    one_of("symmetry", "Creature's Symmetry", symmetries),
    one_of("posture", "Creature's Posture", postures),
    number("limbs", "Number of Limbs"),
    number("walking_limbs", "Number of Walking Limbs"),
    text("walking_limb_type", "Type of Walking Limbs"),
    number("handling_limbs", "Number of Handling Limbs"),
    text("handling_limb_type", "Type of Handling Limbs"),
    {"extra_limbs", "Number of Extra Limbs", value_kind::number, {}, extra_limb_words},
    text("extra_limb_st", "Strength of Extra Limbs"),
    text("extra_limb_dx", "Dexterity of Extra Limbs"),
    text("extra_limb_sens", "Sensitivity of Extra Limbs"),
    list("weapons", "Natural Weapon "),
    list("poisons", "Natural Poison "),
    joined(number("poison_potency", "Poison Potency"), " with Potency "),
    text("extraordinary_weapon", "Extraordinary Natural Weapon"),
    text("integument", "CREATURE'S INTEGUMENT TYPE"),
    text("voice_box", "Voice Box Type"),
    text("special_comms", "Special Communications"),
    text("vision", "Vision"),
    number("eyes", "Number of Eyes"),
    text("eye_placement", "Eye Placement"),
    list("special_vision", "Special Vision Ability "),
    text("hearing", "Hearing"),
    list("special_hearing", "Special Hearing Ability "),
    text("kinesthetic", "Kinesthetic Sense"),
    text("special_kinesthetic", "Special Kinesthetic Ability"),
    text("taste", "Sense of Taste"),
    text("smell", "Sense of Smell"),
    text("mental_ability", "CREATURE'S SPECIAL MENTAL ABILITIES"),
    text("chauvinism_trait", "Chauvinism"),
    joined(number("chauvinism", "Chauvinism"), ", Chauvinism "),
    text("concentration_trait", "Concentration"),
    joined(number("concentration", "Concentration"), ", Concentration "),
    text("curiosity_trait", "Curiosity"),
    joined(number("curiosity", "Curiosity"), ", Curiosity "),
    text("egotism_trait", "Egotism"),
    joined(number("egotism", "Egotism"), ", Egotism "),
    text("empathy_trait", "Empathy"),
    joined(number("empathy", "Empathy"), ", Empathy "),
    text("gregariousness_trait", "Gregariousness"),
    joined(number("gregariousness", "Gregariousness"), ", Gregariousness "),
    text("imagination_trait", "Imagination"),
    joined(number("imagination", "Imagination"), ", Imagination "),
    text("suspicion_trait", "Suspicion"),
    joined(number("suspicion", "Suspicion"), ", Suspicion "),
    number("st", "St"),
    flag("increased_strength", "Increased Strength", " with Increased Strength"),
    number("dx", "Dx"),
    number("iq", "Iq"),
    flag("presentient", "Presentient", ", and Presentient"),
    number("ht", "Ht"),
    list("other", ""),
    text("galactic_standing", "Galactic Social Standing"),
    list("special_cases", "Galactic Special Case "),
    text("wealth", "Racial Wealth"),
};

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
