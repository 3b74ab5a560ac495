#pragma once

#include <cstdint>
#include <string_view>

#include "core/creature.hpp"

// The species as its portrait sees it: every trait the picture shows, read from the record here
// and nowhere else, in the portrait's own terms. Laying out and drawing read these alone.

// What a limb ends in.
enum class limb_end : std::uint8_t {
    none,
    hoof,
    cloven_hoof,
    paw,
    grasping_paw,
    crude_hand,
    hand,
    fluke,
    feeler,
};

// The kinds of extra limb, by how strong the record says they are.
enum class extra_kind : std::uint8_t { feeler, tendril, tentacle, trunk };

// Where the eyes sit on the face.
enum class eye_position : std::uint8_t { narrow, front, wide, stalks, all_around };

// The species' covering as the portrait draws it: a texture laid over the body.
enum class covering : std::uint8_t {
    bare,  // no covering named
    fur,
    thick_fur,
    thin_fur,
    sleek_fur,
    quills,
    feathers,
    skin,
    scales,
    heavy_scales,
    hide,
    mucus,
    slime,
    hard_carapace,
    soft_carapace,
    armour,
    bark,
};

struct skin {
    covering first = covering::bare;
    covering second = covering::bare;  // of a combined covering
    bool combined = false;
    bool chameleon = false;
};

// Where a species lives, as its portrait's backdrop shows it.
enum class habitat : std::uint8_t {
    desert,
    tundra,
    grassland,
    forest,
    seashore,
    ice,
    mountains,
    burrows,
    swamp,
    ocean,
    exotic,
};

// The natural weapons and poisons that have a shape in the picture.
struct armament {
    bool small_claws = false;
    bool large_claws = false;
    bool sharp_teeth = false;
    bool blunt_teeth = false;
    bool fangs = false;
    bool horns = false;
    bool butting_horns = false;
    bool large_horns_or_tusks = false;
    bool spear = false;
    bool smashing_tail = false;
    bool stinger = false;
    bool poison_barbs = false;    // on the skin or not
    bool venomous_fangs = false;  // poison or corrosive fangs
};

struct portrait_traits {
    std::string_view name;  // the picture's title
    symmetry_type symmetry = symmetry_type::bilateral;
    posture_type posture = posture_type::invertebrate;
    size_type size = size_type::average;
    bulk_type bulk = bulk_type::average;
    diet_type diet = diet_type::omnivore;
    int limbs = 0;  // walking and handling
    int walking_limbs = 0;
    int handling_limbs = 0;
    int extra_limbs = 0;  // many_extra_limbs for "many"
    limb_end walking_end = limb_end::paw;
    limb_end handling_end = limb_end::paw;
    extra_kind extras = extra_kind::feeler;
    bool winged_flight = false;
    bool glider = false;
    bool fully_aquatic = false;
    bool swimmer = false;
    bool amphibious = false;
    bool tunneller = false;
    habitat home = habitat::grassland;
    skin covering;
    int eyes = 0;  // as many as the record counts
    eye_position eyes_at = eye_position::wide;
    bool keen_sight = false;  // larger eyes
    bool dim_sight = false;   // a pale iris with no pupil
    bool eyespots = false;    // sees motion only: simple dark eyespots
    armament weapons;
};

portrait_traits traits_of(const creature_data_type& creature);
