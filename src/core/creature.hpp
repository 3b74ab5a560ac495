#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <type_traits>

#include "core/creature_name.hpp"
#include "core/values/body_plan.hpp"
#include "core/values/communication.hpp"
#include "core/values/diet.hpp"
#include "core/values/environment.hpp"
#include "core/values/food_chain.hpp"
#include "core/values/galactic_standing.hpp"
#include "core/values/integument.hpp"
#include "core/values/mental_abilities.hpp"
#include "core/values/other_characteristics.hpp"
#include "core/values/personality.hpp"
#include "core/values/reproduction.hpp"
#include "core/values/senses.hpp"
#include "core/values/size.hpp"
#include "core/values/society.hpp"
#include "core/values/weapons.hpp"

// The record holds values, each from its table in core/values, and no text but the name: the
// field table of the report turns the values into their texts. Copying or resetting a record
// costs no allocation.

// Up to three values at fixed positions; `none` means "no entry here". Position p of a list is
// element p - 1.
template <typename Value>
using repeat_list = std::array<Value, 3>;

template <typename Value>
inline constexpr repeat_list<Value> empty_list{Value::none, Value::none, Value::none};

constexpr int other_capacity = 100;

// The other-characteristics list: entries 1 .. num_other are element 0 .. num_other - 1; the
// entries after them are `none`.
using others_type = std::array<other_characteristic, other_capacity>;

inline constexpr others_type no_others = [] {
    others_type others;
    others.fill(other_characteristic::none);
    return others;
}();

// Everything the generator decides about one species but its other-characteristics list.
// Naturals are held as int and never go below zero; the personality modifiers may. Values all,
// it is copied as a block of bytes.
struct creature_traits {
    environment_type environment = environment_type::none;
    environment_type secondary_env = environment_type::none;
    unusual_env_type unusual_env = unusual_env_type::none;
    diet_type diet = diet_type::carnivore;
    feeding_type feeding_method = feeding_type::grazer;
    diet_type secondary_diet = diet_type::ergivore;
    feeding_type sec_feed_meth = feeding_type::grazer;
    metabolism_type metabolism = metabolism_type::cold_blooded;
    society_type society = society_type::solitary;
    size_type size = size_type::tiny;
    int avg_weight = 999;
    bulk_type bulk = bulk_type::bulky;

    // movement
    bool brachiator = false;
    bool swimmer = false;
    bool fully_aquatic = false;
    bool amphibious = false;
    bool glider = false;
    bool winged_flight = false;
    bool tunneller = false;
    bool bog_dweller = false;

    bool incr_strength = false;

    // personality modifiers
    int chauvinism = 0;
    int concentration = 0;
    int curiosity = 0;
    int egotism = 0;
    int empathy = 0;
    int gregariousness = 0;
    int imagination = 0;
    int suspicion = 0;

    // personality traits
    chauvinism_trait chauv_trait = chauvinism_trait::none;
    concentration_trait conc_trait = concentration_trait::none;
    curiosity_trait curio_trait = curiosity_trait::none;
    egotism_type ego_trait;
    empathy_trait emp_trait = empathy_trait::none;
    gregariousness_trait gregar_trait = gregariousness_trait::none;
    imagination_trait imag_trait = imagination_trait::none;
    suspicion_trait susp_trait = suspicion_trait::none;

    // attributes
    int dx = 10;
    int ht = 10;
    int st = 10;
    int iq = 0;

    int num_other = 0;  // the entries of `other` in use

    chain_posn_type chain_posn = chain_posn_type::low;
    offspring_type offspring = offspring_type::hordes_very_little;
    lifespan_type lifespan = lifespan_type::none;
    sexes_type genders;
    delivery_type delivery = delivery_type::none;
    repeat_list<special_feature> reprod_spec = empty_list<special_feature>;
    castes_type castes;  // shown by reprod_spec's `castes` entry
    bool dominant_sex = false;

    // body plan
    symmetry_type symmetry = symmetry_type::bilateral;
    int num_limbs = 0;
    int walking_limbs = 0;
    limb_type walk_limb_type = limb_type::none;
    int handling_limbs = 0;
    limb_type hand_limb_type = limb_type::none;
    int num_extra_limbs = 0;  // 50 stands for "many"
    limb_strength ext_limb_st = limb_strength::none;
    limb_dexterity ext_limb_dx = limb_dexterity::none;
    limb_sensitivity ext_limb_sens = limb_sensitivity::none;
    posture_type posture = posture_type::invertebrate;

