/*
 * Checks the metabolism and society stages against scripted dice. Each case sets only the creature
 * fields a stage reads and gives it a run_state whose draws are fixed in advance. It then compares
 * the chosen band, the running total or personality shifts, and expects every draw to be consumed.
 * Metabolism is one die plus environment and feeding modifiers. Society is a two-dice roll plus a
 * feeding-method modifier, followed by a band-dependent number of two-dice checks that nudge
 * personality scores. The last test runs both through generate_metabolism_and_society to fix their
 * draw order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "personality_scores.hpp"
#include "scripted.hpp"
#include "stages/metabolism_society.hpp"

namespace {

// One metabolism scenario. The defaults describe a grassland herbivore browser, so a case only
// names the fields it varies. die is the single scripted draw, and total is the run.total expected
// once modifiers are applied.
struct metabolism_case {
    std::string what{};
    environment_type environment = environment_type::grassland;
    environment_type secondary_env = environment_type::none;
    unusual_env_type unusual_env = unusual_env_type::none;
    bool fully_aquatic = false;
    diet_type diet = diet_type::herbivore;
    feeding_type feeding_method = feeding_type::browser;
    feeding_type sec_feed_meth = feeding_type::grazer;
    int die = 0;
    int total = 0;
    metabolism_type metabolism = metabolism_type::warm_blooded;
};

TEST(Metabolism, TotalAndBand) {
    using env = environment_type;
    using meta = metabolism_type;
    // The bare rolls mark the bands: a total of 1 or less is cold-blooded, 2 to 5 warm-blooded, 6
    // or more hyperactive. For the extremes, desert -1 and a rooted ergivore -1 turn a die of 1
    // into -1, and tundra +1 with a carnivore chaser +1 turn a 6 into 8. Tundra with ice desert,
    // and desert with full aquatic life, each apply their shift once: 4 becomes 5, and 3 becomes
    // 2.
    const std::vector<metabolism_case> cases{
        {.what = "bare 1 is cold", .die = 1, .total = 1, .metabolism = meta::cold_blooded},
        {.what = "bare 2 is warm", .die = 2, .total = 2, .metabolism = meta::warm_blooded},
        {.what = "bare 5 is warm", .die = 5, .total = 5, .metabolism = meta::warm_blooded},
        {.what = "bare 6 is hyperactive", .die = 6, .total = 6, .metabolism = meta::hyperactive},
        {.what = "tundra home",
         .environment = env::tundra_steppe,
         .die = 5,
         .total = 6,
         .metabolism = meta::hyperactive},
        {.what = "tundra secondary",
         .secondary_env = env::tundra_steppe,
         .die = 5,
         .total = 6,
         .metabolism = meta::hyperactive},
        {.what = "ice desert",
         .environment = env::unusual,
         .unusual_env = unusual_env_type::ice_desert,
         .die = 5,
         .total = 6,
         .metabolism = meta::hyperactive},
        {.what = "tundra and ice desert count once",
         .environment = env::unusual,
         .secondary_env = env::tundra_steppe,
         .unusual_env = unusual_env_type::ice_desert,
         .die = 4,
         .total = 5,
         .metabolism = meta::warm_blooded},
        {.what = "desert home",
         .environment = env::desert,
         .die = 2,
         .total = 1,
         .metabolism = meta::cold_blooded},
        {.what = "desert secondary",
         .secondary_env = env::desert,
         .die = 2,
         .total = 1,
         .metabolism = meta::cold_blooded},
        {.what = "fully aquatic",
         .environment = env::unusual,
         .unusual_env = unusual_env_type::aquatic,
         .fully_aquatic = true,
         .die = 2,
         .total = 1,
         .metabolism = meta::cold_blooded},
        {.what = "fully aquatic takes no desert modifier as well",
         .environment = env::unusual,
         .secondary_env = env::desert,
         .unusual_env = unusual_env_type::aquatic,
         .fully_aquatic = true,
         .die = 3,
         .total = 2,
         .metabolism = meta::warm_blooded},
        {.what = "chaser",
         .diet = diet_type::carnivore,
         .feeding_method = feeding_type::chaser,
         .die = 5,
         .total = 6,
         .metabolism = meta::hyperactive},
        {.what = "pouncer",
         .diet = diet_type::carnivore,
         .feeding_method = feeding_type::pouncer,
         .die = 5,
         .total = 6,
         .metabolism = meta::hyperactive},
        {.what = "herder",
         .diet = diet_type::carnivore,
         .feeding_method = feeding_type::herder,
         .die = 5,
         .total = 6,
         .metabolism = meta::hyperactive},
        {.what = "stalker has no modifier",
         .diet = diet_type::carnivore,
         .feeding_method = feeding_type::stalker,
         .die = 5,
         .total = 5,
         .metabolism = meta::warm_blooded},
        {.what = "energy feeder",
         .diet = diet_type::ergivore,
         .feeding_method = feeding_type::pure,
         .die = 2,
         .total = 1,
         .metabolism = meta::cold_blooded},
        {.what = "mixed feeder ignores a secondary chaser",
         .diet = diet_type::ergivore,
         .feeding_method = feeding_type::mixed,
         .sec_feed_meth = feeding_type::chaser,
         .die = 2,
         .total = 1,
         .metabolism = meta::cold_blooded},
        {.what = "lowest total",
         .environment = env::desert,
         .diet = diet_type::ergivore,
         .feeding_method = feeding_type::rooted,
         .die = 1,
         .total = -1,
         .metabolism = meta::cold_blooded},
        {.what = "highest total",
         .environment = env::tundra_steppe,
         .diet = diet_type::carnivore,
         .feeding_method = feeding_type::chaser,
         .die = 6,
         .total = 8,
         .metabolism = meta::hyperactive},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.what);
        creature_data_type creature;
        creature.environment = tc.environment;
        creature.secondary_env = tc.secondary_env;
        creature.unusual_env = tc.unusual_env;
        creature.fully_aquatic = tc.fully_aquatic;
        creature.diet = tc.diet;
        creature.feeding_method = tc.feeding_method;
        creature.sec_feed_meth = tc.sec_feed_meth;
        // The script holds exactly one die, so a stage that rolled a second time would leave
        // expect_all_draws_used unsatisfied.
        run_state run = scripted_run({tc.die});
        select_metabolism(creature, run);
        // run.total keeps the modified roll after the stage, which lets each case check the
        // modifiers separately from the band they produce.
        EXPECT_EQ(run.total, tc.total);
        EXPECT_EQ(creature.metabolism, tc.metabolism);
        expect_all_draws_used(run);
    }
}

// Pins the modifier society_modifier returns for each listed feeding method; the int cast in the
// failure message names the enumerator. mixed is absent, because its modifier comes from the
// secondary method, as the band tests show.
TEST(Society, FeedingMethodModifiers) {
    using f = feeding_type;
    const std::vector<std::pair<feeding_type, int>> expected{
        {f::stalker, -3},         {f::chaser, -1},
        {f::scavenger, 0},        {f::pouncer, -2},
        {f::herder, +1},          {f::trapper, -2},
        {f::gatherer_hunter, +2}, {f::opportunist_browser, +1},
        {f::hunter_browser, +1},  {f::grazer, +3},
        {f::browser, +2},         {f::saprophytic, 0},
        {f::gatherer, +2},        {f::pure, -4},
        {f::rooted, -3},          {f::tapper, 0},
    };
    for (const auto& [method, modifier] : expected) {
        EXPECT_EQ(society_modifier(method), modifier) << static_cast<int>(method);
    }
}

// draws holds the two dice of the society roll followed by two dice per check. change is compared
// with the whole personality of a creature built with default scores.
struct society_case {
    std::string what{};
    feeding_type feeding_method{};
    // Non-mixed methods ignore this grazer default: a stalker rolling 3+3 lands on 3, pair
    // bonding, not the 9 and hive that grazer's +3 would give.
    feeding_type sec_feed_meth = feeding_type::grazer;
    std::vector<int> draws{};  // the society roll, then the row's check rolls
    society_type society{};
    personality change{};
};

TEST(Society, BandAndPersonality) {
    using f = feeding_type;
    using s = society_type;
    // Bands as traced by two dice plus modifier: 1 or less solitary (5-4), 2 to 3 pair bonding
    // (6-4, 6-3), 4 family group (7-3, 4+0), 5 to 6 pack or troop, 7 to 8 herd (6+1, 8+0, 5+3), 9
    // or more hive (6+3, 12+3, 7+2). The number of checks follows the band: two for solitary and
    // family group, three for hive, four for pair bonding and pack, five for herd.
    const std::vector<society_case> cases{
        {.what = "pure feeder solitary on 5, checks 2 and 10",
         .feeding_method = f::pure,
         .draws = {2, 3, 1, 1, 5, 5},
         .society = s::solitary,
         .change = {.egotism = 1, .gregariousness = -1, .suspicion = 1}},
        {.what = "solitary checks 3 and 11",
         .feeding_method = f::pure,
         .draws = {1, 1, 1, 2, 5, 6},
         .society = s::solitary,
         .change = {.empathy = -1, .gregariousness = -1, .suspicion = 1}},
        {.what = "pair bonding low edge, checks 3, 10, 11, 10",
         .feeding_method = f::pure,
         .draws = {3, 3, 1, 2, 4, 6, 5, 6, 5, 5},
         .society = s::pair_bonding,
         .change = {.empathy = -1, .suspicion = 1}},
        {.what = "pair bonding high edge, checks 7, 6, 3, 2",
         .feeding_method = f::stalker,
         .draws = {3, 3, 3, 4, 3, 3, 1, 2, 1, 1},
         .society = s::pair_bonding,
         .change = {.egotism = 1, .gregariousness = -1}},
        {.what = "pair bonding, checks 12, 9, 12, 12",
         .feeding_method = f::stalker,
         .draws = {3, 3, 6, 6, 4, 5, 6, 6, 6, 6},
         .society = s::pair_bonding,
         .change = {.egotism = 1}},
        {.what = "family group, checks 8 and 7",
         .feeding_method = f::stalker,
         .draws = {3, 4, 4, 4, 4, 3},
         .society = s::family_group,
         .change = {.chauvinism = 1}},
        {.what = "family group, checks 9 and 6",
         .feeding_method = f::scavenger,
         .draws = {2, 2, 4, 5, 3, 3},
         .society = s::family_group,
         .change = {.suspicion = 1}},
        {.what = "pack gains chauvinism from both rolls",
         .feeding_method = f::scavenger,
         .draws = {2, 3, 1, 2, 5, 6, 3, 3, 1, 1},
         .society = s::pack_troop,
         .change = {.chauvinism = 3, .egotism = -1}},
        {.what = "pack high edge, checks 12, 6, 7, 6",
         .feeding_method = f::saprophytic,
         .draws = {3, 3, 6, 6, 3, 3, 3, 4, 3, 3},
         .society = s::pack_troop,
         .change = {.gregariousness = 1}},
        {.what = "herd low edge, checks 7, 5, 9, 10, 6",
         .feeding_method = f::herder,
         .draws = {3, 3, 3, 4, 2, 3, 4, 5, 5, 5, 3, 3},
         .society = s::herd,
         .change = {.empathy = 1, .gregariousness = 1, .suspicion = 1}},
        {.what = "herd high edge, checks 12, 6, 10, 9, 5",
         .feeding_method = f::tapper,
         .draws = {4, 4, 6, 6, 3, 3, 5, 5, 4, 5, 2, 3},
         .society = s::herd,
         .change = {.chauvinism = 1, .egotism = -1}},
        {.what = "grazer is a hive on 6, checks 8, 11, 9",
         .feeding_method = f::grazer,
         .draws = {3, 3, 4, 4, 5, 6, 4, 5},
         .society = s::hive,
         .change = {.egotism = -1, .empathy = 1, .suspicion = 1}},
        {.what = "hive checks all 2",
         .feeding_method = f::grazer,
         .draws = {6, 6, 1, 1, 1, 1, 1, 1},
         .society = s::hive,
         .change = {.egotism = -1, .suspicion = 1}},
        {.what = "hive checks 3, 10, 3",
         .feeding_method = f::browser,
         .draws = {4, 3, 1, 2, 5, 5, 2, 1},
         .society = s::hive,
         .change =
             {.chauvinism = 1, .egotism = -1, .empathy = 1, .gregariousness = 1, .suspicion = 1}},
        {.what = "grazer on 5 is a herd",
         .feeding_method = f::grazer,
         .draws = {2, 3, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
         .society = s::herd},
        {.what = "mixed feeder takes its secondary grazer's modifier",
         .feeding_method = f::mixed,
         .sec_feed_meth = f::grazer,
         .draws = {3, 3, 1, 1, 1, 1, 1, 1},
         .society = s::hive,
         .change = {.egotism = -1, .suspicion = 1}},
        {.what = "mixed feeder takes its secondary stalker's modifier",
         .feeding_method = f::mixed,
         .sec_feed_meth = f::stalker,
         .draws = {2, 2, 1, 1, 1, 1},
         .society = s::solitary,
         .change = {.gregariousness = -1, .suspicion = 1}},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.what);
        creature_data_type creature;
        creature.feeding_method = tc.feeding_method;
        creature.sec_feed_meth = tc.sec_feed_meth;
        // Every case starts from a default creature with only the feeding methods set, so the
        // personality compared afterwards is exactly what the checks changed.
        run_state run = scripted_run(tc.draws);
        select_society(creature, run);
        EXPECT_EQ(creature.society, tc.society);
        // Comparing the whole personality also shows that each score left out of change stayed at
        // its default.
        EXPECT_EQ(personality_of(creature), tc.change);
        expect_all_draws_used(run);
    }
}

// Metabolism rolls first, then society; nothing is appended and personality only shifts.
TEST(MetabolismAndSociety, RollsMetabolismThenSociety) {
    // The creature starts with empathy 2 and suspicion -1, so the expectations show shifts added
    // onto existing scores rather than written over them.
    creature_data_type creature;
    creature.environment = environment_type::forest;
    creature.diet = diet_type::carnivore;
    creature.feeding_method = feeding_type::stalker;
    creature.empathy = 2;
    creature.suspicion = -1;
    // Trace: 6 alone reaches hyperactive, and forest with a stalker does not pull it below. The
    // society roll is 3+3-3 = 3, pair bonding, whose four checks are 2, 8, 12 and 8. The expected
    // result raises egotism to 1 and suspicion from -1 to 0, while empathy keeps its starting 2.
    run_state run = scripted_run({6, 3, 3, 1, 1, 4, 4, 6, 6, 4, 4});
    generate_metabolism_and_society(creature, run);
    EXPECT_EQ(creature.metabolism, metabolism_type::hyperactive);
    EXPECT_EQ(creature.society, society_type::pair_bonding);
    EXPECT_EQ(personality_of(creature),
              (personality{.egotism = 1, .empathy = 2, .gregariousness = 0, .suspicion = 0}));
    EXPECT_EQ(creature.num_other, 0);
    expect_all_draws_used(run);
}

}  // namespace
