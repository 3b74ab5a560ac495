/*
 * Translates a creature record into portrait_traits, the only values that layout and drawing read.
 * traits_of copies the plain fields and passes the record's enums through small mappers. These
 * fold the record's kinds into fewer picture kinds, and each falls back to a default for none or
 * for kinds without a picture of their own. Weapons and poisons are found by linear search in the
 * record's lists.
 */
#include "portrait/traits.hpp"

#include <algorithm>

namespace {

// Walking paws and no limb both fall back to paw, so a limbless record still reports a paw end.
// limb_end::none and feeler are never returned here.
limb_end end_of(limb_type type) {
    switch (type) {
        case limb_type::running_hooves:
            return limb_end::hoof;
        case limb_type::cloven_hoof:
            return limb_end::cloven_hoof;
        case limb_type::grasping_paws:
            return limb_end::grasping_paw;
        case limb_type::crude_hands:
            return limb_end::crude_hand;
        case limb_type::hands:
            return limb_end::hand;
        case limb_type::large_fluke:
            return limb_end::fluke;
        case limb_type::walking_paws:
        case limb_type::none:
            // Each mapper breaks to a single return after its switch, which also catches any value
            // matching no case.
            break;
    }
    return limb_end::paw;
}

// Flimsy and absent extra limbs both give the feeler.
extra_kind extra_kind_of(limb_strength strength) {
    switch (strength) {
        case limb_strength::weak:
            return extra_kind::tendril;
        case limb_strength::fair:
            return extra_kind::tentacle;
        case limb_strength::strong:
            return extra_kind::trunk;
        case limb_strength::flimsy:
        case limb_strength::none:
            break;
    }
    return extra_kind::feeler;
}

// Both all-around placements share one position. Wide and none give wide.
eye_position eye_position_of(eye_placement_type placement) {
    switch (placement) {
        case eye_placement_type::narrow:
            return eye_position::narrow;
        case eye_placement_type::front:
            return eye_position::front;
        case eye_placement_type::stalks:
            return eye_position::stalks;
        case eye_placement_type::all_around_non_binocular:
        case eye_placement_type::all_around:
            return eye_position::all_around;
        case eye_placement_type::wide:
        case eye_placement_type::none:
            break;
    }
    return eye_position::wide;
}

// Both feather kinds give feathers. No integument, or any unmatched value, draws bare.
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

// combined is set whenever a second integument is named, even if it maps to the same covering as
// the first.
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
    // Without an unusual environment, the plain environment is used. Anything past seashore is
    // exotic. The rest are cast straight onto desert to seashore, so the two enums must list those
    // five in the same order.
    if (creature.environment > environment_type::seashore) return habitat::exotic;
    return static_cast<habitat>(creature.environment);  // the first five habitats in order
}

bool has_weapon(const creature_data_type& creature, weapon_type weapon) {
    const repeat_list<weapon_type>& list = creature.natural_weapons;
    // A linear search, so a weapon listed twice reads the same as once.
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
    // The stinger comes from the poison list, not the weapon list. Barbs count whether they are
    // plain or a skin agent.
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
    // The record's counts are copied as they are. Nothing here checks the limb count against
    // walking plus handling.
    traits.limbs = creature.num_limbs;
    traits.walking_limbs = creature.walking_limbs;
    traits.handling_limbs = creature.handling_limbs;
    traits.extra_limbs = creature.num_extra_limbs;
    // Walking and handling ends map through the same end_of, so both share its paw default.
    traits.walking_end = end_of(creature.walk_limb_type);
    traits.handling_end = end_of(creature.hand_limb_type);
    traits.extras = extra_kind_of(creature.ext_limb_st);
    traits.winged_flight = creature.winged_flight;
    traits.glider = creature.glider;
    traits.fully_aquatic = creature.fully_aquatic;
    traits.swimmer = creature.swimmer;
    traits.amphibious = creature.amphibious;
    traits.tunneller = creature.tunneller;
    traits.home = habitat_of(creature);
    traits.covering = skin_of(creature.integument);
    traits.eyes = creature.number_of_eyes;
    traits.eyes_at = eye_position_of(creature.eye_placement);
    // Only the two best visions give keen sight, and only virtually blind gives dim sight, so the
    // two are never both set. eyespots comes from the separate blind flag and can be set alongside
    // either.
    traits.keen_sight = creature.vision == vision_type::extraordinary ||
                        creature.vision == vision_type::astonishing;
    traits.dim_sight = creature.vision == vision_type::virtually_blind;
    traits.eyespots = creature.blind;
    // Weapons are computed last, from both of the record's lists, through armament_of.
    traits.weapons = armament_of(creature);
    return traits;
}
