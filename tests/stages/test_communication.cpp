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

const std::string ordinary = "Ordinary Voice Box; ";
const std::vector<int> no_special = {1, 1};

}  // namespace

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

TEST(Communication, VoiceBoxAndFrequencyRange) {
    struct case_type {
        const char* name;
        creature_data_type creature;
        std::vector<int> voice_draws;
        std::string expected;
    };
    const creature_data_type quiet = quiet_creature();
    const creature_data_type loud = loud_creature();
    // clang-format off
    const std::vector<case_type> cases = {
        {"1 is mute", quiet, {1}, "No Voice Box"},
        {"2 is mute", quiet, {2}, "No Voice Box"},
        {"3 grunts", quiet, {3}, "Grunts, Purrs and Howls only (emotions only)"},
        {"5 grunts", quiet, {5}, "Grunts, Purrs and Howls only (emotions only)"},
        {"loud 1 reaches 5", loud, {1}, "Grunts, Purrs and Howls only (emotions only)"},
        {"6 then 1", quiet, {6, 1}, ordinary + "Very Low Frequency Range (subsonic)"},
        {"6 then 2", quiet, {6, 2}, ordinary + "Very Low Frequency Range (subsonic)"},
        {"6 then 3", quiet, {6, 3}, ordinary + "Normal Frequency Range (human-like)"},
        {"6 then 5", quiet, {6, 5}, ordinary + "Normal Frequency Range (human-like)"},
        {"6 then 6", quiet, {6, 6}, ordinary + "Very High Frequency Range (ultrasonic)"},
        {"loud 2 then 1 reaches 5", loud, {2, 1}, ordinary + "Normal Frequency Range (human-like)"},
        {"loud 2 then 3 reaches 7", loud,
         {2, 3}, ordinary + "Very High Frequency Range (ultrasonic)"},
        {"loud 2 then 4 reaches 8", loud, {2, 4}, ordinary + "Extraordinary Frequency Range"},
        {"loud 6 then 6 reaches 10", loud, {6, 6}, ordinary + "Extraordinary Frequency Range"},
    };
    // clang-format on
    for (const auto& one : cases) {
        SCOPED_TRACE(one.name);
        creature_data_type creature = one.creature;
        std::vector<int> draws = one.voice_draws;
        draws.insert(draws.end(), no_special.begin(), no_special.end());
        run_state run = scripted_run(draws);
        generate_communication(creature, run);
        EXPECT_EQ(creature.voice_box, one.expected);
        EXPECT_EQ(creature.special_comms, "");
        expect_all_draws_used(run);
    }
}

TEST(Communication, SpecialCommunication) {
    struct case_type {
        const char* name;
        diet_type diet;
        int gregariousness;
        std::vector<int> roll;
        std::string expected;
    };
    const auto he = diet_type::herbivore;
    const auto er = diet_type::ergivore;
    // clang-format off
    const std::vector<case_type> cases = {
        {"9", he, 0, {4, 5}, ""},
        {"10", he, 0, {4, 6}, "Pheromones or other chemical methods"},
        {"11", he, 0, {5, 6}, "Pheromones or other chemical methods"},
        {"12", he, 0, {6, 6}, "Colour patterns or cillia flickers"},
        {"gregarious 9 reaches 10", he, 1, {4, 5}, "Pheromones or other chemical methods"},
        {"gregarious 12 reaches 13", he, 2, {6, 6}, "Radio frequency communications"},
        {"loner 10 stays 10", he, -1, {4, 6}, "Pheromones or other chemical methods"},
        {"ergivore 7 reaches 9", er, 0, {3, 4}, ""},
        {"ergivore 10 reaches 12", er, 0, {4, 6}, "Colour patterns or cillia flickers"},
        {"ergivore 11 reaches 13", er, 0, {5, 6}, "Radio frequency communications"},
        {"gregarious ergivore 12 reaches 15", er, 1, {6, 6}, "Radio frequency communications"},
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
        EXPECT_EQ(creature.voice_box, "No Voice Box");
        EXPECT_EQ(creature.special_comms, one.expected);
        expect_all_draws_used(run);
    }
}
