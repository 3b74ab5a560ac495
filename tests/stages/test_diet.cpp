/*
 * Tests the diet stage in two ways. select_diet is run for every three-dice total from 3 to 18
 * under each habitat table. generate_diet is run whole over scripted draws, checking diet, feeding
 * methods, secondary diet, personality modifiers, ht, st and the other list. habitat mirrors the
 * creature fields the stage reads, and creature_in copies them onto null_creature, so each case
 * starts from the same base. three_dice_for turns a wanted total into draws, and diets are
 * compared through their display text.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "core/creature.hpp"
#include "core/values/diet.hpp"
#include "personality_scores.hpp"
#include "scripted.hpp"
#include "stages/diet.hpp"

namespace {

using env = environment_type;
using unusual = unusual_env_type;
using feed = feeding_type;

// The fields the diet stage reads.
struct habitat {
    env environment = env::grassland;
    env secondary_env = env::none;
    unusual unusual_env = unusual::none;
    bool brachiator = false;
    bool swimmer = false;
    bool fully_aquatic = false;
    bool amphibious = false;
    bool glider = false;
    bool winged_flight = false;
    bool tunneller = false;
    bool bog_dweller = false;
};

// Starts from null_creature so every field the habitat does not set has the same value in every
// case.
creature_data_type creature_in(const habitat& where) {
    creature_data_type creature = null_creature;
    creature.environment = where.environment;
    creature.secondary_env = where.secondary_env;
    creature.unusual_env = where.unusual_env;
    creature.brachiator = where.brachiator;
    creature.swimmer = where.swimmer;
    creature.fully_aquatic = where.fully_aquatic;
    creature.amphibious = where.amphibious;
    creature.glider = where.glider;
    creature.winged_flight = where.winged_flight;
    creature.tunneller = where.tunneller;
    creature.bog_dweller = where.bog_dweller;
    return creature;
}

// Three dice that add up to total (3 to 18).
std::vector<int> three_dice_for(int total) {
    // Each die takes as much as it can while leaving at least 1 for each later die: 10 gives 6, 3,
    // 1 and 3 gives 1, 1, 1, so totals from 3 to 18 always yield faces from 1 to 6.
    const int first = std::min(6, total - 2);
    const int second = std::min(6, total - first - 1);
    return {first, second, total - first - second};
}

// Takes the first character of the display text, so each diet's display name must begin with the
// letter used in the expected strings.
char letter_of(diet_type diet) {
    return display(diets, diet).front();
}

struct select_case {
    const char* name = "";
    habitat where{};
    // The diet handed to select_diet; the exotic and mountains-above-seashore rows expect it back
    // on every total.
    diet_type argument = diet_type::carnivore;
    // The diet for each three_d total from 3 to 18, by initial; blanks only group the bands.
    std::string diets{};
};

// Expected results for generate_diet; a field a case leaves out keeps its default, so a case with
// no secondary diet expects ergivore and grazer there, ht 10 and an unchanged personality.
struct diet_case {
    const char* name = "";
    habitat where{};
    std::vector<int> draws{};
    diet_type diet = diet_type::carnivore;
    feed method = feed::grazer;
    diet_type secondary_diet = diet_type::ergivore;
    feed sec_method = feed::grazer;
    personality mods{};
    int ht = 10;
    std::vector<other_characteristic> others{};
};

}  // namespace

// A desert, tundra, forest or grassland home picks its own table, and a seashore or unusual home
// falls back to the secondary environment. Where both homes have tables, the order is desert,
// tundra, forest, then grassland. Aquatic and ice desert have their own tables. Exotic, and
// mountains above a seashore, have none.
TEST(SelectDiet, EveryTotalInEveryTable) {
    // Modifiers shift the whole band by one: brachiation, tunnelling or bog life add 1 and win
    // over the -1 for swimming or amphibious life, while gliding and flight change nothing. The
    // ice-desert swimmer reads each total one lower, so its 18 gives a herbivore and no total
    // gives an ergivore.
    const std::vector<select_case> cases = {
        {"desert home", {.environment = env::desert}, diet_type::carnivore, "CCCCCCC OOOO HH EEE"},
        {"desert around a seashore",
         {.environment = env::seashore, .secondary_env = env::desert},
         diet_type::carnivore,
         "CCCCCCC OOOO HH EEE"},
        {"tundra home",
         {.environment = env::tundra_steppe},
         diet_type::carnivore,
         "CCCCCCCC O HHHHH EE"},
        {"tundra around a seashore",
         {.environment = env::seashore, .secondary_env = env::tundra_steppe},
         diet_type::carnivore,
         "CCCCCCCC O HHHHH EE"},
        {"forest home", {.environment = env::forest}, diet_type::carnivore, "CCCCCC OOO HHHHH EE"},
        {"forest around a swamp",
         {.environment = env::unusual,
          .secondary_env = env::forest,
          .unusual_env = unusual::swamp_bog},
         diet_type::carnivore,
         "CCCCCC OOO HHHHH EE"},
        {"forest around mountains",
         {.environment = env::unusual,
          .secondary_env = env::forest,
          .unusual_env = unusual::mountains_cliff},
         diet_type::carnivore,
         "CCCCCC OOO HHHHH EE"},
        {"grassland home",
         {.environment = env::grassland},
         diet_type::carnivore,
         "CCCCCCC O HHHHH EEE"},
        {"grassland around a swamp",
         {.environment = env::unusual,
          .secondary_env = env::grassland,
          .unusual_env = unusual::swamp_bog},
         diet_type::carnivore,
         "CCCCCCC O HHHHH EEE"},
        {"fully aquatic, no modifier for it",
         {.environment = env::unusual, .unusual_env = unusual::aquatic, .fully_aquatic = true},
         diet_type::carnivore,
         "CCCCCCCCCC OO HH EE"},
        {"ice desert",
         {.environment = env::unusual, .unusual_env = unusual::ice_desert},
         diet_type::carnivore,
         "CCCCCCCCC O HHHHH E"},

        // no table: the diet passed in comes back, whatever the roll
        {"exotic",
         {.environment = env::unusual, .unusual_env = unusual::exotic},
         diet_type::herbivore,
         "HHHHHHHHHHHHHHHH"},
        {"mountains above a seashore",
         {.environment = env::unusual,
          .secondary_env = env::seashore,
          .unusual_env = unusual::mountains_cliff},
         diet_type::omnivore,
         "OOOOOOOOOOOOOOOO"},

        // the first table that applies is taken (pairs set by hand)
        {"tundra home, desert around: desert table",
         {.environment = env::tundra_steppe, .secondary_env = env::desert},
         diet_type::carnivore,
         "CCCCCCC OOOO HH EEE"},
        {"forest home, tundra around: tundra table",
         {.environment = env::forest, .secondary_env = env::tundra_steppe},
         diet_type::carnivore,
         "CCCCCCCC O HHHHH EE"},
        {"grassland home, forest around: forest table",
         {.environment = env::grassland, .secondary_env = env::forest},
         diet_type::carnivore,
         "CCCCCC OOO HHHHH EE"},
        {"aquatic with grassland around: grassland table",
         {.environment = env::unusual,
          .secondary_env = env::grassland,
          .unusual_env = unusual::aquatic},
         diet_type::carnivore,
         "CCCCCCC O HHHHH EEE"},

        // +1 for climbing, digging or wading; otherwise -1 for swimming or amphibious life
        {"brachiator: +1", {.brachiator = true}, diet_type::carnivore, "CCCCCC O HHHHH EEEE"},
        {"tunneller: +1", {.tunneller = true}, diet_type::carnivore, "CCCCCC O HHHHH EEEE"},
        {"bog dweller: +1", {.bog_dweller = true}, diet_type::carnivore, "CCCCCC O HHHHH EEEE"},
        {"amphibious: -1", {.amphibious = true}, diet_type::carnivore, "CCCCCCCC O HHHHH EE"},
        {"swimmer: -1", {.swimmer = true}, diet_type::carnivore, "CCCCCCCC O HHHHH EE"},
        {"swimming bog dweller: +1",
         {.swimmer = true, .bog_dweller = true},
         diet_type::carnivore,
         "CCCCCC O HHHHH EEEE"},
        {"amphibious bog dweller: +1",
         {.amphibious = true, .bog_dweller = true},
         diet_type::carnivore,
         "CCCCCC O HHHHH EEEE"},
        {"swimming tunneller: +1",
         {.swimmer = true, .tunneller = true},
         diet_type::carnivore,
         "CCCCCC O HHHHH EEEE"},
        {"gliding and flying: no change",
         {.glider = true, .winged_flight = true},
         diet_type::carnivore,
         "CCCCCCC O HHHHH EEE"},
        {"swimming bog dweller with forest around",
         {.environment = env::unusual,
          .secondary_env = env::forest,
          .unusual_env = unusual::swamp_bog,
          .swimmer = true,
          .bog_dweller = true},
         diet_type::carnivore,
         "CCCCC OOO HHHHH EEE"},
        {"ice desert swimmer: never an ergivore",
         {.environment = env::unusual, .unusual_env = unusual::ice_desert, .swimmer = true},
         diet_type::carnivore,
         "CCCCCCCCCC O HHHHH"},
        {"swimmer by a desert shore",
         {.environment = env::seashore, .secondary_env = env::desert, .swimmer = true},
         diet_type::carnivore,
         "CCCCCCCC OOOO HH EE"},
    };

    for (const select_case& test : cases) {
        SCOPED_TRACE(test.name);
        std::string expected = test.diets;
        std::erase(expected, ' ');
        // Stops a case with a miscounted expected string before any total is rolled.
        ASSERT_EQ(expected.size(), 16u) << "one diet for each total from 3 to 18";

        std::string drawn;
        for (int total = 3; total <= 18; ++total) {
            // A fresh creature and run for each total, each run holding exactly three dice.
            const creature_data_type creature = creature_in(test.where);
            run_state run = scripted_run(three_dice_for(total));
            drawn += letter_of(select_diet(creature, run, test.argument));
            expect_all_draws_used(run);
        }
        EXPECT_EQ(drawn, expected);
    }
}

// Draws follow the stage's order: three dice choose the diet, then further dice are read for the
// feeding method and its traits. Energy feeders take two dice to pick pure, mixed, rooted or
// tapper before their trait checks. For example, 6, 6, 6 on grassland gives an ergivore, 2+2 gives
// pure, and a check of 4+5=9 adds the chauvinism change. The next case's 5+5=10 does not.
TEST(Diet, TableOfCases) {
    // The default habitat: a grassland home with no secondary environment and no movement flags.
    const habitat grassland{};
    // The mixed case at 5 shows the secondary diet being redrawn. Its first three-dice totals, 17
    // and 16, give energy diets again on the grassland table, so a third, 9, is drawn and gives
    // carnivore. Mixed feeders are the only cases expecting ht 12.
    const std::vector<diet_case> cases = {
        // material diets: the matching feeding method, no secondary diet
        {.name = "exotic: carnivore on any roll",
         .where = {.environment = env::unusual, .unusual_env = unusual::exotic},
         .draws = {6, 6, 6, 4, 4, 1, 1, 1, 1},
         .method = feed::scavenger,
         .others = {oc::cast_iron_stomach}},
        {.name = "mountains above a seashore: carnivore on any roll",
         .where = {.environment = env::unusual,
                   .secondary_env = env::seashore,
                   .unusual_env = unusual::mountains_cliff},
         .draws = {6, 6, 6, 4, 4, 1, 1, 1, 1},
         .method = feed::scavenger,
         .others = {oc::cast_iron_stomach}},
        {.name = "grassland carnivore",
         .where = grassland,
         .draws = {1, 1, 1, 3, 4, 1, 1, 1, 1},
         .method = feed::scavenger,
         .others = {oc::cast_iron_stomach}},
        {.name = "grassland omnivore",
         .where = grassland,
         .draws = {3, 3, 4, 1, 1, 1},
         .diet = diet_type::omnivore,
         .method = feed::gatherer_hunter},
        {.name = "grassland herbivore",
         .where = grassland,
         .draws = {4, 4, 4, 5, 5},
         .diet = diet_type::herbivore,
         .method = feed::saprophytic,
         .mods = {.concentration = -1, .curiosity = -2, .empathy = -1, .imagination = -1},
         .others = {oc::slow_eater, oc::cast_iron_stomach}},

        // energy feeders on grassland (no modifier): 4 or less pure, 5-6 mixed, 7-10 rooted
        {.name = "pure at 4, chauvinism on 9",
         .where = grassland,
         .draws = {6, 6, 6, 2, 2, 4, 5},
         .diet = diet_type::ergivore,
         .method = feed::pure,
         .mods = {.chauvinism = -1, .concentration = -1, .empathy = -1, .imagination = -1},
         .others = {oc::slow_eater, oc::doesnt_eat_or_drink}},
        {.name = "pure at 2, no chauvinism on 10",
         .where = grassland,
         .draws = {6, 6, 6, 1, 1, 5, 5},
         .diet = diet_type::ergivore,
         .method = feed::pure,
         .mods = {.concentration = -1, .empathy = -1, .imagination = -1},
         .others = {oc::slow_eater, oc::doesnt_eat_or_drink}},
        {.name = "mixed at 5: secondary drawn until material, then its method, empathy on 6",
         .where = grassland,
         .draws = {6, 6, 6, 2, 3, 6, 6, 5, 6, 6, 4, 3, 3, 3, 1, 1, 1, 1, 1, 1, 3, 3},
         .diet = diet_type::ergivore,
         .method = feed::mixed,
         .secondary_diet = diet_type::carnivore,
         .sec_method = feed::stalker,
         .mods = {.concentration = 1, .imagination = 1},
         .ht = 12,
         .others = {oc::animal_empathy, oc::enhanced_move_half_level, oc::animal_empathy,
                    oc::regains_fatigue_in_sunlight, oc::starves_at_half_rate}},
        {.name = "mixed at 6: omnivore secondary, no empathy on 10",
         .where = grassland,
         .draws = {6, 6, 6, 3, 3, 3, 3, 4, 1, 1, 1, 5, 5},
         .diet = diet_type::ergivore,
         .method = feed::mixed,
         .secondary_diet = diet_type::omnivore,
         .sec_method = feed::gatherer_hunter,
         .ht = 12,
         .others = {oc::regains_fatigue_in_sunlight, oc::starves_at_half_rate}},
        {.name = "mixed: herbivore secondary, empathy on 9",
         .where = grassland,
         .draws = {6, 6, 6, 2, 3, 4, 4, 4, 5, 5, 4, 5},
         .diet = diet_type::ergivore,
         .method = feed::mixed,
         .secondary_diet = diet_type::herbivore,
         .sec_method = feed::saprophytic,
         .mods = {.concentration = -1, .curiosity = -2, .empathy = -1, .imagination = -1},
         .ht = 12,
         .others = {oc::slow_eater, oc::cast_iron_stomach, oc::animal_empathy,
                    oc::regains_fatigue_in_sunlight, oc::starves_at_half_rate}},
        {.name = "mixed: no empathy on 5",
         .where = grassland,
         .draws = {6, 6, 6, 2, 3, 3, 3, 4, 1, 1, 1, 2, 3},
         .diet = diet_type::ergivore,
         .method = feed::mixed,
         .secondary_diet = diet_type::omnivore,
         .sec_method = feed::gatherer_hunter,
         .ht = 12,
         .others = {oc::regains_fatigue_in_sunlight, oc::starves_at_half_rate}},
        {.name = "rooted at 7, checks on 3, 8, 6, 3, 10",
         .where = grassland,
         .draws = {6, 6, 6, 3, 4, 1, 2, 4, 4, 3, 3, 1, 2, 5, 5},
         .diet = diet_type::ergivore,
         .method = feed::rooted,
         .mods = {.chauvinism = -1, .concentration = -1, .empathy = -1, .imagination = -1},
         .others = {oc::reduced_move, oc::doesnt_breathe, oc::slow_eater}},
        {.name = "rooted at 10, checks miss on 2, 9, 5, 2, 11",
         .where = grassland,
         .draws = {6, 6, 6, 5, 5, 1, 1, 4, 5, 2, 3, 1, 1, 5, 6},
         .diet = diet_type::ergivore,
         .method = feed::rooted,
         .mods = {.imagination = -1},
         .others = {oc::reduced_move}},
        {.name = "tapper at 11, checks on 6, 9, 3, dependancy on 3",
         .where = grassland,
         .draws = {6, 6, 6, 5, 6, 3, 3, 4, 5, 1, 2, 3},
         .diet = diet_type::ergivore,
         .method = feed::tapper,
         .mods = {.concentration = 1, .imagination = 1},
         .others = {oc::doesnt_breathe, oc::doesnt_eat_or_drink, oc::dependancy}},
        {.name = "tapper at 12, checks miss on 5, 10, 11, life support on 4",
         .where = grassland,
         .draws = {6, 6, 6, 6, 6, 2, 3, 5, 5, 5, 6, 4},
         .diet = diet_type::ergivore,
         .method = feed::tapper,
         .others = {oc::doesnt_eat_or_drink, oc::increased_life_support}},
        {.name = "tapper, no breathing on 2",
         .where = grassland,
         .draws = {6, 6, 6, 6, 6, 1, 1, 1, 1, 1, 1, 6},
         .diet = diet_type::ergivore,
         .method = feed::tapper,
         .others = {oc::doesnt_eat_or_drink, oc::increased_life_support}},

        // the energy-feeding modifier: only the first rule that holds
        {.name = "tundra: -1 makes 5 pure",
         .where = {.environment = env::tundra_steppe},
         .draws = {6, 6, 5, 2, 3, 1, 1},
         .diet = diet_type::ergivore,
         .method = feed::pure,
         .mods = {.concentration = -1, .empathy = -1, .imagination = -1},
         .others = {oc::slow_eater, oc::doesnt_eat_or_drink}},
        {.name = "swimming tunneller in an ice desert: -1, not +4",
         .where = {.environment = env::unusual,
                   .unusual_env = unusual::ice_desert,
                   .swimmer = true,
                   .tunneller = true},
         .draws = {6, 6, 6, 2, 3, 1, 1},
         .diet = diet_type::ergivore,
         .method = feed::pure,
         .mods = {.concentration = -1, .empathy = -1, .imagination = -1},
         .others = {oc::slow_eater, oc::doesnt_eat_or_drink}},
        {.name = "forest: +1 makes 6 rooted",
         .where = {.environment = env::forest},
         .draws = {6, 6, 5, 3, 3, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
         .diet = diet_type::ergivore,
         .method = feed::rooted,
         .mods = {.imagination = -1},
         .others = {oc::reduced_move}},
        {.name = "swimming bog dweller with forest around: +1, not +4",
         .where = {.environment = env::unusual,
                   .secondary_env = env::forest,
                   .unusual_env = unusual::swamp_bog,
                   .swimmer = true,
                   .bog_dweller = true},
         .draws = {6, 6, 4, 1, 2, 1, 1},
         .diet = diet_type::ergivore,
         .method = feed::pure,
         .mods = {.concentration = -1, .empathy = -1, .imagination = -1},
         .others = {oc::slow_eater, oc::doesnt_eat_or_drink}},
        {.name = "swimmer by a grassland shore: +4 makes 3 rooted",
         .where = {.environment = env::seashore, .secondary_env = env::grassland, .swimmer = true},
         .draws = {6, 6, 5, 1, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
         .diet = diet_type::ergivore,
         .method = feed::rooted,
         .mods = {.imagination = -1},
         .others = {oc::reduced_move}},
    };

    for (const diet_case& test : cases) {
        SCOPED_TRACE(test.name);
        creature_data_type creature = creature_in(test.where);
        run_state run = scripted_run(test.draws);

        // For the energy-modifier rows: on tundra, 6, 6, 5 is still an ergivore, and 2+3 less 1
        // gives 4, pure. A swimmer by a grassland shore reads 17 as 16, still an ergivore, and 1+2
        // plus 4 gives 7, rooted.
        generate_diet(creature, run);

        EXPECT_EQ(display(diets, creature.diet), display(diets, test.diet));
        EXPECT_EQ(display(feeding_methods, creature.feeding_method),
                  display(feeding_methods, test.method));
        EXPECT_EQ(display(diets, creature.secondary_diet), display(diets, test.secondary_diet));
        EXPECT_EQ(display(feeding_methods, creature.sec_feed_meth),
                  display(feeding_methods, test.sec_method));
        // personality_of gathers the modifiers the stage wrote; a case with no mods expects the
        // default personality.
        EXPECT_EQ(personality_of(creature), test.mods);
        // ht is expected to be 12 only in the mixed cases and 10 in the rest, and st to stay 10 in
        // every case.
        EXPECT_EQ(creature.ht, test.ht);
        EXPECT_EQ(creature.st, 10);
        // The other list must match in order, so the stage's appending order is checked too, as in
        // the mixed case where animal_empathy appears twice.
        EXPECT_EQ(others_of(creature), test.others);
        expect_all_draws_used(run);
    }
}
