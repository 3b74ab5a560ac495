#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "core/creature.hpp"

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

// Every field, in the order of the report; fields[i] describes field_id i.
extern const std::array<field_info, field_count> fields;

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

// The field with this key, if there is one.
std::optional<field_id> field_named(std::string_view key);
