#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "core/creature.hpp"
#include "core/enumerations.hpp"
#include "core/stage_id.hpp"

// The fields of a report: every line of the report shows one field, or a few side by side. Each
// field has a stable key, the name people type to search for it and the name it has in JSON.

enum class field_id : std::uint8_t {
    name,
    environment,
    surroundings,
    diet,
    feeding_method,
    secondary_diet,
    secondary_feeding_method,
    metabolism,
    society,
    size,
    build,
    weight,
    food_chain,
    offspring,
    lifespan,
    sexes,
    delivery,
    special_features,
    movement,
    symmetry,
    posture,
    limbs,
    walking_limbs,
    walking_limb_type,
    handling_limbs,
    handling_limb_type,
    extra_limbs,
    extra_limb_st,
    extra_limb_dx,
    extra_limb_sens,
    weapons,
    poisons,
    poison_potency,
    extraordinary_weapon,
    integument,
    voice_box,
    special_comms,
    vision,
    eyes,
    eye_placement,
    special_vision,
    hearing,
    special_hearing,
    kinesthetic,
    special_kinesthetic,
    taste,
    smell,
    mental_ability,
    chauvinism_trait,
    chauvinism,
    concentration_trait,
    concentration,
    curiosity_trait,
    curiosity,
    egotism_trait,
    egotism,
    empathy_trait,
    empathy,
    gregariousness_trait,
    gregariousness,
    imagination_trait,
    imagination,
    suspicion_trait,
    suspicion,
    st,
    increased_strength,
    dx,
    iq,
    presentient,
    ht,
    other,
    galactic_standing,
    special_cases,
    wealth,
};
inline constexpr std::size_t field_count = static_cast<std::size_t>(field_id::wealth) + 1;

enum class value_kind : std::uint8_t {
    text,
    number,
    list,  // numbered lines, one per entry
    flag,  // shown only by the words that join it to the line before
};

struct field_info {
    std::string_view key;
    // The label of the field's line; for a list, the words before each entry's number.
    std::string_view label;
    value_kind kind;
    // Non-empty for a field shown on the line before it: the words between that line's value
    // and this one. A leading ", " is dropped when the value before shows nothing.
    std::string_view joined_by;
    // For an enumerated field, every value it can show, in the tables' order; for a number,
    // the words it may show in place of the number; empty otherwise.
    std::span<const std::string_view> values;
};

// The movement methods, in the order in which the first that applies is chosen.
inline constexpr std::array<std::string_view, 9> movement_methods{
    "Brachiator (monkey-like)",
    "Swimmer (like an otter)",
    "Fully Aquatic (fish or whale-like)",
    "Amphibious (like a seal or frog)",
    "Glider",
    "Winged Flight",
    "Tunneller",
    "Bog Dweller; combined walking and swimming",
    "Walker",
};

// The building blocks of the fields table.
namespace field_table {

// What the home environment line can start with: an ordinary environment or an unusual one.
inline constexpr std::array<std::string_view, 11> home_environments{
    environments[0],         environments[1],         environments[2],
    environments[3],         environments[4],         unusual_environments[0],
    unusual_environments[1], unusual_environments[2], unusual_environments[3],
    unusual_environments[4], unusual_environments[5]};

// The environments that can surround a seashore or an unusual home.
inline constexpr std::span<const std::string_view> surrounding_environments{environments.data(), 5};

// The word a number of extra limbs can show instead of its number.
inline constexpr std::array<std::string_view, 1> extra_limb_words{"Many"};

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

}  // namespace field_table

