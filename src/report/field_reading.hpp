#pragma once

#include <array>
#include <span>
#include <string_view>

#include "core/creature.hpp"
#include "report/field_info.hpp"

// The small steps the field table's readers are made of: how a value comes out of the record.

namespace field_reading {

constexpr field_value text(std::string_view value) {
    return {.text = value};
}

constexpr field_value number(int value) {
    return {.number = value};
}

// The texts of a list's entries, in order, those that are `none` left out; `text_of` gives an
// entry's text.
template <typename Entries, typename TextOf>
field_value entries(const Entries& list, item_pool& pool, TextOf text_of) {
    const std::size_t first = pool.used;
    std::size_t used = first;  // counted here: each entry stored in the pool could change it
    for (const auto entry : list) {
        if (entry != decltype(entry)::none) pool.items[used++] = text_of(entry);
    }
    pool.used = used;
    return {.items = std::span<const std::string_view>(pool.items.data() + first, used - first)};
}

// The same, for entries shown by their display table.
template <typename Entries, std::size_t N>
field_value entries(const Entries& list, const std::array<std::string_view, N>& table,
                    item_pool& pool) {
    return entries(list, pool, [&table](auto entry) { return display(table, entry); });
}

inline bool ordinary_home(environment_type environment) {
    switch (environment) {
        case environment_type::desert:
        case environment_type::tundra_steppe:
        case environment_type::grassland:
        case environment_type::forest:
        case environment_type::seashore:
            return true;
        default:
            return false;
    }
}

// The place of the species' home among the home environments: an ordinary one, or an unusual
// one after all the ordinary ones (value_sets::home_environments).
inline std::size_t home_place(const creature_data_type& cr) {
    if (ordinary_home(cr.environment)) return static_cast<std::size_t>(cr.environment);
    return static_cast<std::size_t>(environment_type::unusual) +
           static_cast<std::size_t>(cr.unusual_env);
}

inline std::string_view home_environment(const creature_data_type& cr) {
    if (ordinary_home(cr.environment)) return display(environments, cr.environment);
    return display(unusual_environments, cr.unusual_env);
}

// A seashore, and an unusual home other than ice desert, water and exotic places, is shown
// with the environment around it.
inline bool has_surroundings(const creature_data_type& cr) {
    if (ordinary_home(cr.environment)) return cr.environment == environment_type::seashore;
    switch (cr.unusual_env) {
        case unusual_env_type::ice_desert:
        case unusual_env_type::aquatic:
        case unusual_env_type::exotic:
            return false;
        default:
            return true;
    }
}

// The first movement method that applies.
inline movement_type movement_of(const creature_data_type& cr) {
    using enum movement_type;
    if (cr.brachiator) return brachiator;
    if (cr.swimmer) return swimmer;
    if (cr.fully_aquatic) return fully_aquatic;
    if (cr.amphibious) return amphibious;
    if (cr.glider) return glider;
    if (cr.winged_flight) return winged_flight;
    if (cr.tunneller) return tunneller;
    if (cr.bog_dweller) return bog_dweller;
    return walker;
}

inline bool unarmed(const creature_data_type& cr) {
    return is_empty(cr.natural_weapons) && is_empty(cr.natural_poisons) &&
           cr.extrord_weapons == extraordinary_weapon_type::none;
}

// A species with no natural weapon, poison or extraordinary weapon says so in place of its
// weapons.
inline field_value weapons_or_unarmed(const creature_data_type& cr, item_pool& pool) {
    if (unarmed(cr)) return text(unarmed_text);
    return entries(cr.natural_weapons, natural_weapons, pool);
}

// The word shown in place of the number of extra limbs that stands for many.
inline constexpr std::array<std::string_view, 1> extra_limb_words{many_limbs_text};

inline field_value extra_limbs(const creature_data_type& cr) {
    field_value value = number(cr.num_extra_limbs);
    if (cr.num_extra_limbs == many_extra_limbs) value.text = extra_limb_words[0];
    return value;
}

}  // namespace field_reading
