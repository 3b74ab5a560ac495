/*
 * Checks traits_of, which turns a creature_data_type record into the portrait_traits the drawing
 * uses. Each test fills a default record, sets only the fields under test, and compares the read
 * traits with expected values. Coverings and homes run through tables of cases, and each case
 * builds its own fresh record. Limbs, eyes and sight are read from one creature, then read again
 * after some of its fields change. Weapons and poisons are checked for a shape anywhere in their
 * lists.
 */
#include "portrait/traits.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The portrait reads the record in one place: each value it draws from becomes what the picture
// shows, and a value that is missing becomes the plain choice (no covering, a paw).

TEST(PortraitTraits, CoveringsAreReadWholeCombinedOrChameleon) {
    using it = integument_type;
    // One integument setting and the skin it must read as; the shorter expected lists rely on
    // skin's own defaults for the fields they leave out.
    struct covering_case {
        covering_type integument;
        skin expected;
    };
    // A single integument expects one covering, skin with thick_fur expects both and combined,
    // scales with chameleon set expects chameleon, and none expects bare.
    const std::vector<covering_case> cases{
        {{it::fur}, {covering::fur, covering::bare, false, false}},
        {{it::armour_plates}, {covering::armour}},
        {{it::feathers_for_habitat}, {covering::feathers}},
        {{.first = it::scales, .chameleon = true}, {covering::scales, covering::bare, false, true}},
        {{.first = it::skin, .second = it::thick_fur},
         {covering::skin, covering::thick_fur, true, false}},
        {{it::none}, {covering::bare}},
    };
    for (const auto& [integument, expected] : cases) {
        creature_data_type creature;
        creature.integument = integument;
        const skin read = traits_of(creature).covering;
        // Labels any failure below with the integument's display text, so a failing case in the
        // loop can be told apart.
        SCOPED_TRACE(display(integument));
        EXPECT_EQ(read.first, expected.first);
        EXPECT_EQ(read.second, expected.second);
        EXPECT_EQ(read.combined, expected.combined);
        EXPECT_EQ(read.chameleon, expected.chameleon);
    }
}

TEST(PortraitTraits, LimbsEyesAndSightAreReadFromTheirValues) {
    creature_data_type creature;
    creature.walk_limb_type = limb_type::cloven_hoof;
    creature.hand_limb_type = limb_type::hands;
    creature.ext_limb_st = limb_strength::strong;
    creature.eye_placement = eye_placement_type::stalks;
    creature.vision = vision_type::extraordinary;
    creature.number_of_eyes = 5;
    portrait_traits traits = traits_of(creature);
    EXPECT_EQ(traits.walking_end, limb_end::cloven_hoof);
    EXPECT_EQ(traits.handling_end, limb_end::hand);
    EXPECT_EQ(traits.extras, extra_kind::trunk);
    EXPECT_EQ(traits.eyes_at, eye_position::stalks);
    EXPECT_TRUE(traits.keen_sight);
    EXPECT_FALSE(traits.dim_sight);
    EXPECT_FALSE(traits.eyespots);
    EXPECT_EQ(traits.eyes, 5);

    // The same record is reused, so hand_limb_type, number_of_eyes and the rest keep their earlier
    // values and only these changes should move the traits: no walking limb reads as a paw, and
    // virtually_blind with blind set gives both dim_sight and eyespots.
    creature.walk_limb_type = limb_type::none;
    creature.ext_limb_st = limb_strength::weak;
    creature.eye_placement = eye_placement_type::all_around;
    creature.vision = vision_type::virtually_blind;
    creature.blind = true;
    traits = traits_of(creature);
    EXPECT_EQ(traits.walking_end, limb_end::paw);
    EXPECT_EQ(traits.extras, extra_kind::tendril);
    EXPECT_EQ(traits.eyes_at, eye_position::all_around);
    EXPECT_TRUE(traits.dim_sight);
    EXPECT_TRUE(traits.eyespots);
    EXPECT_EQ(traits.eyes, 5) << "a species that senses motion only still shows its eyes";
}

TEST(PortraitTraits, WeaponsAndPoisonsWithAShapeAreFoundAnywhereInTheirLists) {
    creature_data_type creature;
    // Each list mixes none with real values in any position, so the read must search every entry
    // rather than only the first.
    creature.natural_weapons = {weapon_type::blunt_teeth, weapon_type::none,
                                weapon_type::large_horns_or_tusks};
    creature.natural_poisons = {poison_type::corrosive_fangs, poison_type::poison_barbs_skin_agent,
                                poison_type::none};
    const armament weapons = traits_of(creature).weapons;
    EXPECT_TRUE(weapons.blunt_teeth);
    EXPECT_TRUE(weapons.large_horns_or_tusks);
    EXPECT_FALSE(weapons.horns) << "large horns are not horns";
    EXPECT_TRUE(weapons.venomous_fangs);
    EXPECT_FALSE(weapons.fangs) << "venomous fangs are a poison, not the weapon";
    EXPECT_TRUE(weapons.poison_barbs);
    EXPECT_FALSE(weapons.stinger);
}

TEST(PortraitTraits, TheHomeIsTheUnusualEnvironmentWhenThereIsOne) {
    struct home_case {
        environment_type environment;
        unusual_env_type unusual;
        habitat expected;
    };
    // An unusual environment with no unusual kind still reads as exotic, while ordinary
    // environments map straight to their own habitat.
    const std::vector<home_case> cases{
        {environment_type::grassland, unusual_env_type::none, habitat::grassland},
        {environment_type::seashore, unusual_env_type::none, habitat::seashore},
        {environment_type::unusual, unusual_env_type::aquatic, habitat::ocean},
        {environment_type::unusual, unusual_env_type::burrower, habitat::burrows},
        {environment_type::unusual, unusual_env_type::none, habitat::exotic},
    };
    for (const auto& [environment, unusual, expected] : cases) {
        creature_data_type creature;
        creature.environment = environment;
        creature.unusual_env = unusual;
        // On failure the environment is printed as its underlying number, since the enum has no
        // printer here.
        EXPECT_EQ(traits_of(creature).home, expected) << static_cast<int>(environment);
    }
}
