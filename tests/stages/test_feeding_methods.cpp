/*
 * Checks the three feeding-method choosers, for carnivores, omnivores and herbivores, against one
 * table of scripted faces. Each case copies its habitat into a null_creature and calls the chosen
 * function with a run built from its faces and an incoming method. It then compares the method
 * returned, the eight personality modifiers, strength and the other characteristics, and checks
 * the script through expect_all_draws_used. The first faces make the roll that picks the method
 * once the habitat modifier is added. Later faces feed the checks that method makes, and each
 * case's name gives the totals so its draws can be traced by hand.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "core/creature.hpp"
#include "core/display_tables.hpp"
#include "scripted.hpp"
#include "stages/feeding_methods.hpp"

namespace {

using env = environment_type;
using unusual = unusual_env_type;
using feed = feeding_type;

// The fields the feeding methods read.
struct habitat {
    // Each default leaves every roll unmodified, so desert{} is the plain baseline and each preset
    // below names only what differs from it.
    env environment = env::desert;
    env secondary_env = env::none;
    unusual unusual_env = unusual::none;
    bool swimmer = false;
    bool fully_aquatic = false;
};

constexpr habitat desert{};  // no modifier of any kind
constexpr habitat tundra{.environment = env::tundra_steppe};
constexpr habitat forest{.environment = env::forest};
constexpr habitat forest_swimmer{.environment = env::forest, .swimmer = true};
// Grassland only as the land around a seashore: carnivores count it +1, like tundra at home, and
// herbivores -2, like tundra.
constexpr habitat seashore_grassland{.environment = env::seashore, .secondary_env = env::grassland};
constexpr habitat seashore_desert_swimmer{
    .environment = env::seashore, .secondary_env = env::desert, .swimmer = true};
// Forest only as the land around a swamp: carnivores ignore it, while omnivores and herbivores
// give it the same +1 as a forest home.
constexpr habitat swamp_forest{
    .environment = env::unusual, .secondary_env = env::forest, .unusual_env = unusual::swamp_bog};
// With swimmer set, this swamp gives a carnivore +1, so the swimmer bonus holds even when forest
// lies only around the home.
constexpr habitat swamp_forest_swimmer{.environment = env::unusual,
                                       .secondary_env = env::forest,
                                       .unusual_env = unusual::swamp_bog,
                                       .swimmer = true};
// Herbivores take -2 here and not the swimmer's +1, the case that shows the open-land rule is
// tried first.
constexpr habitat swamp_grassland_swimmer{.environment = env::unusual,
                                          .secondary_env = env::grassland,
                                          .unusual_env = unusual::swamp_bog,
                                          .swimmer = true};
// Mountains with a seashore around: the herbivore keeps its roll, so faces {4, 4} still make the
// saprophyte's 8.
constexpr habitat mountains_seashore{.environment = env::unusual,
                                     .secondary_env = env::seashore,
                                     .unusual_env = unusual::mountains_cliff};
// An ice desert gives carnivores +2 and herbivores -2; with swimmer set, as in ice_swimmer, the
// carnivore gets +3 while the herbivore stays at -2.
constexpr habitat ice{.environment = env::unusual, .unusual_env = unusual::ice_desert};
constexpr habitat ice_swimmer{
    .environment = env::unusual, .unusual_env = unusual::ice_desert, .swimmer = true};
// Fully aquatic adds nothing for a carnivore but +1 for an omnivore or a herbivore.
constexpr habitat aquatic{
    .environment = env::unusual, .unusual_env = unusual::aquatic, .fully_aquatic = true};

// Changes to the personality modifiers.
struct personality {
    // Compared with the record's raw values, so these zero defaults hold only while null_creature
    // starts every modifier at 0.
    int chauvinism = 0;
    int concentration = 0;
    int curiosity = 0;
    int egotism = 0;
    int empathy = 0;
    int gregariousness = 0;
    int imagination = 0;
    int suspicion = 0;
    // Defaulted, so EXPECT_EQ compares all eight fields at once.
    bool operator==(const personality&) const = default;
};

// Lets gtest print both sides in full when the personality comparison fails.
std::ostream& operator<<(std::ostream& out, const personality& p) {
    return out << "chauvinism " << p.chauvinism << ", concentration " << p.concentration
               << ", curiosity " << p.curiosity << ", egotism " << p.egotism << ", empathy "
               << p.empathy << ", gregariousness " << p.gregariousness << ", imagination "
               << p.imagination << ", suspicion " << p.suspicion;
}

// Braced initialisation fills personality by position, so this list must keep the struct's field
// order; swapping two ints would compare one modifier with another and still compile.
personality personality_of(const creature_data_type& creature) {
    return {creature.chauvinism, creature.concentration,  creature.curiosity,   creature.egotism,
            creature.empathy,    creature.gregariousness, creature.imagination, creature.suspicion};
}

using operation = feeding_type (*)(creature_data_type&, run_state&, feeding_type);
// The three choosers share one signature, so a case picks which one to call through op.
constexpr operation carnivore = get_carnivore_feeding_method;
constexpr operation omnivore = get_omnivore_feeding_method;
constexpr operation herbivore = get_herbivore_feeding_method;

// Every field has a default, so each case names only what differs. Designated initialisers must
// still follow declaration order, which is why .op and .where always come before .method_in and
// .draws.
struct feeding_case {
    const char* name = "";
    operation op = carnivore;
    habitat where = desert;
    // The three "does not matter" cases pass another method in and still get the method their roll
    // gives, so this input has no effect on the result.
    feed method_in = feed::grazer;
    std::vector<int> draws{};
    feed method = feed::grazer;
    personality mods{};
    // 10 is the value every case outside the trapper's strength check expects the record to keep
    // from null_creature; only "10 then 12" raises it, to 12.
    int st = 10;
    std::vector<std::string> others{};
};

}  // namespace

// Carnivore totals after the habitat modifier: stalker at 0, 2 and 4, chaser at 5 and 7, scavenger
// at 8 and 9, herder at 12 and 15. A 10 or 11 rolls two_d again: 12 gives a trapper, and 2 or 11 a
// pouncer. The modifier cases each reach a scavenger's 8: an ice desert needs faces totalling 6
// (+2), a forest home 10 (-2), a forest-home swimmer 9 (-2 then +1), and an aquatic or
// swamp-forest record the plain 8.
TEST(FeedingMethods, TableOfCases) {
    // Omnivores roll one_d, +1 for forest at home or around or for a fully aquatic record:
    // gatherer/hunter at 1-2, opportunist browser at 3-4, hunter/browser at 5-7. Herbivores roll
    // two_d, -2 for tundra, grassland around a shore, an ice desert or grassland around a swimmer,
    // else +1 for forest, a swimmer or full aquatic life. That gives grazer at 0, 2 and 4, browser
    // at 5 and 7, saprophyte only at 8 and gatherer from 9; tundra turns faces {5, 5} into 10 - 2
    // = 8.
    const std::vector<feeding_case> cases = {
        // ---- carnivores: two_d, first environment rule that holds, then +1 for a swimmer ----
        {.name = "stalker at 4, checks on 3 and 10",
         .draws = {2, 2, 1, 2, 5, 5},
         .method = feed::stalker,
         .mods = {.concentration = 1, .empathy = 1, .imagination = 1},
         .others = {"Animal Empathy", "Tracking Skill", "Enhanced Move: 1/2 Level"}},
        {.name = "stalker, checks miss on 2 and 11",
         .draws = {1, 1, 1, 1, 5, 6},
         .method = feed::stalker,
         .mods = {.concentration = 1, .imagination = 1},
         .others = {"Animal Empathy", "Enhanced Move: 1/2 Level"}},
        {.name = "chaser at 5, checks on their upper edges",
         .draws = {2, 3, 4, 4, 3, 3, 3, 3, 4, 4},
         .method = feed::chaser,
         .mods = {.empathy = 1, .gregariousness = 1},
         .others = {"Enhanced Move: 1 Level", "Tracking Skill", "Animal Empathy"}},
        {.name = "chaser at 7, checks on 3",
         .draws = {3, 4, 1, 2, 1, 2, 1, 2, 1, 2},
         .method = feed::chaser,
         .mods = {.empathy = 1, .gregariousness = 1},
         .others = {"Enhanced Move: 1 Level", "Tracking Skill", "Animal Empathy"}},
        {.name = "chaser, checks just outside",
         .draws = {3, 4, 4, 5, 3, 4, 1, 1, 4, 5},
         .method = feed::chaser,
         .others = {"Enhanced Move: 1 Level"}},
        {.name = "scavenger at 8, checks on 6 and 3",
         .draws = {4, 4, 3, 3, 1, 2},
         .method = feed::scavenger,
         .mods = {.empathy = -1, .suspicion = 1},
         .others = {"Cast Iron Stomach"}},
        {.name = "scavenger at 9, checks on 9 and 6",
         .draws = {4, 5, 4, 5, 3, 3},
         .method = feed::scavenger,
         .mods = {.empathy = -1, .suspicion = 1},
         .others = {"Cast Iron Stomach"}},
        {.name = "scavenger, checks miss on 5 and 7",
         .draws = {4, 4, 2, 3, 3, 4},
         .method = feed::scavenger,
         .others = {"Cast Iron Stomach"}},
        {.name = "scavenger, checks miss on 10 and 2",
         .draws = {4, 4, 5, 5, 1, 1},
         .method = feed::scavenger,
         .others = {"Cast Iron Stomach"}},
        {.name = "10 then 11: pouncer, tracking on 10",
         .draws = {5, 5, 5, 6, 5, 5},
         .method = feed::pouncer,
         .mods = {.concentration = 1},
         .others = {"Tracking Skill"}},
        {.name = "11 then 2: pouncer, no tracking on 11",
         .draws = {5, 6, 1, 1, 5, 6},
         .method = feed::pouncer,
         .mods = {.concentration = 1}},
        {.name = "pouncer, no tracking on 2",
         .draws = {5, 5, 3, 3, 1, 1},
         .method = feed::pouncer,
         .mods = {.concentration = 1}},
        {.name = "10 then 12: trapper, strength on 3 then 3",
         .draws = {5, 5, 6, 6, 1, 2, 3},
         .method = feed::trapper,
         .st = 12,
         .others = {"Alertness +1"}},
        {.name = "11 then 12: trapper, venom on 10 then 4",
         .draws = {5, 6, 6, 6, 5, 5, 4},
         .method = feed::trapper,
         .others = {"Alertness +1", "Venom"}},
        {.name = "trapper, nothing more on 2",
         .draws = {5, 5, 6, 6, 1, 1},
         .method = feed::trapper,
         .others = {"Alertness +1"}},
        {.name = "trapper, nothing more on 11",
         .draws = {5, 5, 6, 6, 5, 6},
         .method = feed::trapper,
         .others = {"Alertness +1"}},
        {.name = "herder at 12, checks on 6, 3, 11, 8, 6",
         .draws = {6, 6, 3, 3, 1, 2, 5, 6, 4, 4, 3, 3},
         .method = feed::herder,
         .mods = {.gregariousness = 3},
         .others = {"Animal Empathy", "Tracking Skill", "Tactics Skill Bonus +1"}},
        {.name = "herder, checks on 9, 6, 7, 3, 3",
         .draws = {6, 6, 4, 5, 3, 3, 3, 4, 1, 2, 1, 2},
         .method = feed::herder,
         .mods = {.gregariousness = 3},
         .others = {"Animal Empathy", "Tracking Skill", "Tactics Skill Bonus +1"}},
        {.name = "herder, checks miss on 5, 7, 6, 9, 7",
         .draws = {6, 6, 2, 3, 3, 4, 3, 3, 4, 5, 3, 4},
         .method = feed::herder},
        {.name = "herder, checks miss on 10, 2, 12, 2, 2",
         .draws = {6, 6, 5, 5, 1, 1, 6, 6, 1, 1, 1, 1},
         .method = feed::herder},

        // each modifier shown by the roll it turns into a scavenger's 8
        {.name = "ice desert: +2",
         .where = ice,
         .draws = {3, 3, 1, 1, 1, 1},
         .method = feed::scavenger,
         .others = {"Cast Iron Stomach"}},
        {.name = "ice desert swimmer: +3",
         .where = ice_swimmer,
         .draws = {2, 3, 1, 1, 1, 1},
         .method = feed::scavenger,
         .others = {"Cast Iron Stomach"}},
        {.name = "tundra: +1",
         .where = tundra,
         .draws = {3, 4, 1, 1, 1, 1},
         .method = feed::scavenger,
         .others = {"Cast Iron Stomach"}},
        {.name = "grassland around a seashore: +1",
         .where = seashore_grassland,
         .draws = {3, 4, 1, 1, 1, 1},
         .method = feed::scavenger,
         .others = {"Cast Iron Stomach"}},
        {.name = "forest home: -2",
         .where = forest,
         .draws = {5, 5, 1, 1, 1, 1},
         .method = feed::scavenger,
         .others = {"Cast Iron Stomach"}},
        {.name = "forest home swimmer: -2 then +1",
         .where = forest_swimmer,
         .draws = {4, 5, 1, 1, 1, 1},
         .method = feed::scavenger,
         .others = {"Cast Iron Stomach"}},
        {.name = "forest only around a swamp: no change",
         .where = swamp_forest,
         .draws = {4, 4, 1, 1, 1, 1},
         .method = feed::scavenger,
         .others = {"Cast Iron Stomach"}},
        {.name = "swimmer with forest around: +1",
         .where = swamp_forest_swimmer,
         .draws = {3, 4, 1, 1, 1, 1},
         .method = feed::scavenger,
         .others = {"Cast Iron Stomach"}},
        {.name = "swimmer by a desert shore: +1",
         .where = seashore_desert_swimmer,
         .draws = {3, 4, 1, 1, 1, 1},
         .method = feed::scavenger,
         .others = {"Cast Iron Stomach"}},
        {.name = "fully aquatic: no change",
         .where = aquatic,
         .draws = {4, 4, 1, 1, 1, 1},
         .method = feed::scavenger,
         .others = {"Cast Iron Stomach"}},
        {.name = "forest home at 2: total 0, stalker",
         .where = forest,
         .draws = {1, 1, 1, 1, 1, 1},
         .method = feed::stalker,
         .mods = {.concentration = 1, .imagination = 1},
         .others = {"Animal Empathy", "Enhanced Move: 1/2 Level"}},
        {.name = "ice desert swimmer at 12: total 15, herder",
         .where = ice_swimmer,
         .draws = {6, 6, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
         .method = feed::herder},
        {.name = "the method passed in does not matter",
         .method_in = feed::mixed,
         .draws = {4, 4, 1, 1, 1, 1},
         .method = feed::scavenger,
         .others = {"Cast Iron Stomach"}},

        // ---- omnivores: one_d, +1 for forest at home or around, or fully aquatic ----
        {.name = "gatherer/hunter at 1, imagination on 6",
         .op = omnivore,
         .draws = {1, 3, 3},
         .method = feed::gatherer_hunter,
         .mods = {.imagination = 1}},
        {.name = "gatherer/hunter at 2, imagination on 7",
         .op = omnivore,
         .draws = {2, 3, 4},
         .method = feed::gatherer_hunter,
         .mods = {.imagination = 1}},
        {.name = "gatherer/hunter, nothing on 5",
         .op = omnivore,
         .draws = {2, 2, 3},
         .method = feed::gatherer_hunter},
        {.name = "gatherer/hunter, nothing on 8",
         .op = omnivore,
         .draws = {1, 4, 4},
         .method = feed::gatherer_hunter},
        {.name = "opportunist browser at 3, checks on 6, 9, 3",
         .op = omnivore,
         .draws = {3, 3, 3, 4, 5, 1, 2},
         .method = feed::opportunist_browser,
         .mods = {.concentration = 1, .imagination = 1},
         .others = {"Cast Iron Stomach"}},
        {.name = "opportunist browser at 4, checks on 9, 6, 10",
         .op = omnivore,
         .draws = {4, 4, 5, 3, 3, 5, 5},
         .method = feed::opportunist_browser,
         .mods = {.concentration = 1, .imagination = 1},
         .others = {"Cast Iron Stomach"}},
        {.name = "opportunist browser, checks miss on 10, 5, 11",
         .op = omnivore,
         .draws = {3, 5, 5, 2, 3, 5, 6},
         .method = feed::opportunist_browser},
        {.name = "opportunist browser, checks miss on 5, 10, 2",
         .op = omnivore,
         .draws = {4, 2, 3, 5, 5, 1, 1},
         .method = feed::opportunist_browser},
        {.name = "hunter/browser at 5, checks on 8 and 3",
         .op = omnivore,
         .draws = {5, 4, 4, 1, 2},
         .method = feed::hunter_browser,
         .mods = {.curiosity = 1, .imagination = 1}},
        {.name = "hunter/browser at 6, checks on 3 and 6",
         .op = omnivore,
         .draws = {6, 1, 2, 3, 3},
         .method = feed::hunter_browser,
         .mods = {.curiosity = 1, .imagination = 1}},
        {.name = "hunter/browser, checks miss on 9 and 7",
         .op = omnivore,
         .draws = {5, 4, 5, 3, 4},
         .method = feed::hunter_browser},
        {.name = "hunter/browser, checks miss on 2 and 2",
         .op = omnivore,
         .draws = {6, 1, 1, 1, 1},
         .method = feed::hunter_browser},
        {.name = "forest home: 2 becomes 3",
         .op = omnivore,
         .where = forest,
         .draws = {2, 1, 1, 1, 1, 1, 1},
         .method = feed::opportunist_browser},
        {.name = "forest around a swamp: 2 becomes 3",
         .op = omnivore,
         .where = swamp_forest,
         .draws = {2, 1, 1, 1, 1, 1, 1},
         .method = feed::opportunist_browser},
        {.name = "fully aquatic: 4 becomes 5",
         .op = omnivore,
         .where = aquatic,
         .draws = {4, 1, 1, 1, 1},
         .method = feed::hunter_browser},
        {.name = "forest home at 6: total 7",
         .op = omnivore,
         .where = forest,
         .draws = {6, 1, 1, 1, 1},
         .method = feed::hunter_browser},
        {.name = "a swimmer gets nothing",
         .op = omnivore,
         .where = seashore_desert_swimmer,
         .draws = {2, 1, 1},
         .method = feed::gatherer_hunter},
        {.name = "the method passed in does not matter",
         .op = omnivore,
         .method_in = feed::tapper,
         .draws = {1, 1, 1},
         .method = feed::gatherer_hunter},

        // ---- herbivores: two_d, first rule that holds: -2 for open or icy land, else +1 ----
        {.name = "grazer at 4, checks on their lower edges",
         .op = herbivore,
         .draws = {2, 2, 1, 2, 1, 2, 3, 4, 3, 3, 1, 2},
         .method = feed::grazer,
         .mods = {.concentration = -1,
                  .curiosity = -1,
                  .empathy = -1,
                  .imagination = -1,
                  .suspicion = 3},
         .others = {"Slow Eater"}},
        {.name = "grazer at 2, checks on their upper edges",
         .op = herbivore,
         .draws = {1, 1, 4, 5, 3, 3, 5, 6, 4, 5, 5, 5},
         .method = feed::grazer,
         .mods = {.concentration = -1,
                  .curiosity = -1,
                  .empathy = -1,
                  .imagination = -1,
                  .suspicion = 3},
         .others = {"Slow Eater"}},
        {.name = "grazer, checks just below",
         .op = herbivore,
         .draws = {1, 2, 1, 1, 1, 1, 3, 3, 2, 3, 1, 1},
         .method = feed::grazer,
         .mods = {.imagination = -1},
         .others = {"Slow Eater"}},
        {.name = "grazer, checks just above",
         .op = herbivore,
         .draws = {2, 2, 5, 5, 3, 4, 6, 6, 5, 5, 5, 6},
         .method = feed::grazer,
         .mods = {.imagination = -1},
         .others = {"Slow Eater"}},
        {.name = "browser at 5, checks on 6, 3, 9, 10",
         .op = herbivore,
         .draws = {2, 3, 3, 3, 1, 2, 4, 5, 5, 5},
         .method = feed::browser,
         .mods = {.concentration = -1, .empathy = -1, .imagination = -1, .suspicion = 1}},
        {.name = "browser at 7, checks on 9, 6, 6, 3",
         .op = herbivore,
         .draws = {3, 4, 4, 5, 3, 3, 3, 3, 1, 2},
         .method = feed::browser,
         .mods = {.concentration = -1, .empathy = -1, .imagination = -1, .suspicion = 1}},
        {.name = "browser, checks miss on 5, 7, 10, 2",
         .op = herbivore,
         .draws = {3, 4, 2, 3, 3, 4, 5, 5, 1, 1},
         .method = feed::browser},
        {.name = "browser, checks miss on 10, 2, 5, 11",
         .op = herbivore,
         .draws = {2, 3, 5, 5, 1, 1, 2, 3, 5, 6},
         .method = feed::browser},
        {.name = "saprophytic at exactly 8",
         .op = herbivore,
         .draws = {4, 4},
         .method = feed::saprophytic,
         .mods = {.concentration = -1, .curiosity = -2, .empathy = -1, .imagination = -1},
         .others = {"Slow Eater", "Cast Iron Stomach"}},
        {.name = "gatherer at 9, checks on 6, 7, 6",
         .op = herbivore,
         .draws = {4, 5, 3, 3, 3, 4, 3, 3},
         .method = feed::gatherer,
         .mods = {.concentration = -1, .empathy = -1, .imagination = -1}},
        {.name = "gatherer at 12, checks on 7, 6, 9",
         .op = herbivore,
         .draws = {6, 6, 3, 4, 3, 3, 4, 5},
         .method = feed::gatherer,
         .mods = {.concentration = -1, .empathy = -1, .imagination = -1}},
        {.name = "gatherer, checks miss on 5, 8, 5",
         .op = herbivore,
         .draws = {5, 5, 2, 3, 4, 4, 2, 3},
         .method = feed::gatherer},
        {.name = "gatherer, checks miss on 8, 5, 10",
         .op = herbivore,
         .draws = {5, 6, 4, 4, 2, 3, 5, 5},
         .method = feed::gatherer},

        // each modifier shown by the roll it turns into the saprophyte's exact 8
        {.name = "tundra: -2",
         .op = herbivore,
         .where = tundra,
         .draws = {5, 5},
         .method = feed::saprophytic,
         .mods = {.concentration = -1, .curiosity = -2, .empathy = -1, .imagination = -1},
         .others = {"Slow Eater", "Cast Iron Stomach"}},
        {.name = "grassland around a seashore: -2",
         .op = herbivore,
         .where = seashore_grassland,
         .draws = {5, 5},
         .method = feed::saprophytic,
         .mods = {.concentration = -1, .curiosity = -2, .empathy = -1, .imagination = -1},
         .others = {"Slow Eater", "Cast Iron Stomach"}},
        {.name = "ice desert: -2",
         .op = herbivore,
         .where = ice,
         .draws = {5, 5},
         .method = feed::saprophytic,
         .mods = {.concentration = -1, .curiosity = -2, .empathy = -1, .imagination = -1},
         .others = {"Slow Eater", "Cast Iron Stomach"}},
        {.name = "ice desert swimmer: still -2",
         .op = herbivore,
         .where = ice_swimmer,
         .draws = {5, 5},
         .method = feed::saprophytic,
         .mods = {.concentration = -1, .curiosity = -2, .empathy = -1, .imagination = -1},
         .others = {"Slow Eater", "Cast Iron Stomach"}},
        {.name = "swimmer with grassland around: -2, not +1",
         .op = herbivore,
         .where = swamp_grassland_swimmer,
         .draws = {5, 5},
         .method = feed::saprophytic,
         .mods = {.concentration = -1, .curiosity = -2, .empathy = -1, .imagination = -1},
         .others = {"Slow Eater", "Cast Iron Stomach"}},
        {.name = "forest home: +1",
         .op = herbivore,
         .where = forest,
         .draws = {3, 4},
         .method = feed::saprophytic,
         .mods = {.concentration = -1, .curiosity = -2, .empathy = -1, .imagination = -1},
         .others = {"Slow Eater", "Cast Iron Stomach"}},
        {.name = "forest around a swamp: +1",
         .op = herbivore,
         .where = swamp_forest,
         .draws = {3, 4},
         .method = feed::saprophytic,
         .mods = {.concentration = -1, .curiosity = -2, .empathy = -1, .imagination = -1},
         .others = {"Slow Eater", "Cast Iron Stomach"}},
        {.name = "swimmer by a desert shore: +1",
         .op = herbivore,
         .where = seashore_desert_swimmer,
         .draws = {3, 4},
         .method = feed::saprophytic,
         .mods = {.concentration = -1, .curiosity = -2, .empathy = -1, .imagination = -1},
         .others = {"Slow Eater", "Cast Iron Stomach"}},
        {.name = "fully aquatic: +1",
         .op = herbivore,
         .where = aquatic,
         .draws = {3, 4},
         .method = feed::saprophytic,
         .mods = {.concentration = -1, .curiosity = -2, .empathy = -1, .imagination = -1},
         .others = {"Slow Eater", "Cast Iron Stomach"}},
        {.name = "mountains with a seashore around: no change",
         .op = herbivore,
         .where = mountains_seashore,
         .draws = {4, 4},
         .method = feed::saprophytic,
         .mods = {.concentration = -1, .curiosity = -2, .empathy = -1, .imagination = -1},
         .others = {"Slow Eater", "Cast Iron Stomach"}},
        {.name = "tundra at 2: total 0, grazer",
         .op = herbivore,
         .where = tundra,
         .draws = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
         .method = feed::grazer,
         .mods = {.imagination = -1},
         .others = {"Slow Eater"}},
        {.name = "forest at 12: total 13, gatherer",
         .op = herbivore,
         .where = forest,
         .draws = {6, 6, 1, 1, 1, 1, 1, 1},
         .method = feed::gatherer},
        {.name = "the method passed in does not matter",
         .op = herbivore,
         .method_in = feed::stalker,
         .draws = {4, 4},
         .method = feed::saprophytic,
         .mods = {.concentration = -1, .curiosity = -2, .empathy = -1, .imagination = -1},
         .others = {"Slow Eater", "Cast Iron Stomach"}},
    };

    // Every case is checked on every field below, so a case written for one chooser still catches
    // a stray change to strength, a modifier or the other characteristics.
    for (const feeding_case& test : cases) {
        SCOPED_TRACE(test.name);
        // Starting from null_creature and copying in only the five habitat fields gives every case
        // the same baseline for modifiers, strength and other characteristics.
        creature_data_type creature = null_creature;
        creature.environment = test.where.environment;
        creature.secondary_env = test.where.secondary_env;
        creature.unusual_env = test.where.unusual_env;
        creature.swimmer = test.where.swimmer;
        creature.fully_aquatic = test.where.fully_aquatic;
        // The first roll chooses the method, and the remaining faces go to that method's checks. A
        // name like "checks on 6, 3, 11, 8, 6" gives the two_d total of each check in turn. "Upper
        // edges", "lower edges" and "just outside" put each total on, or one past, the end of the
        // range that check accepts.
        run_state run = scripted_run(test.draws);

        // The result here depends only on the script and the habitat, since method_in is ignored
        // in every "does not matter" case.
        const feed method = test.op(creature, run, test.method_in);

        // Compared through the feeding_methods display table, so a failure shows each method as
        // that table gives it.
        EXPECT_EQ(display(feeding_methods, method), display(feeding_methods, test.method));
        // The grazer whose checks all land expects suspicion +3 and -1 on four others, but only
        // imagination -1 when every check misses.
        EXPECT_EQ(personality_of(creature), test.mods);
        // Only the trapper's strength check moves this: "strength on 3 then 3" reads a two_d total
        // of 3 and then one face of 3, and expects 12.
        EXPECT_EQ(creature.st, test.st);
        // The list is compared whole, so a check that misses must add no entry; a saprophyte gets
        // "Slow Eater" and "Cast Iron Stomach" without reading any face beyond its choosing roll.
        EXPECT_EQ(others_of(creature), test.others);
        // This is why the saprophyte cases script only the two faces of the roll that chooses the
        // method.
        expect_all_draws_used(run);
    }
}
