/*
 * Exercises the size stage with scripted dice. select_size turns a two-dice size total plus
 * modifiers into a size band, then applies that band's base weight, ST and HT modifiers, suspicion
 * and notes. select_bulk turns one die plus modifiers into a build that rescales the weight and
 * adjusts HT. generate_size runs the size roll, a huge creature's strength roll and the build roll
 * in that order. Each case checks the creature's fields against the constant tables and checks the
 * run with expect_all_draws_used.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "scripted.hpp"
#include "stages/size.hpp"

namespace {

// Notes expected in the others list for a tiny creature, in this order. Sizes other than tiny and
// huge add no notes.
const std::vector<other_characteristic> tiny_notes{oc::inconvenient_size_15,
                                                   oc::decreased_life_support};
// Notes expected in the others list for a huge creature, in this order.
const std::vector<other_characteristic> huge_notes{oc::inconvenient_size_10,
                                                   oc::increased_life_support_20};

// One select_size case: the creature's inputs, the scripted dice, and the expected band, total and
// strength flag.
struct size_case {
    std::string what{};
    unusual_env_type unusual_env = unusual_env_type::none;
    feeding_type feeding_method = feeding_type::browser;
    bool brachiator = false;
    bool fully_aquatic = false;
    std::vector<int> draws{};  // the size roll, then a huge creature's strength roll
    size_type size{};
    int total = 0;  // the size total (for a huge creature: its strength roll)
    // Only huge cases expect it set. Strength rolls of 3 and 5 set it, while 6 and 18 leave it
    // clear.
    bool incr_strength = false;
};

TEST(Size, TotalBandAndEffects) {
    using f = feeding_type;
    using u = unusual_env_type;
    using s = size_type;
    // The unmodified bands seen here are 2 tiny, 3 small, 4-5 short, 6-8 average, 9-10 tall, 11
    // big and 12 huge. The cases show these modifiers: ice desert, gatherer hunter and pouncer -1;
    // gatherer, pure, rooted, tapper and brachiator -2; burrower -3; fully aquatic +1; grazer +2.
    // They add, so a burrowing rooted brachiator on 1 + 1 totals 2 - 3 - 2 - 2 = -5 and still
    // lands on tiny, and an aquatic grazer on 4 + 5 reaches 12, huge.
    const std::vector<size_case> cases{
        {.what = "2 is tiny", .draws = {1, 1}, .size = s::tiny, .total = 2},
        {.what = "3 is small", .draws = {1, 2}, .size = s::small, .total = 3},
        {.what = "4 is short", .draws = {2, 2}, .size = s::short_, .total = 4},
        {.what = "5 is short", .draws = {2, 3}, .size = s::short_, .total = 5},
        {.what = "6 is average", .draws = {3, 3}, .size = s::average, .total = 6},
        {.what = "8 is average", .draws = {4, 4}, .size = s::average, .total = 8},
        {.what = "9 is tall", .draws = {4, 5}, .size = s::tall, .total = 9},
        {.what = "10 is tall", .draws = {5, 5}, .size = s::tall, .total = 10},
        {.what = "11 is big", .draws = {5, 6}, .size = s::big, .total = 11},
        {.what = "12 is huge, strength roll 5",
         .draws = {6, 6, 1, 1, 3},
         .size = s::huge,
         .total = 5,
         .incr_strength = true},
        {.what = "huge, strength roll 3",
         .draws = {6, 6, 1, 1, 1},
         .size = s::huge,
         .total = 3,
         .incr_strength = true},
        {.what = "huge, strength roll 6",
         .draws = {6, 6, 1, 2, 3},
         .size = s::huge,
         .total = 6,
         .incr_strength = false},
        {.what = "ice desert",
         .unusual_env = u::ice_desert,
         .draws = {1, 2},
         .size = s::tiny,
         .total = 2},
        {.what = "gatherer hunter",
         .feeding_method = f::gatherer_hunter,
         .draws = {2, 4},
         .size = s::short_,
         .total = 5},
        {.what = "pouncer",
         .feeding_method = f::pouncer,
         .draws = {2, 4},
         .size = s::short_,
         .total = 5},
        {.what = "gatherer",
         .feeding_method = f::gatherer,
         .draws = {2, 3},
         .size = s::small,
         .total = 3},
        {.what = "pure", .feeding_method = f::pure, .draws = {2, 3}, .size = s::small, .total = 3},
        {.what = "rooted",
         .feeding_method = f::rooted,
         .draws = {2, 3},
         .size = s::small,
         .total = 3},
        {.what = "tapper",
         .feeding_method = f::tapper,
         .draws = {2, 3},
         .size = s::small,
         .total = 3},
        {.what = "brachiator", .brachiator = true, .draws = {2, 3}, .size = s::small, .total = 3},
        {.what = "burrower",
         .unusual_env = u::burrower,
         .draws = {3, 3},
         .size = s::small,
         .total = 3},
        {.what = "grazer",
         .feeding_method = f::grazer,
         .draws = {4, 5},
         .size = s::big,
         .total = 11},
        {.what = "fully aquatic",
         .unusual_env = u::aquatic,
         .fully_aquatic = true,
         .draws = {4, 6},
         .size = s::big,
         .total = 11},
        {.what = "burrowing gatherer is tiny on 7",
         .unusual_env = u::burrower,
         .feeding_method = f::gatherer,
         .draws = {3, 4},
         .size = s::tiny,
         .total = 2},
        {.what = "burrowing tapper is small on 8",
         .unusual_env = u::burrower,
         .feeding_method = f::tapper,
         .draws = {4, 4},
         .size = s::small,
         .total = 3},
        {.what = "aquatic grazer is huge on 9",
         .unusual_env = u::aquatic,
         .feeding_method = f::grazer,
         .fully_aquatic = true,
         .draws = {4, 5, 6, 6, 6},
         .size = s::huge,
         .total = 18},
        {.what = "aquatic grazer is big on 8",
         .unusual_env = u::aquatic,
         .feeding_method = f::grazer,
         .fully_aquatic = true,
         .draws = {4, 4},
         .size = s::big,
         .total = 11},
        {.what = "every reduction at once",
         .unusual_env = u::ice_desert,
         .feeding_method = f::pouncer,
         .brachiator = true,
         .draws = {3, 3},
         .size = s::tiny,
         .total = 2},
        {.what = "burrowing rooted brachiator",
         .unusual_env = u::burrower,
         .feeding_method = f::rooted,
         .brachiator = true,
         .draws = {1, 1},
         .size = s::tiny,
         .total = -5},
        {.what = "a mixed feeder's secondary grazer does not count",
         .feeding_method = f::mixed,
         .draws = {5, 5},
         .size = s::tall,
         .total = 10},
    };
    // Every case starts from ST 12 and HT 11, so the expected ST and HT are those values plus the
    // size modifier at the band's index.
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.what);
        creature_data_type creature;
        creature.unusual_env = tc.unusual_env;
        creature.feeding_method = tc.feeding_method;
        // Every case gets a grazer as secondary method. Only the mixed-feeder case could be
        // affected, and its unmodified total of 10 shows the secondary grazer adds nothing.
        creature.sec_feed_meth = feeding_type::grazer;
        creature.brachiator = tc.brachiator;
        creature.fully_aquatic = tc.fully_aquatic;
        creature.st = 12;
        creature.ht = 11;
        // Draws are taken in order: two size dice, then three strength dice only when the band
        // comes out huge.
        run_state run = scripted_run(tc.draws);
        select_size(creature, run);
        // The size enum value indexes base_weight, size_st_mod and size_ht_mod directly.
        const auto at = static_cast<std::size_t>(tc.size);
        EXPECT_EQ(creature.size, tc.size);
        // For a huge creature, run.total ends up holding the strength roll rather than the size
        // total. For example, draws 6, 6, 1, 1, 3 leave 1 + 1 + 3 = 5.
        EXPECT_EQ(run.total, tc.total);
        EXPECT_EQ(creature.incr_strength, tc.incr_strength);
        EXPECT_EQ(creature.avg_weight, base_weight[at]);
        EXPECT_EQ(creature.st, 12 + size_st_mod[at]);
        EXPECT_EQ(creature.ht, 11 + size_ht_mod[at]);
        const bool huge = tc.size == size_type::huge;
        // Only huge lowers suspicion, taking it from its default 0 to -1.
        EXPECT_EQ(creature.suspicion, huge ? -1 : 0);
        const std::vector<other_characteristic> notes = tc.size == size_type::tiny ? tiny_notes
                                                        : huge
                                                            ? huge_notes
                                                            : std::vector<other_characteristic>{};
        EXPECT_EQ(others_of(creature), notes);
        expect_all_draws_used(run);
    }
}

// Pins the tables by value. The size tables are indexed tiny to huge by the first seven entries.
// bulk_ht_mod runs slight to bulky.
TEST(Size, ConstantTablesBySize) {
    const std::vector<int> weights{45, 80, 135, 150, 180, 210, 400, 900};
    const std::vector<int> st{-6, -3, -1, 0, 1, 2, 4, 6};
    const std::vector<int> ht{-2, -1, 0, 0, 1, 2, 4, 6};
    EXPECT_EQ(std::vector<int>(base_weight.begin(), base_weight.end()), weights);
    EXPECT_EQ(std::vector<int>(size_st_mod.begin(), size_st_mod.end()), st);
    EXPECT_EQ(std::vector<int>(size_ht_mod.begin(), size_ht_mod.end()), ht);
    EXPECT_EQ(std::vector<int>(bulk_ht_mod.begin(), bulk_ht_mod.end()),
              (std::vector<int>{-2, -1, 0, 1, 2}));
}

// The weights of every size and build, halves going up (67.5 gives 68, 202.5 gives 203).
TEST(Size, WeightBySizeAndBuild) {
    // Rows are the base weights 45 to 400, tiny to huge; columns are builds slight to bulky. Each
    // entry is the base times 0.6, 0.8, 1, 1.2 or 1.5; for example, 80 x 0.6 = 48 and 210 x 1.5 =
    // 315.
    const int expected[7][5] = {
        {27, 36, 45, 54, 68},      {48, 64, 80, 96, 120},     {81, 108, 135, 162, 203},
        {90, 120, 150, 180, 225},  {108, 144, 180, 216, 270}, {126, 168, 210, 252, 315},
        {240, 320, 400, 480, 600},
    };
    // Only the seven indexed sizes are walked. The eighth base_weight entry, 900, is pinned only
    // by value in the table test.
    for (std::size_t s = 0; s < 7; ++s) {
        for (std::size_t b = 0; b < 5; ++b) {
            // The cast depends on bulk_type values 0 to 4 running slight, light, average, heavy,
            // bulky.
            EXPECT_EQ(weight_of_build(base_weight[s], static_cast<bulk_type>(b)), expected[s][b])
                << "size " << s << ", build " << b;
        }
    }
}

// One select_bulk case. die is the single build die and total is the modified result that picks
// the band.
struct bulk_case {
    std::string what{};
    environment_type environment = environment_type::grassland;
    environment_type secondary_env = environment_type::none;
    unusual_env_type unusual_env = unusual_env_type::none;
    feeding_type feeding_method = feeding_type::browser;
    bool brachiator = false;
    metabolism_type metabolism = metabolism_type::warm_blooded;
    bool incr_strength = false;
    int die = 0;
    int total = 0;
    bulk_type bulk{};
};

TEST(Bulk, TotalAndBand) {
    using env = environment_type;
    using b = bulk_type;
    // The cases show these bands: 1 or less slight, 2 light, 3-4 average, 5 heavy, 6 or more
    // bulky. Grazer, ice desert and increased strength each add 1. A desert home or desert
    // secondary environment, brachiation and hyperactivity each subtract 1. An ice desert ignores
    // a desert secondary. The extremes are 1 - 3 = -2 and 6 + 3 = 9, both still inside the end
    // bands.
    const std::vector<bulk_case> cases{
        {.what = "1 is slight", .die = 1, .total = 1, .bulk = b::slight},
        {.what = "2 is light", .die = 2, .total = 2, .bulk = b::light},
        {.what = "3 is average", .die = 3, .total = 3, .bulk = b::average},
        {.what = "4 is average", .die = 4, .total = 4, .bulk = b::average},
        {.what = "5 is heavy", .die = 5, .total = 5, .bulk = b::heavy},
        {.what = "6 is bulky", .die = 6, .total = 6, .bulk = b::bulky},
        {.what = "grazer",
         .feeding_method = feeding_type::grazer,
         .die = 4,
         .total = 5,
         .bulk = b::heavy},
        {.what = "ice desert",
         .environment = env::unusual,
         .unusual_env = unusual_env_type::ice_desert,
         .die = 4,
         .total = 5,
         .bulk = b::heavy},
        {.what = "ice desert takes no desert modifier",
         .environment = env::unusual,
         .secondary_env = env::desert,
         .unusual_env = unusual_env_type::ice_desert,
         .die = 4,
         .total = 5,
         .bulk = b::heavy},
        {.what = "desert home",
         .environment = env::desert,
         .die = 2,
         .total = 1,
         .bulk = b::slight},
        {.what = "desert secondary",
         .secondary_env = env::desert,
         .die = 2,
         .total = 1,
         .bulk = b::slight},
        {.what = "brachiator", .brachiator = true, .die = 3, .total = 2, .bulk = b::light},
        {.what = "hyperactive",
         .metabolism = metabolism_type::hyperactive,
         .die = 3,
         .total = 2,
         .bulk = b::light},
        {.what = "cold-blooded has no modifier",
         .metabolism = metabolism_type::cold_blooded,
         .die = 3,
         .total = 3,
         .bulk = b::average},
        {.what = "increased strength",
         .incr_strength = true,
         .die = 5,
         .total = 6,
         .bulk = b::bulky},
        {.what = "lowest total",
         .environment = env::desert,
         .brachiator = true,
         .metabolism = metabolism_type::hyperactive,
         .die = 1,
         .total = -2,
         .bulk = b::slight},
        {.what = "highest total",
         .environment = env::unusual,
         .unusual_env = unusual_env_type::ice_desert,
         .feeding_method = feeding_type::grazer,
         .incr_strength = true,
         .die = 6,
         .total = 9,
         .bulk = b::bulky},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.what);
        creature_data_type creature;
        creature.environment = tc.environment;
        creature.secondary_env = tc.secondary_env;
        creature.unusual_env = tc.unusual_env;
        creature.feeding_method = tc.feeding_method;
        creature.brachiator = tc.brachiator;
        creature.metabolism = tc.metabolism;
        creature.incr_strength = tc.incr_strength;
        // A fixed tall size and 180 weight make the expected weight weight_of_build(180, bulk);
        // for example, heavy gives 180 x 1.2 = 216.
        creature.size = size_type::tall;
        creature.avg_weight = 180;
        creature.ht = 11;
        // Exactly one draw per case, because the build takes a single die.
        run_state run = scripted_run({tc.die});
        select_bulk(creature, run);
        const auto at = static_cast<std::size_t>(tc.bulk);
        EXPECT_EQ(run.total, tc.total);
        EXPECT_EQ(creature.bulk, tc.bulk);
        EXPECT_EQ(creature.avg_weight, weight_of_build(180, tc.bulk));
        EXPECT_EQ(creature.ht, 11 + bulk_ht_mod[at]);
        expect_all_draws_used(run);
    }
}

// Whole stage: size roll, a huge creature's strength roll, then the build roll.
TEST(SizeStage, ExtremesOfStrengthHealthAndWeight) {
    // Expected result of the whole stage for a forest browser with warm-blooded metabolism,
    // starting from the creature's default ST and HT.
    struct stage_case {
        std::string what;
        std::vector<int> draws;
        size_type size;
        bulk_type bulk;
        int avg_weight, st, ht;
        std::vector<other_characteristic> notes;
    };
    // The expected ST and HT are 10 plus the size and build modifiers. For tiny and slight, that
    // is 10 - 6 = 4 ST and 10 - 2 - 2 = 6 HT. The huge case rolls strength 1 + 1 + 1 = 3, gains
    // increased strength, and its build die 5 + 1 = 6 makes it bulky, giving 400 x 1.5 = 600
    // weight and 10 + 4 + 2 = 16 HT.
    const std::vector<stage_case> cases{
        {"tiny and slight", {1, 1, 1}, size_type::tiny, bulk_type::slight, 27, 4, 6, tiny_notes},
        {"tiny and bulky", {1, 1, 6}, size_type::tiny, bulk_type::bulky, 68, 4, 10, tiny_notes},
        {"short and bulky", {2, 2, 6}, size_type::short_, bulk_type::bulky, 203, 9, 12, {}},
        {"average", {3, 4, 3}, size_type::average, bulk_type::average, 150, 10, 10, {}},
        {"huge with increased strength is bulky on 5",
         {6, 6, 1, 1, 1, 5},
         size_type::huge,
         bulk_type::bulky,
         600,
         14,
         16,
         huge_notes},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.what);
        creature_data_type creature;
        creature.environment = environment_type::forest;
        creature.feeding_method = feeding_type::browser;
        creature.metabolism = metabolism_type::warm_blooded;
        run_state run = scripted_run(tc.draws);
        // The huge case shows that the strength flag set during the size roll raises the later
        // build die by 1.
        generate_size(creature, run);
        EXPECT_EQ(creature.size, tc.size);
        EXPECT_EQ(creature.bulk, tc.bulk);
        EXPECT_EQ(creature.avg_weight, tc.avg_weight);
        EXPECT_EQ(creature.st, tc.st);
        EXPECT_EQ(creature.ht, tc.ht);
        EXPECT_EQ(others_of(creature), tc.notes);
        expect_all_draws_used(run);
    }
}

}  // namespace