    // weapons
    repeat_list<weapon_type> natural_weapons = empty_list<weapon_type>;
    repeat_list<poison_type> natural_poisons = empty_list<poison_type>;
    int poison_potency = 0;
    extraordinary_weapon_type extrord_weapons = extraordinary_weapon_type::none;

    covering_type integument;

    // communication
    voice_box_type voice_box = voice_box_type::none;
    special_comms_type special_comms = special_comms_type::none;

    // senses
    vision_type vision = vision_type::none;
    bool vision_done = false;
    bool blind = false;
    int number_of_eyes = 0;
    eye_placement_type eye_placement = eye_placement_type::none;
    repeat_list<special_vision_type> special_vision = empty_list<special_vision_type>;
    hearing_type hearing = hearing_type::none;
    repeat_list<special_hearing_type> special_hearing = empty_list<special_hearing_type>;
    kinesthetic_type kinesthetic = kinesthetic_type::none;
    special_kinesthetic_type special_kines = special_kinesthetic_type::none;
    taste_type taste = taste_type::none;
    smell_type smell = smell_type::none;

    // mind and standing
    bool presentient = false;
    mental_ability_type special_ability = mental_ability_type::none;
    standing_type social_standing = standing_type::none;
    repeat_list<special_case_type> special_cases = empty_list<special_case_type>;
    wealth_type wealth = wealth_type::average;

    friend bool operator==(const creature_traits&, const creature_traits&) = default;
};
static_assert(std::is_trivially_copyable_v<creature_traits>);

// One species: everything the generator decides, and its name, which is given. The
// other-characteristics list stands apart from the other fields so that a record can be reset
// without copying all its entries, which are most of the record (reset_creature).
struct creature_data_type : creature_traits {
    std::string name{default_species_name};
    others_type other = no_others;

    friend bool operator==(const creature_data_type&, const creature_data_type&) = default;
};

// Number of extra limbs that stands for "many".
constexpr int many_extra_limbs = 50;

// The record every run starts from.
inline const creature_data_type null_creature{};

// Makes what the generator decides of `creature` empty again, as it is in null_creature, for the
// next species: its traits are copied as one block of bytes, and only the entries of the other
// characteristics in use are cleared, the rest being empty already, since entries are only ever
// appended. The name, which is given and not generated, is kept: whoever names the species
// names it after generating it.
inline void reset_creature(creature_data_type& creature) {
    const auto in_use = static_cast<std::size_t>(creature.num_other);
    std::fill_n(creature.other.begin(), in_use, other_characteristic::none);
    static_cast<creature_traits&>(creature) = null_creature;
}

namespace detail {

// Throws std::length_error for an entry beyond the other-characteristics list.
[[noreturn]] void other_list_full();

}  // namespace detail

// Appends an entry to the other-characteristics list. A 101st entry throws std::length_error:
// the run stops with an error instead of writing past the list.
inline void append_other(creature_data_type& creature, other_characteristic entry) {
    if (creature.num_other >= other_capacity) [[unlikely]] {
        detail::other_list_full();
    }
    creature.other[creature.num_other] = entry;
    ++creature.num_other;
}

// A repeat list is empty when no position holds an entry.
template <typename Value>
constexpr bool is_empty(const repeat_list<Value>& list) {
    return list == empty_list<Value>;
}

// The creature's home or surrounding environment is `place`.
inline bool lives_in(const creature_data_type& creature, environment_type place) {
    return creature.environment == place || creature.secondary_env == place;
}

// The creature is huge, the largest size a roll gives (no roll makes a giant).
inline bool is_huge(const creature_data_type& creature) {
    return creature.size == size_type::huge;
}

// The creature swims, is amphibious or lives fully in water.
inline bool moves_in_water(const creature_data_type& creature) {
    return creature.swimmer || creature.amphibious || creature.fully_aquatic;
}

// The creature is at the top of the food chain, shared or alone.
inline bool at_top_of_food_chain(const creature_data_type& creature) {
    return creature.chain_posn == chain_posn_type::top_shared ||
           creature.chain_posn == chain_posn_type::top_solitary;
}

// Clears position 2 of a list when it repeats position 1 (two empty positions count as equal).
template <typename Value>
constexpr void remove_repeat(repeat_list<Value>& list) {
    if (list[0] == list[1]) list[1] = Value::none;
}

// The species has castes; with individualistic queens, its queens differ from the rest.
inline bool has_castes(const creature_data_type& creature) {
    return creature.castes.count > 0;
}
inline bool individualistic_queens(const creature_data_type& creature) {
    return creature.castes.queens == queens_type::individualistic;
}
