/*
 * Checks the communication stage with scripted dice. voice_box_total is one die plus one for each
 * of four creature traits. generate_communication rolls the voice box, drawing a second modified
 * die on a total of 6 or more, then rolls special communication from two dice. quiet_creature and
 * loud_creature give the two ends of the voice modifiers. Voice cases append no_special so special
 * communication comes out none, and special cases lead with a mute voice die so only the two
 * special dice follow.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scripted.hpp"
#include "stages/communication.hpp"

namespace {

// A solitary land browser without dominance breeding: its voice rolls are the plain die.
creature_data_type quiet_creature() {
    creature_data_type creature;
    creature.diet = diet_type::herbivore;
    creature.feeding_method = feeding_type::browser;
    creature.society = society_type::solitary;
    return creature;
}

// Fully aquatic, in a herd, breeding by dominance, a herder: 4 added to each voice roll.
creature_data_type loud_creature() {
    creature_data_type creature = quiet_creature();
    creature.diet = diet_type::carnivore;
    creature.feeding_method = feeding_type::herder;
    creature.society = society_type::herd;
    creature.fully_aquatic = true;
    creature.dominant_sex = true;
    return creature;
}

// Two special-communication dice totalling 2, far below the 10 at which the special cases first
// expect pheromones, so each voice case expects none.
const std::vector<int> no_special = {1, 1};

}  // namespace

// Each trait adds 1 to a die of 3. The traits are fully aquatic (a mere swimmer adds nothing), a
// pack, herd or hive (a family group adds nothing), breeding by dominance, and herding or
// gathering-hunting (chasing adds nothing). All four together reach 7.
TEST(VoiceBoxTotal, EachModifierAddsOne) {
    struct setting_type {
        bool fully_aquatic = false;
        bool swimmer = false;
        society_type society = society_type::solitary;
        bool dominant_sex = false;
        feeding_type feeding_method = feeding_type::browser;
    };
    struct case_type {
        const char* name;
        setting_type setting;
        int expected;  // for a die of 3
    };
    // clang-format off
    const std::vector<case_type> cases = {
        {"none", {}, 3},
        {"fully aquatic", {.fully_aquatic = true}, 4},
        {"swimmer only", {.swimmer = true}, 3},
        {"family group", {.society = society_type::family_group}, 3},
        {"pack", {.society = society_type::pack_troop}, 4},
        {"herd", {.society = society_type::herd}, 4},
        {"hive", {.society = society_type::hive}, 4},
        {"dominant sex", {.dominant_sex = true}, 4},
        {"herder", {.feeding_method = feeding_type::herder}, 4},
        {"gatherer/hunter", {.feeding_method = feeding_type::gatherer_hunter}, 4},
        {"chaser", {.feeding_method = feeding_type::chaser}, 3},
        {"all four",
         {.fully_aquatic = true, .society = society_type::hive, .dominant_sex = true,
          .feeding_method = feeding_type::gatherer_hunter}, 7},
    };
    // clang-format on
    for (const auto& one : cases) {
        SCOPED_TRACE(one.name);
        creature_data_type creature = quiet_creature();
        creature.fully_aquatic = one.setting.fully_aquatic;
        creature.swimmer = one.setting.swimmer;
        creature.society = one.setting.society;
        creature.dominant_sex = one.setting.dominant_sex;
        creature.feeding_method = one.setting.feeding_method;
        run_state run = scripted_run({3});
        EXPECT_EQ(voice_box_total(creature, run), one.expected);
        expect_all_draws_used(run);
    }
}

// A first total of 2 or less is mute, and 3 to 5 is emotions only. A total of 6 or more draws a
// second die with the same modifiers: 2 or less is subsonic, 3 to 5 human, 6 or 7 ultrasonic and 8
// or more extraordinary. The loud creature's 2 reaches 6, so its second 4 reaches 8.
TEST(Communication, VoiceBoxAndFrequencyRange) {
    using enum voice_box_type;
    struct case_type {
        const char* name;
        creature_data_type creature;
        std::vector<int> voice_draws;
        voice_box_type expected;
    };
    const creature_data_type quiet = quiet_creature();
    const creature_data_type loud = loud_creature();
    // clang-format off
    const std::vector<case_type> cases = {
        {"1 is mute", quiet, {1}, no_voice_box},
        {"2 is mute", quiet, {2}, no_voice_box},
        {"3 grunts", quiet, {3}, emotions_only},
        {"5 grunts", quiet, {5}, emotions_only},
        {"loud 1 reaches 5", loud, {1}, emotions_only},
        {"6 then 1", quiet, {6, 1}, ordinary_subsonic},
        {"6 then 2", quiet, {6, 2}, ordinary_subsonic},
        {"6 then 3", quiet, {6, 3}, ordinary_human},
        {"6 then 5", quiet, {6, 5}, ordinary_human},
        {"6 then 6", quiet, {6, 6}, ordinary_ultrasonic},
        {"loud 2 then 1 reaches 5", loud, {2, 1}, ordinary_human},
        {"loud 2 then 3 reaches 7", loud,
         {2, 3}, ordinary_ultrasonic},
        {"loud 2 then 4 reaches 8", loud, {2, 4}, ordinary_extraordinary},
        {"loud 6 then 6 reaches 10", loud, {6, 6}, ordinary_extraordinary},
    };
    // clang-format on
    for (const auto& one : cases) {
        SCOPED_TRACE(one.name);
        creature_data_type creature = one.creature;
        std::vector<int> draws = one.voice_draws;
        // Appended after the voice draws because the voice box is rolled first.
        draws.insert(draws.end(), no_special.begin(), no_special.end());
        run_state run = scripted_run(draws);
        generate_communication(creature, run);
        EXPECT_EQ(creature.voice_box, one.expected);
        EXPECT_EQ(creature.special_comms, special_comms_type::none);
        expect_all_draws_used(run);
    }
}

// Two dice: 9 or less gives none, 10 and 11 pheromones, 12 colour patterns, 13 or more radio. An
// ergivore adds 2, and any positive gregariousness adds 1 whatever its size, so gregariousness 2
// turns 12 into 13, not 14. Negative gregariousness adds nothing.
TEST(Communication, SpecialCommunication) {
    using enum special_comms_type;
    struct case_type {
        const char* name;
        diet_type diet;
        int gregariousness;
        std::vector<int> roll;
        special_comms_type expected;
    };
    const auto he = diet_type::herbivore;
    const auto er = diet_type::ergivore;
    // clang-format off
    const std::vector<case_type> cases = {
        {"9", he, 0, {4, 5}, none},
        {"10", he, 0, {4, 6}, pheromones},
        {"11", he, 0, {5, 6}, pheromones},
        {"12", he, 0, {6, 6}, colour_patterns},
        {"gregarious 9 reaches 10", he, 1, {4, 5}, pheromones},
        {"gregarious 12 reaches 13", he, 2, {6, 6}, radio},
        {"loner 10 stays 10", he, -1, {4, 6}, pheromones},
        {"ergivore 7 reaches 9", er, 0, {3, 4}, none},
        {"ergivore 10 reaches 12", er, 0, {4, 6}, colour_patterns},
        {"ergivore 11 reaches 13", er, 0, {5, 6}, radio},
        {"gregarious ergivore 12 reaches 15", er, 1, {6, 6}, radio},
    };
    // clang-format on
    for (const auto& one : cases) {
        SCOPED_TRACE(one.name);
        creature_data_type creature = quiet_creature();
        creature.diet = one.diet;
        creature.gregariousness = one.gregariousness;
        std::vector<int> draws = {1};  // no voice box, and no second voice roll
        draws.insert(draws.end(), one.roll.begin(), one.roll.end());
        run_state run = scripted_run(draws);
        generate_communication(creature, run);
        EXPECT_EQ(creature.voice_box, voice_box_type::no_voice_box);
        EXPECT_EQ(creature.special_comms, one.expected);
        expect_all_draws_used(run);
    }
}
