#include "portrait/traits.hpp"

#include <algorithm>
#include <array>

namespace {

struct end_name {
    std::string_view text;
    limb_end end;
};

constexpr end_name limb_ends[] = {
    {"Running Hooves", limb_end::hoof},    {"Cloven Hoof", limb_end::cloven_hoof},
    {"Walking Paws", limb_end::paw},       {"Grasping Paws", limb_end::grasping_paw},
    {"Crude Hands", limb_end::crude_hand}, {"Hands", limb_end::hand},
    {"Large Fluke", limb_end::fluke},
};

limb_end end_named(std::string_view text) {
    for (const end_name& entry : limb_ends) {
        if (entry.text == text) return entry.end;
    }
    return limb_end::paw;
}

extra_kind extra_kind_of(std::string_view strength) {
    if (strength.starts_with("Weak")) return extra_kind::tendril;
    if (strength.starts_with("Fair")) return extra_kind::tentacle;
    if (strength.starts_with("Strong")) return extra_kind::trunk;
    return extra_kind::feeler;
}

eye_position eye_position_of(std::string_view text) {
    if (text.starts_with("Narrow")) return eye_position::narrow;
    if (text.starts_with("Front")) return eye_position::front;
    if (text.starts_with("Eyes on Stalks")) return eye_position::stalks;
    if (text.starts_with("All-Around")) return eye_position::all_around;
    return eye_position::wide;
}

covering covering_of(integument_type integument) {
    switch (integument) {
        case integument_type::fur:
            return covering::fur;
        case integument_type::thick_fur:
            return covering::thick_fur;
        case integument_type::very_thin_fur:
            return covering::thin_fur;
        case integument_type::thick_sleek_fur:
            return covering::sleek_fur;
        case integument_type::spiny_fur_or_quills:
            return covering::quills;
        case integument_type::feathers:
        case integument_type::feathers_for_habitat:
            return covering::feathers;
        case integument_type::skin:
            return covering::skin;
        case integument_type::scales:
            return covering::scales;
        case integument_type::heavy_scales:
            return covering::heavy_scales;
        case integument_type::thick_hide:
            return covering::hide;
        case integument_type::mucus_over_skin:
            return covering::mucus;
        case integument_type::coat_of_slime:
            return covering::slime;
        case integument_type::hard_carapace:
            return covering::hard_carapace;
        case integument_type::soft_carapace:
            return covering::soft_carapace;
        case integument_type::armour_plates:
            return covering::armour;
        case integument_type::barky_covering:
            return covering::bark;
        case integument_type::none:
            break;
    }
    return covering::bare;
}

skin skin_of(const covering_type& integument) {
    return {.first = covering_of(integument.first),
            .second = covering_of(integument.second),
            .combined = integument.second != integument_type::none,
            .chameleon = integument.chameleon};
}

habitat habitat_of(const creature_data_type& creature) {
    switch (creature.unusual_env) {
        case unusual_env_type::ice_desert:
            return habitat::ice;
        case unusual_env_type::mountains_cliff:
            return habitat::mountains;
        case unusual_env_type::burrower:
            return habitat::burrows;
        case unusual_env_type::swamp_bog:
            return habitat::swamp;
        case unusual_env_type::aquatic:
            return habitat::ocean;
        case unusual_env_type::exotic:
            return habitat::exotic;
        case unusual_env_type::none:
            break;
    }
    if (creature.environment > environment_type::seashore) return habitat::exotic;
    return static_cast<habitat>(creature.environment);  // the first five habitats in order
}

bool has_weapon(const creature_data_type& creature, weapon_type weapon) {
    const repeat_list<weapon_type>& list = creature.natural_weapons;
    return std::find(list.begin(), list.end(), weapon) != list.end();
}

bool has_poison(const creature_data_type& creature, poison_type poison) {
    const repeat_list<poison_type>& list = creature.natural_poisons;
    return std::find(list.begin(), list.end(), poison) != list.end();
}

armament armament_of(const creature_data_type& creature) {
    using enum weapon_type;
    armament weapons;
    weapons.small_claws = has_weapon(creature, small_claws);
    weapons.large_claws = has_weapon(creature, large_claws);
    weapons.sharp_teeth = has_weapon(creature, sharp_teeth);
    weapons.blunt_teeth = has_weapon(creature, blunt_teeth);
    weapons.fangs = has_weapon(creature, fangs);
    weapons.horns = has_weapon(creature, horns);
    weapons.butting_horns = has_weapon(creature, butting_horns);
    weapons.large_horns_or_tusks = has_weapon(creature, large_horns_or_tusks);
    weapons.spear = has_weapon(creature, spear);
    weapons.smashing_tail = has_weapon(creature, smashing_tail);
    weapons.stinger = has_poison(creature, poison_type::stinger);
    weapons.poison_barbs = has_poison(creature, poison_type::poison_barbs) ||
                           has_poison(creature, poison_type::poison_barbs_skin_agent);
    weapons.venomous_fangs = has_poison(creature, poison_type::poison_fangs) ||
                             has_poison(creature, poison_type::corrosive_fangs);
    return weapons;
}

}  // namespace

portrait_traits traits_of(const creature_data_type& creature) {
    portrait_traits traits;
    traits.name = creature.name;
    traits.symmetry = creature.symmetry;
    traits.posture = creature.posture;
    traits.size = creature.size;
    traits.bulk = creature.bulk;
    traits.diet = creature.diet;
    traits.limbs = creature.num_limbs;
    traits.walking_limbs = creature.walking_limbs;
    traits.handling_limbs = creature.handling_limbs;
    traits.extra_limbs = creature.num_extra_limbs;
    traits.walking_end = end_named(creature.walk_limb_type);
    traits.handling_end = end_named(creature.hand_limb_type);
    traits.extras = extra_kind_of(creature.ext_limb_st);
    traits.winged_flight = creature.winged_flight;
    traits.glider = creature.glider;
    traits.fully_aquatic = creature.fully_aquatic;
    traits.swimmer = creature.swimmer;
    traits.amphibious = creature.amphibious;
    traits.tunneller = creature.tunneller;
    traits.home = habitat_of(creature);
    traits.covering = skin_of(creature.integument);
    traits.eyes = creature.blind ? 0 : creature.number_of_eyes;
    traits.eyes_at = eye_position_of(creature.eye_placement);
    traits.keen_sight =
        creature.vision.starts_with("Extraordinary") || creature.vision.starts_with("Astonishing");
    traits.dim_sight = creature.vision.starts_with("Virtually Blind");
    traits.weapons = armament_of(creature);
    return traits;
}
