/*
 * Checks generate_environment against a table of scripted dice faces. Each case lists the faces in
 * the order the stage draws them, then the home environment, surrounding land, unusual kind,
 * movement flags and other characteristics the stage must produce. The first two faces are a two_d
 * roll that picks the home, and the later faces follow that branch's own rolls, such as one_d + 1
 * for a seashore's land or three_d for movement. movement_of folds the movement flags into one
 * string so a case can name them all at once, and each case ends by calling expect_all_draws_used
 * on its run.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/creature.hpp"
#include "scripted.hpp"
#include "stages/environment.hpp"

namespace {

// The movement flags that are set, in record order, separated by blanks.
std::string movement_of(const creature_data_type& creature) {
    // Only set flags are appended, with a blank before each but the first, so a record with none
    // of them set gives the empty string that a case's default movement stands for.
    std::string flags;
    auto add = [&](bool set, const char* word) {
        if (!set) return;
        if (!flags.empty()) flags += ' ';
        flags += word;
    };
    // The order of these calls fixes the order of the words, so a burrower that also swims must be
    // written "swimmer tunneller" and not the other way round.
    add(creature.brachiator, "brachiator");
    add(creature.swimmer, "swimmer");
    add(creature.fully_aquatic, "fully_aquatic");
    add(creature.amphibious, "amphibious");
    add(creature.glider, "glider");
    add(creature.winged_flight, "winged_flight");
    add(creature.tunneller, "tunneller");
    add(creature.bog_dweller, "bog_dweller");
    return flags;
}

// Cases fill these fields by position, so a case may stop after draws and environment; whatever it
// leaves off defaults to none, an empty movement string and no other characteristics.
struct environment_case {
    const char* name;
    // Faces in the order the stage rolls them: a two_d roll takes two faces and a three_d roll
    // three, so {4, 4, 1, 2, 3} is forest at 8 followed by 6 on three_d.
    std::vector<int> draws;
    environment_type environment;
    environment_type secondary_env = environment_type::none;
    unusual_env_type unusual_env = unusual_env_type::none;
    std::string movement{};
    // Compared with others_of(creature); in this table only the desert cases expect anything here.
    std::vector<other_characteristic> others{};
};

using env = environment_type;
using unusual = unusual_env_type;
// Short names for the none values, so a positional case can skip the surrounding land or unusual
// kind and still name a later field.
constexpr env no_env = env::none;
constexpr unusual no_unusual = unusual::none;

}  // namespace

TEST(Environment, TableOfCases) {
    // Home from the first two faces: 2-3 desert, 4-5 tundra, 6-7 grassland, 8-9 forest, 10-11
    // seashore, 12 unusual. A forest then rolls three_d and is a brachiator on 3 and 6 but not on
    // 7; a seashore's one_d + 1 turns a face of 1 into desert at 2 and a face of 6 into grassland
    // at 7.
    const std::vector<environment_case> cases = {
        {"desert at 2", {1, 1}, env::desert, no_env, no_unusual, "", {oc::survival_desert}},
        {"desert at 3", {1, 2}, env::desert, no_env, no_unusual, "", {oc::survival_desert}},
        {"tundra at 4", {2, 2}, env::tundra_steppe},
        {"tundra at 5", {2, 3}, env::tundra_steppe},
        {"grassland at 6", {3, 3}, env::grassland},
        {"grassland at 7", {3, 4}, env::grassland},
        {"forest at 8, brachiator on 6",
         {4, 4, 1, 2, 3},
         env::forest,
         no_env,
         no_unusual,
         "brachiator"},
        {"forest at 9, no flag on 7", {4, 5, 1, 2, 4}, env::forest},
        {"forest, brachiator on 3", {4, 4, 1, 1, 1}, env::forest, no_env, no_unusual, "brachiator"},

        // seashore: one_d + 1 for the surrounding land, then three_d for swimming
        {"seashore at 10, desert on 2, swimmer on 3",
         {5, 5, 1, 1, 1, 1},
         env::seashore,
         env::desert,
         no_unusual,
         "swimmer"},
        {"seashore at 11, desert on 3, swimmer on 8",
         {5, 6, 2, 2, 3, 3},
         env::seashore,
         env::desert,
         no_unusual,
         "swimmer"},
        {"seashore, tundra on 4, amphibious on 9",
         {5, 5, 3, 3, 3, 3},
         env::seashore,
         env::tundra_steppe,
         no_unusual,
         "amphibious"},
        {"seashore, tundra on 5, amphibious on 10",
         {5, 5, 4, 3, 3, 4},
         env::seashore,
         env::tundra_steppe,
         no_unusual,
         "amphibious"},
        {"seashore, grassland on 6, neither on 11",
         {5, 5, 5, 3, 4, 4},
         env::seashore,
         env::grassland},
        {"seashore, grassland on 7, neither on 18",
         {5, 5, 6, 6, 6, 6},
         env::seashore,
         env::grassland},

        // unusual at 12, then one_d for the kind
        {"ice desert, swimmer on 10",
         {6, 6, 1, 3, 3, 4},
         env::unusual,
         no_env,
         unusual::ice_desert,
         "swimmer"},
        {"ice desert, no flag on 11",
         {6, 6, 1, 3, 4, 4},
         env::unusual,
         no_env,
         unusual::ice_desert},

        // mountains: three_d for movement, then a full two_d for the surrounding land
        {"mountains, brachiator on 10, forest on 8",
         {6, 6, 2, 3, 3, 4, 4, 4},
         env::unusual,
         env::forest,
         unusual::mountains_cliff,
         "brachiator"},
        {"mountains, glider on exactly 11, desert on 2",
         {6, 6, 2, 3, 4, 4, 1, 1},
         env::unusual,
         env::desert,
         unusual::mountains_cliff,
         "glider"},
        {"mountains, winged flight on exactly 12, tundra on 5",
         {6, 6, 2, 4, 4, 4, 2, 3},
         env::unusual,
         env::tundra_steppe,
         unusual::mountains_cliff,
         "winged_flight"},
        {"mountains, no flag on 13, grassland on 7",
         {6, 6, 2, 4, 4, 5, 3, 4},
         env::unusual,
         env::grassland,
         unusual::mountains_cliff},
        {"mountains, forest on 9",
         {6, 6, 2, 6, 6, 6, 4, 5},
         env::unusual,
         env::forest,
         unusual::mountains_cliff},
        {"mountains, seashore on 10",
         {6, 6, 2, 6, 6, 6, 5, 5},
         env::unusual,
         env::seashore,
         unusual::mountains_cliff},
        {"mountains, seashore on 12",
         {6, 6, 2, 6, 6, 6, 6, 6},
         env::unusual,
         env::seashore,
         unusual::mountains_cliff},

        // a burrower swims before it draws its surrounding land
        {"burrower, swimmer on 10, desert on 2",
         {6, 6, 3, 3, 3, 4, 1},
         env::unusual,
         env::desert,
         unusual::burrower,
         "swimmer tunneller"},
        {"burrower, no swimming on 11, grassland on 7",
         {6, 6, 3, 3, 4, 4, 6},
         env::unusual,
         env::grassland,
         unusual::burrower,
         "tunneller"},

        {"swamp, swimmer on 8, forest on 1",
         {6, 6, 4, 2, 3, 3, 1},
         env::unusual,
         env::forest,
         unusual::swamp_bog,
         "swimmer bog_dweller"},
        {"swamp, amphibious on 9, forest on 3",
         {6, 6, 4, 3, 3, 3, 3},
         env::unusual,
         env::forest,
         unusual::swamp_bog,
         "amphibious bog_dweller"},
        {"swamp, neither on 11, grassland on 4",
         {6, 6, 4, 3, 4, 4, 4},
         env::unusual,
         env::grassland,
         unusual::swamp_bog,
         "bog_dweller"},
        {"swamp, grassland on 6",
         {6, 6, 4, 6, 6, 6, 6},
         env::unusual,
         env::grassland,
         unusual::swamp_bog,
         "bog_dweller"},

        {"aquatic, no further roll",
         {6, 6, 5},
         env::unusual,
         no_env,
         unusual::aquatic,
         "fully_aquatic"},
        {"exotic, nothing further", {6, 6, 6}, env::unusual, no_env, unusual::exotic},
    };

    for (const environment_case& test : cases) {
        SCOPED_TRACE(test.name);
        // Each case starts from null_creature, so any field the stage leaves alone still reads as
        // the none value the case expects by default.
        creature_data_type creature = null_creature;
        run_state run = scripted_run(test.draws);

        generate_environment(creature, run);

        EXPECT_EQ(creature.environment, test.environment);
        EXPECT_EQ(creature.secondary_env, test.secondary_env);
        EXPECT_EQ(creature.unusual_env, test.unusual_env);
        EXPECT_EQ(movement_of(creature), test.movement);
        EXPECT_EQ(others_of(creature), test.others);
        // Because of this last check, a case's face list has to match what the stage reads, not
        // merely steer it to the right fields.
        expect_all_draws_used(run);
    }
}