// Every field, in the order of the report; fields[i] describes field_id i.
inline constexpr std::array<field_info, field_count> fields{
    field_table::text("name", "KESH-CREATURE NAME"),
    field_table::one_of("environment", "CREATURE'S HOME ENVIRONMENT",
                        field_table::home_environments),
    field_table::joined(
        field_table::one_of("surroundings", "Surroundings", field_table::surrounding_environments),
        " surrounded by "),
    field_table::one_of("diet", "Basic Diet", diets),
    field_table::one_of("feeding_method", "Feeding Method", feeding_methods),
    field_table::one_of("secondary_diet", "Secondary Diet", diets),
    field_table::one_of("secondary_feeding_method", "Secondary Feeding Method", feeding_methods),
    field_table::one_of("metabolism", "Metabolism", metabolisms),
    field_table::one_of("society", "CREATURE'S SOCIETY", societies),
    field_table::one_of("size", "Creature Size", sizes),
    field_table::one_of("build", "Creature's Build", bulks),
    field_table::number("weight", "Average Weight (lbs)"),
    field_table::one_of("food_chain", "CREATURE'S POSITION IN THE FOOD CHAIN", chain_positions),
    field_table::one_of("offspring", "Number of Offspring and Commitment to Young", offsprings),
    field_table::text("lifespan", "Lifespan"),
    field_table::text("sexes", "Number of Sexes"),
    field_table::text("delivery", "Method of Delivery"),
    field_table::list("special_features", "Special Feature "),
    field_table::one_of("movement", "Movement Method", movement_methods),
    field_table::one_of("symmetry", "Creature's Symmetry", symmetries),
    field_table::one_of("posture", "Creature's Posture", postures),
    field_table::number("limbs", "Number of Limbs"),
    field_table::number("walking_limbs", "Number of Walking Limbs"),
    field_table::text("walking_limb_type", "Type of Walking Limbs"),
    field_table::number("handling_limbs", "Number of Handling Limbs"),
    field_table::text("handling_limb_type", "Type of Handling Limbs"),
    {"extra_limbs", "Number of Extra Limbs", value_kind::number, {}, field_table::extra_limb_words},
    field_table::text("extra_limb_st", "Strength of Extra Limbs"),
    field_table::text("extra_limb_dx", "Dexterity of Extra Limbs"),
    field_table::text("extra_limb_sens", "Sensitivity of Extra Limbs"),
    field_table::list("weapons", "Natural Weapon "),
    field_table::list("poisons", "Natural Poison "),
    field_table::joined(field_table::number("poison_potency", "Poison Potency"), " with Potency "),
    field_table::text("extraordinary_weapon", "Extraordinary Natural Weapon"),
    field_table::text("integument", "CREATURE'S INTEGUMENT TYPE"),
    field_table::text("voice_box", "Voice Box Type"),
    field_table::text("special_comms", "Special Communications"),
    field_table::text("vision", "Vision"),
    field_table::number("eyes", "Number of Eyes"),
    field_table::text("eye_placement", "Eye Placement"),
    field_table::list("special_vision", "Special Vision Ability "),
    field_table::text("hearing", "Hearing"),
    field_table::list("special_hearing", "Special Hearing Ability "),
    field_table::text("kinesthetic", "Kinesthetic Sense"),
    field_table::text("special_kinesthetic", "Special Kinesthetic Ability"),
    field_table::text("taste", "Sense of Taste"),
    field_table::text("smell", "Sense of Smell"),
    field_table::text("mental_ability", "CREATURE'S SPECIAL MENTAL ABILITIES"),
    field_table::text("chauvinism_trait", "Chauvinism"),
    field_table::joined(field_table::number("chauvinism", "Chauvinism"), ", Chauvinism "),
    field_table::text("concentration_trait", "Concentration"),
    field_table::joined(field_table::number("concentration", "Concentration"), ", Concentration "),
    field_table::text("curiosity_trait", "Curiosity"),
    field_table::joined(field_table::number("curiosity", "Curiosity"), ", Curiosity "),
    field_table::text("egotism_trait", "Egotism"),
    field_table::joined(field_table::number("egotism", "Egotism"), ", Egotism "),
    field_table::text("empathy_trait", "Empathy"),
    field_table::joined(field_table::number("empathy", "Empathy"), ", Empathy "),
    field_table::text("gregariousness_trait", "Gregariousness"),
    field_table::joined(field_table::number("gregariousness", "Gregariousness"),
                        ", Gregariousness "),
    field_table::text("imagination_trait", "Imagination"),
    field_table::joined(field_table::number("imagination", "Imagination"), ", Imagination "),
    field_table::text("suspicion_trait", "Suspicion"),
    field_table::joined(field_table::number("suspicion", "Suspicion"), ", Suspicion "),
    field_table::number("st", "St"),
    field_table::flag("increased_strength", "Increased Strength", " with Increased Strength"),
    field_table::number("dx", "Dx"),
    field_table::number("iq", "Iq"),
    field_table::flag("presentient", "Presentient", ", and Presentient"),
    field_table::number("ht", "Ht"),
    field_table::list("other", ""),
    field_table::text("galactic_standing", "Galactic Social Standing"),
    field_table::list("special_cases", "Galactic Special Case "),
    field_table::text("wealth", "Racial Wealth"),
};

constexpr const field_info& info(field_id field) {
    return fields[static_cast<std::size_t>(field)];
}

// List entries gathered while reading a species' fields; a list value views a run of them.
// Large enough for every list of one species at once.
struct item_pool {
    std::array<std::string_view, 128> items;
    std::size_t used = 0;
};

// What one field holds for one species.
struct field_value {
    bool present = false;     // false when the report leaves the field's line out
    std::string_view text{};  // a text; for a number, a word shown in its place ("Many");
                              // for a list without entries, what its line shows ("None")
    int number = 0;
    std::span<const std::string_view> items{};  // a list's entries, empty ones left out
};

// Reads one field of a finished species (or of one whose stages have run as far as the field
// needs). List entries are placed in `pool`.
field_value value_of(const creature_data_type& creature, field_id field, item_pool& pool);

// A text without the label that it repeats: under "Racial Wealth", "Racial Wealth: Struggling"
// is "Struggling".
std::string_view clean_text(field_id field, std::string_view text);

// The stage after which a field's value, and whether the report shows it, are final: a search
// can test a condition on the field as soon as that stage has run.
stage_id deciding_stage(field_id field);

// The field with this key, if there is one.
std::optional<field_id> field_named(std::string_view key);
