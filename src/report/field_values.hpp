/*
 * Turns one species record into the value of each report field. read_field is a table with one
 * case per field_id; the present member of what it returns decides whether the line is shown. A
 * case that shows only sometimes sets present from the record: mixed feeding, a limb count above
 * zero, or a non-empty text. The helpers build each kind of value: always-present texts and
 * numbers, flags that carry nothing but present, and lists. A list's entries are appended to the
 * item pool and viewed by a span, so a list value stays valid only as long as that pool.
 */
#pragma once

#include <span>

#include "core/enumerations.hpp"
#include "report/fields.hpp"

// How each field reads the record, and when the report leaves its line out. Kept in a header so
// that the model, which reads every field by its constant id, compiles each read to just the
// case it needs; everyone else reads fields through value_of.

namespace field_reading {

// The value is present even when the text is empty, so the line is shown regardless.
inline field_value shown(std::string_view text) {
    return {.present = true, .text = text};
}

// The text is filled in even when present is false; present alone decides whether the line
// appears.
inline field_value shown_if(bool present, std::string_view text) {
    return {.present = present, .text = text};
}

// A number is always present. Its text stays empty unless a caller sets a word to show in its
// place.
inline field_value number(int value) {
    return {.present = true, .number = value};
}

// A flag holds no text or number. When false, its words are left off the line they join.
inline field_value flag(bool value) {
    return {.present = value};
}

// The non-empty entries of a list, in order; present when there is at least one.
template <typename Entries>
inline field_value entries(const Entries& list, item_pool& pool) {
    // The run for this list starts at the pool's current use, after any earlier lists' runs. For
    // example, with used 5 and entries {"A", "", "B"}, the run is items 5 and 6, used becomes 7,
    // and present is true. Nothing checks the pool's size; it relies on item_pool being large
    // enough for all of a species' lists.
    const std::size_t first = pool.used;
    for (const auto& entry : list) {
        if (!entry.empty()) pool.items[pool.used++] = entry;
    }
    const std::span<const std::string_view> items(pool.items.data() + first, pool.used - first);
    return {.present = !items.empty(), .items = items};
}

// Five environments are ordinary; any other value is an unusual home, whose detail lies in
// unusual_env.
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

// An ordinary home takes its name from the environments table; any other home is named from
// unusual_env.
inline std::string_view home_environment(const creature_data_type& cr) {
    if (ordinary_home(cr.environment)) return display(environments, cr.environment);
    return display(unusual_environments, cr.unusual_env);
}

// A seashore, and an unusual home other than ice desert, water and exotic places, is shown
// with the environment around it.
inline bool has_surroundings(const creature_data_type& cr) {
    // Among ordinary homes only a seashore has surroundings. Among unusual ones, every kind except
    // the three listed has them.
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
inline std::string_view movement_method(const creature_data_type& cr) {
    // The flags are in the order of movement_methods, whose extra last entry is the name used when
    // no flag is set. If several flags are true, the earliest wins: a brachiating swimmer shows as
    // a brachiator. Fewer initialisers than the array's size would leave the rest false; more
    // would not compile.
    const std::array<bool, movement_methods.size() - 1> moves{
        cr.brachiator, cr.swimmer,       cr.fully_aquatic, cr.amphibious,
        cr.glider,     cr.winged_flight, cr.tunneller,     cr.bog_dweller};
    for (std::size_t i = 0; i < moves.size(); ++i) {
        if (moves[i]) return movement_methods[i];
    }
    return movement_methods.back();
}

// A species is unarmed only when it has no natural weapons, no poisons and no extraordinary weapon
// text.
inline bool unarmed(const creature_data_type& cr) {
    return is_empty(cr.natural_weapons) && is_empty(cr.natural_poisons) &&
           cr.extrord_weapons.empty();
}

inline field_value natural_weapons(const creature_data_type& cr, item_pool& pool) {
    // An unarmed species shows the word "None" in place of the list. A species armed only with
    // poisons returns an empty weapon list, which is not present, so its weapons line is left out.
    if (unarmed(cr)) return shown("None");
    return entries(cr.natural_weapons, pool);
}

inline field_value extra_limbs(const creature_data_type& cr) {
    field_value value = number(cr.num_extra_limbs);
    // When the count equals many_extra_limbs, "Many" is shown in place of the number, which
    // remains stored underneath.
    if (cr.num_extra_limbs == many_extra_limbs) value.text = "Many";
    return value;
}

}  // namespace field_reading

// One case a field, in report order, so the function reads as a table.
// clang-format off
[[gnu::always_inline]] inline field_value read_field(const creature_data_type& cr, field_id field,
                                                     item_pool& pool) {
    using namespace field_reading;
    // Every case returns. The final empty value, which is not present, is reached only for an id
    // missing from the switch.
    switch (field) {
        case field_id::name: return shown(cr.name);
        case field_id::environment: return shown(home_environment(cr));
        case field_id::surroundings:
            return shown_if(has_surroundings(cr), display(environments, cr.secondary_env));
        case field_id::diet: return shown(display(diets, cr.diet));
        case field_id::feeding_method: return shown(display(feeding_methods, cr.feeding_method));
        case field_id::secondary_diet:
            // A secondary diet and feeding method exist only for mixed feeders, so both lines show
            // only then.
            return shown_if(cr.feeding_method == feeding_type::mixed,
                            display(diets, cr.secondary_diet));
        case field_id::secondary_feeding_method:
            return shown_if(cr.feeding_method == feeding_type::mixed,
                            display(feeding_methods, cr.sec_feed_meth));
        case field_id::metabolism: return shown(display(metabolisms, cr.metabolism));
        case field_id::society: return shown(display(societies, cr.society));
        case field_id::size: return shown(display(sizes, cr.size));
        case field_id::build: return shown(display(bulks, cr.bulk));
        case field_id::weight: return number(cr.avg_weight);
        case field_id::food_chain: return shown(display(chain_positions, cr.chain_posn));
        case field_id::offspring: return shown(display(offsprings, cr.offspring));
        case field_id::lifespan: return shown(cr.lifespan);
        case field_id::sexes: return shown(cr.genders);
        case field_id::delivery: return shown(cr.delivery);
        // the reproductive specials live in positions 1 and 2 only
        case field_id::special_features:
            return entries(std::span(cr.reprod_spec).first(2), pool);
        case field_id::movement: return shown(movement_method(cr));
        case field_id::symmetry: return shown(display(symmetries, cr.symmetry));
        case field_id::posture: return shown(display(postures, cr.posture));
        case field_id::limbs: return number(cr.num_limbs);
        case field_id::walking_limbs: return number(cr.walking_limbs);
        case field_id::walking_limb_type:
            // A limb type is shown only when there is at least one limb of that kind. The
            // extra-limb lines below follow the same rule.
            return shown_if(cr.walking_limbs > 0, cr.walk_limb_type);
        case field_id::handling_limbs: return number(cr.handling_limbs);
        case field_id::handling_limb_type:
            return shown_if(cr.handling_limbs > 0, cr.hand_limb_type);
        case field_id::extra_limbs: return extra_limbs(cr);
        case field_id::extra_limb_st: return shown_if(cr.num_extra_limbs > 0, cr.ext_limb_st);
        case field_id::extra_limb_dx: return shown_if(cr.num_extra_limbs > 0, cr.ext_limb_dx);
        case field_id::extra_limb_sens:
            return shown_if(cr.num_extra_limbs > 0, cr.ext_limb_sens);
        case field_id::weapons: return natural_weapons(cr, pool);
        case field_id::poisons: return entries(cr.natural_poisons, pool);
        case field_id::poison_potency: {
            // The potency is a number, yet its line shows only when the species has poisons.
            field_value value = number(cr.poison_potency);
            value.present = !is_empty(cr.natural_poisons);
            return value;
        }
        case field_id::extraordinary_weapon:
            return shown_if(!cr.extrord_weapons.empty(), cr.extrord_weapons);
        case field_id::integument: return shown(cr.integument);
        case field_id::voice_box: return shown(cr.voice_box);
        case field_id::special_comms:
            return shown_if(!cr.special_comms.empty(), cr.special_comms);
        case field_id::vision: return shown(cr.vision);
        case field_id::eyes: return number(cr.number_of_eyes);
        case field_id::eye_placement: return shown(cr.eye_placement);
        case field_id::special_vision: return entries(cr.special_vision, pool);
        case field_id::hearing: return shown(cr.hearing);
        case field_id::special_hearing: return entries(cr.special_hearing, pool);
        case field_id::kinesthetic: return shown(cr.kinesthetic);
        case field_id::special_kinesthetic:
            return shown_if(!cr.special_kines.empty(), cr.special_kines);
        case field_id::taste: return shown(cr.taste);
        case field_id::smell: return shown(cr.smell);
        case field_id::mental_ability:
            return shown_if(!cr.special_ability.empty(), cr.special_ability);
        case field_id::chauvinism_trait: return shown(cr.chauv_trait);
        case field_id::chauvinism: return number(cr.chauvinism);
        case field_id::concentration_trait: return shown(cr.conc_trait);
        case field_id::concentration: return number(cr.concentration);
        case field_id::curiosity_trait: return shown(cr.curio_trait);
        case field_id::curiosity: return number(cr.curiosity);
        case field_id::egotism_trait: return shown(cr.ego_trait);
        case field_id::egotism: return number(cr.egotism);
        case field_id::empathy_trait: return shown(cr.emp_trait);
        case field_id::empathy: return number(cr.empathy);
        case field_id::gregariousness_trait: return shown(cr.gregar_trait);
        case field_id::gregariousness: return number(cr.gregariousness);
        case field_id::imagination_trait: return shown(cr.imag_trait);
        case field_id::imagination: return number(cr.imagination);
        case field_id::suspicion_trait: return shown(cr.susp_trait);
        case field_id::suspicion: return number(cr.suspicion);
        case field_id::st: return number(cr.st);
        case field_id::increased_strength: return flag(cr.incr_strength);
        case field_id::dx: return number(cr.dx);
        case field_id::iq: return number(cr.iq);
        case field_id::presentient: return flag(cr.presentient);
        case field_id::ht: return number(cr.ht);
        case field_id::other:
            // Only the first num_other entries are read; empty ones among them are still skipped.
            // num_other must not exceed the array's length.
            return entries(std::span(cr.other).first(static_cast<std::size_t>(cr.num_other)),
                           pool);
        case field_id::galactic_standing: return shown(cr.social_standing);
        case field_id::special_cases: return entries(cr.special_cases, pool);
        case field_id::wealth:
            // An empty wealth reads as "Average", so this line is always shown.
            return shown(cr.wealth.empty() ? std::string_view("Average") : cr.wealth);
    }
    return {};
}
// clang-format on
