/*
 * Checks the weapons stage by feeding it scripted die draws and comparing what it writes into the
 * creature. The fields checked are the two natural weapon positions, the natural poisons, the
 * poison potency and the extraordinary weapon. Each case starts from plain_creature, changes only
 * the fields under test, and joins draws in the order the stage reads them. That order is two
 * two-die weapon passes, then a three-die poison roll with any one-die sub-rolls, then a three-die
 * extraordinary roll. The NaturalPoisons value tables call generate_poisons directly with a given
 * value, so their draws hold only sub-rolls. expect_all_draws_used is called on each run after its
 * checks.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scripted.hpp"
#include "stages/weapons.hpp"

namespace {

using draws_type = std::vector<int>;

// Concatenates the parts in the order given, so each stage step's draws can be written as a
// separate list. Empty parts add nothing: joined({{3, 4}, {}, {3, 3, 3}}) is {3, 4, 3, 3, 3}.
draws_type joined(std::initializer_list<draws_type> parts) {
    draws_type all;
    // Appending at the end keeps every part's draws in their original order, which is the order
    // the stage consumes them.
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// An omnivore of average size in the middle of nowhere: no modifier applies to any roll.
creature_data_type plain_creature() {
    // The settings below are the baseline every test alters. The modifier tests treat omnivore,
    // forest, hunter_browser, average size and near_top as adding nothing to the weapon, poison or
    // extraordinary totals.
    creature_data_type creature;
    creature.environment = environment_type::forest;
    creature.diet = diet_type::omnivore;
    creature.feeding_method = feeding_type::hunter_browser;
    creature.size = size_type::average;
    creature.chain_posn = chain_posn_type::near_top;
    // With ht 10 the cases here expect a poison potency of 2. In the value table, ht 11 also gives
    // 2, while ht 12 and 13 give 3.
    creature.ht = 10;
    return creature;
}

// Draws that give nothing (and need no sub-roll) for a creature whose modifiers stay small.
const draws_type no_weapon = {3, 4};     // 7: none for any modifier from -1 to +2
// Used as the three-die poison roll when a test only cares about weapons or the extraordinary
// weapon; 9 stays in a band that gives no poison and reads no sub-roll die.
const draws_type no_poison = {3, 3, 3};  // 9: none for any modifier from -3 to +4
// Used as the final three-die extraordinary roll; a total of 9 moved by -1 to +3 still gives none,
// so the last step consumes exactly these three draws.
const draws_type no_extra = {3, 3, 3};   // 9: none for any modifier from -1 to +3

// A list with these entries first and no entry after them.
template <typename Value>
repeat_list<Value> list_of(std::initializer_list<Value> entries) {
    // Positions after the given entries keep whatever empty_list holds. The initializer must not
    // hold more entries than the list has positions, because std::copy writes them from the start
    // without a bound check.
    repeat_list<Value> list = empty_list<Value>;
    std::copy(entries.begin(), entries.end(), list.begin());
    return list;
}

}  // namespace

// Each row gives a diet, size and water flag and two two-die rolls. The rows show herbivore -2,
// carnivore +2, fully aquatic +2 and huge -1, all added together. For example, an aquatic
// herbivore rolling 2 stays at 2 because -2 and +2 cancel.
TEST(NaturalWeapons, TotalBandsAndModifiers) {
    using enum weapon_type;
    // The second pass's draws are chosen so that it adds nothing, except where the name says
    // otherwise. This lets expected describe the first pass alone.
    struct case_type {
        const char* name;
        diet_type diet;
        size_type size;
        bool fully_aquatic;
        draws_type first;
        draws_type second;
        repeat_list<weapon_type> expected;
    };
    const auto om = diet_type::omnivore;
    const auto he = diet_type::herbivore;
    const auto ca = diet_type::carnivore;
    const auto er = diet_type::ergivore;
    const auto avg = size_type::average;
    const auto huge = size_type::huge;
    // clang-format off
    const std::vector<case_type> cases = {
        {"huge herbivore 2 reaches -1", he, huge, false,
         {1, 1},
         {4, 5}, list_of<weapon_type>({large_horns_or_tusks})},
        {"huge herbivore 3 reaches 0", he, huge, false,
         {1, 2},
         {5, 5}, list_of<weapon_type>({large_horns_or_tusks})},
        {"herbivore 3 reaches 1", he, avg, false, {1, 2}, {4, 4}, list_of<weapon_type>({spear})},
        {"herbivore 4 reaches 2", he, avg, false, {2, 2}, {4, 4}, list_of<weapon_type>({smashing_tail})},
        {"omnivore 3", om, avg, false, {1, 2}, {3, 4}, list_of<weapon_type>({butting_horns})},
        {"omnivore 4", om, avg, false, {2, 2}, {3, 4}, list_of<weapon_type>({horns})},
        {"omnivore 5", om, avg, false, {2, 3}, {3, 4}, list_of<weapon_type>({blunt_teeth})},
        {"huge omnivore 6 reaches 5", om, huge, false, {3, 3}, {4, 4}, list_of<weapon_type>({blunt_teeth})},
        {"omnivore 6 is none", om, avg, false, {3, 3}, {4, 5}, empty_list<weapon_type>},
        {"ergivore 9 is none", er, avg, false, {4, 5}, {3, 3}, empty_list<weapon_type>},
        {"omnivore 10", om, avg, false, {4, 6}, {3, 4}, list_of<weapon_type>({sharp_teeth})},
        {"huge omnivore 11 reaches 10", om, huge, false, {5, 6}, {3, 4}, list_of<weapon_type>({sharp_teeth})},
        {"omnivore 11", om, avg, false, {5, 6}, {3, 4}, list_of<weapon_type>({small_claws})},
        {"omnivore 12", om, avg, false, {6, 6}, {3, 4}, list_of<weapon_type>({fangs})},
        {"carnivore 11 reaches 13", ca, avg, false, {5, 6}, {2, 3}, list_of<weapon_type>({large_claws})},
        {"carnivore 12 reaches 14", ca, avg, false, {6, 6}, {2, 3}, list_of<weapon_type>({smashing_tail})},
        {"aquatic omnivore 12 reaches 14", om, avg, true,
         {6, 6},
         {2, 3}, list_of<weapon_type>({smashing_tail})},
        {"aquatic carnivore 11 reaches 15", ca, avg, true, {5, 6}, {1, 1}, list_of<weapon_type>({spear})},
        {"aquatic carnivore 12 reaches 16", ca, avg, true, {6, 6}, {1, 1}, list_of<weapon_type>({spear})},
        {"huge aquatic carnivore 12 reaches 15", ca, huge, true,
         {6, 6},
         {1, 2}, list_of<weapon_type>({spear})},
        {"aquatic carnivore 2 reaches 6", ca, avg, true, {1, 1}, {1, 2}, empty_list<weapon_type>},
        {"aquatic herbivore 2 stays 2", he, avg, true, {1, 1}, {3, 4}, list_of<weapon_type>({smashing_tail})},
    };
    // clang-format on
    for (const auto& one : cases) {
        // Tags any failing expectation with the case name, since all rows share one loop.
        SCOPED_TRACE(one.name);
        // A fresh creature per case keeps a previous case's diet, size or water flag from leaking
        // into the next.
        creature_data_type creature = plain_creature();
        creature.diet = one.diet;
        creature.size = one.size;
        creature.fully_aquatic = one.fully_aquatic;
        // Worked example for "huge herbivore 2 reaches -1": the first pass {1, 1} is 2, minus 2
        // for herbivore and 1 for huge, giving -1 and large horns or tusks. The second pass {4, 5}
        // is 9, which drops to 6 and gives nothing.
        run_state run = scripted_run(joined({one.first, one.second, no_poison, no_extra}));
        generate_weapons(creature, run);
        // Compares the whole list, so a stray second entry or a reordering fails the case.
        EXPECT_EQ(creature.natural_weapons, one.expected);
        expect_all_draws_used(run);
    }
}

// The first pass fills position one. The second pass fills position two only if its weapon differs
// from the first; when the first pass gives nothing, position one stays none and the second weapon
// still goes to position two.
TEST(NaturalWeapons, SecondPassFillsPositionTwoUnlessItRepeatsTheFirst) {
    using enum weapon_type;
    struct case_type {
        const char* name;
        diet_type diet;
        size_type size;
        draws_type first;
        draws_type second;
        repeat_list<weapon_type> expected;
    };
    // clang-format off
    const std::vector<case_type> cases = {
        {"two different weapons", diet_type::omnivore, size_type::average,
         {2, 2},
         {6, 6}, list_of<weapon_type>({horns, fangs})},
        {"same weapon twice", diet_type::omnivore, size_type::average,
         {6, 6},
         {6, 6}, list_of<weapon_type>({fangs})},
        {"same weapon from totals -1 and 0", diet_type::herbivore, size_type::huge,
         {1, 1},
         {2, 1}, list_of<weapon_type>({large_horns_or_tusks})},
        {"only the second pass arms", diet_type::omnivore, size_type::average,
         {3, 4},
         {5, 5}, list_of<weapon_type>({none, sharp_teeth})},
        {"neither pass arms", diet_type::omnivore, size_type::average,
         {1, 5},
         {4, 5}, empty_list<weapon_type>},
    };
    // clang-format on
    for (const auto& one : cases) {
        SCOPED_TRACE(one.name);
        creature_data_type creature = plain_creature();
        creature.diet = one.diet;
        creature.size = one.size;
        // The same two weapon passes are followed by a poison roll and an extraordinary roll that
        // give nothing. That way the poison and extraordinary steps still read their draws without
        // changing the result.
        run_state run = scripted_run(joined({one.first, one.second, no_poison, no_extra}));
        generate_weapons(creature, run);
        // For example, "same weapon from totals -1 and 0" rolls {1, 1} to -1 and {2, 1} to 0 for a
        // huge herbivore. Both totals give large horns or tusks, so the repeat is dropped and one
        // entry remains.
        EXPECT_EQ(creature.natural_weapons, one.expected);
        expect_all_draws_used(run);
    }
}

// Maps a ready-made poison value to a poison type. Values 2, 3, 5 and 17 read one sub-roll die
// that picks the skin-agent form or the plain one, as the rows show. Potency comes from ht, plus 2
// when water turns spray or spit into fangs.
TEST(NaturalPoisons, ValueBandsSubRollsAndPotency) {
    using enum poison_type;
    struct case_type {
        // The value is passed straight to generate_poisons. The stage's three-die roll and its
        // modifiers are not involved here.
        int value;
        // Holds only the sub-roll dice; values that need no sub-roll get an empty list.
        draws_type draws;
        bool swimmer;
        bool fully_aquatic;
        int ht;
        poison_type expected;
        int potency;
    };
    // clang-format off
    const std::vector<case_type> cases = {
        {0, {}, false, false, 10, none, 2},
        {1, {}, false, false, 10, none, 2},
        {2, {1}, false, false, 10, poison_barbs_skin_agent, 2},
        {2, {2}, false, false, 10, poison_barbs, 2},
        {3, {6}, false, false, 10, poison_barbs, 2},
        {4, {}, false, false, 10, irritant_stench_spray, 2},
        {5, {2}, false, false, 10, poison_sweat_skin_agent, 2},
        {5, {3}, false, false, 10, poison_sweat, 2},
        {6, {}, false, false, 10, none, 2},
        {13, {}, false, false, 13, none, 3},
        {14, {5}, false, false, 10, poison_fangs, 2},
        {15, {6}, false, false, 10, corrosive_fangs, 2},
        {16, {}, false, false, 11, stinger, 2},
        {17, {2}, false, false, 12, poison_spit_skin_agent, 3},
        {17, {3}, false, false, 10, poison_spit, 2},
        {18, {}, false, false, 10, corrosive_spit, 2},
        {21, {}, false, false, 10, corrosive_spit, 2},
        // water creatures: spray and spit become fangs, with 2 more potency
        {4, {}, true, false, 10, poison_fangs, 4},
        {17, {1}, false, true, 13, poison_fangs, 5},
        {18, {}, true, false, 10, poison_fangs, 4},
        {16, {}, true, true, 10, stinger, 2},
        {5, {1}, true, false, 10, poison_sweat_skin_agent, 2},
        {1, {}, false, true, 10, none, 2},
    };
    // clang-format on
    for (const auto& one : cases) {
        SCOPED_TRACE("value " + std::to_string(one.value) + (one.swimmer ? " swimmer" : "") +
                     (one.fully_aquatic ? " fully aquatic" : ""));
        creature_data_type creature = plain_creature();
        creature.swimmer = one.swimmer;
        creature.fully_aquatic = one.fully_aquatic;
        creature.ht = one.ht;
        // Starts from a poison the cases never expect for the no-poison values. A result of none
        // then shows that the call overwrites the output rather than leaving it alone.
        poison_type poison = poison_type::corrosive_spit;  // left over
        run_state run = scripted_run(one.draws);
        // For example, value 17 for a fully aquatic creature with ht 13 still reads its sub-roll
        // die 1. It gives poison fangs with potency 5, which is the 3 that ht 13 gives plus 2 for
        // the water change.
        generate_poisons(creature, run, one.value, poison);
        EXPECT_EQ(poison, one.expected);
        EXPECT_EQ(creature.poison_potency, one.potency);
        expect_all_draws_used(run);
    }
}

// Amphibious alone does not count as a water creature here: value 4 stays a spray and the potency
// gets no +2.
TEST(NaturalPoisons, AmphibiousCreatureKeepsItsSpray) {
    creature_data_type creature = plain_creature();
    creature.amphibious = true;
    poison_type poison = poison_type::none;
    // Value 4 reads no sub-roll, so the run needs no draws.
    run_state run = scripted_run({});
    generate_poisons(creature, run, 4, poison);
    EXPECT_EQ(poison, poison_type::irritant_stench_spray);
    EXPECT_EQ(creature.poison_potency, 2);
}

// Drives the poison step through generate_weapons to check the modifiers on its three-die total.
// Low -3, middle -1, desert as home or surroundings +2, any water flag +1 only once, and huge -1
// add together.
TEST(NaturalPoisons, StageTotalModifiers) {
    using enum poison_type;
    // The defaults match plain_creature, so a designated initializer in a row changes only the
    // fields it names.
    struct setting_type {
        chain_posn_type chain_posn = chain_posn_type::near_top;
        environment_type environment = environment_type::forest;
        environment_type secondary_env = environment_type::none;
        bool amphibious = false;
        bool swimmer = false;
        bool fully_aquatic = false;
        size_type size = size_type::average;
    };
    struct case_type {
        const char* name;
        setting_type setting;
        draws_type roll;
        poison_type expected;
    };
    const auto low = chain_posn_type::low;
    const auto desert = environment_type::desert;
    // clang-format off
    const std::vector<case_type> cases = {
        {"no modifier", {}, {6, 6, 4}, stinger},
        {"low subtracts 3", {.chain_posn = low}, {1, 2, 4}, irritant_stench_spray},
        {"middle subtracts 1", {.chain_posn = chain_posn_type::middle}, {1, 2, 2}, irritant_stench_spray},
        {"top shared keeps it", {.chain_posn = chain_posn_type::top_shared}, {1, 1, 2}, irritant_stench_spray},
        {"desert home adds 2", {.environment = desert}, {4, 5, 5}, stinger},
        {"desert surroundings add 2",
         {.environment = environment_type::seashore, .secondary_env = desert},
         {4, 5, 5}, stinger},
        {"amphibious adds 1", {.amphibious = true}, {5, 5, 5}, stinger},
        {"all three water flags add 1 once",
         {.amphibious = true, .swimmer = true, .fully_aquatic = true}, {5, 5, 5}, stinger},
        {"huge subtracts 1", {.size = size_type::huge}, {6, 6, 5}, stinger},
        {"huge subtracts 1 from a low total", {.size = size_type::huge}, {1, 2, 2}, irritant_stench_spray},
        {"all together",
         {.chain_posn = low, .environment = desert, .amphibious = true, .size = size_type::huge},
         {1, 2, 2}, irritant_stench_spray},
    };
    // clang-format on
    for (const auto& one : cases) {
        SCOPED_TRACE(one.name);
        creature_data_type creature = plain_creature();
        creature.chain_posn = one.setting.chain_posn;
        creature.environment = one.setting.environment;
        creature.secondary_env = one.setting.secondary_env;
        creature.amphibious = one.setting.amphibious;
        creature.swimmer = one.setting.swimmer;
        creature.fully_aquatic = one.setting.fully_aquatic;
        creature.size = one.setting.size;
        // The two weapon passes roll 7 and give nothing. For example, "all together" rolls {1, 2,
        // 2} = 5. Low -3, desert +2, amphibious +1 and huge -1 sum to -1, giving 4 and the stench
        // spray.
        run_state run = scripted_run(joined({no_weapon, no_weapon, one.roll, no_extra}));
        generate_weapons(creature, run);
        // list_of puts the single expected poison in position one, so a second poison in position
        // two would fail the comparison.
        EXPECT_EQ(creature.natural_poisons, list_of<poison_type>({one.expected}));
        expect_all_draws_used(run);
    }
}

// A low creature rolling 3 or 4 reaches 0 or 1 and gets two poisons of one die each; each
// die is drawn just before the sub-roll its poison may need.
TEST(NaturalPoisons, LowTotalGivesTwoOneDiePoisons) {
    using enum poison_type;
    // The draws hold the three-die roll followed by, for each poison, its one-die value and any
    // sub-roll die that value needs.
    struct case_type {
        const char* name;
        draws_type poison_draws;
        repeat_list<poison_type> expected;
    };
    // clang-format off
    const std::vector<case_type> cases = {
        {"total 0, barbs then sweat",
         {1, 1, 1, 2, 1, 5, 3}, list_of<poison_type>({poison_barbs_skin_agent, poison_sweat})},
        {"total 1, sweat then barbs",
         {1, 1, 2, 5, 1, 3, 6}, list_of<poison_type>({poison_sweat_skin_agent, poison_barbs})},
        {"empty on 1 and 6", {1, 1, 1, 6, 1}, empty_list<poison_type>},
        {"empty first, spray second", {2, 1, 1, 1, 4}, list_of<poison_type>({none, irritant_stench_spray})},
        {"the same poison twice is kept", {1, 2, 1, 4, 4}, list_of<poison_type>({irritant_stench_spray, irritant_stench_spray})},
        {"total 2 is a single call", {1, 2, 2, 1}, list_of<poison_type>({poison_barbs_skin_agent})},
    };
    // clang-format on
    for (const auto& one : cases) {
        SCOPED_TRACE(one.name);
        creature_data_type creature = plain_creature();
        creature.chain_posn = chain_posn_type::low;
        // For example, "total 0, barbs then sweat" rolls {1, 1, 1} = 3, minus 3 for low to 0. Die
        // 2 with sub-roll 1 gives barbs skin agent, and die 5 with sub-roll 3 gives plain sweat.
        // Unlike weapons, a repeated poison is kept.
        run_state run = scripted_run(joined({no_weapon, no_weapon, one.poison_draws, no_extra}));
        generate_weapons(creature, run);
        EXPECT_EQ(creature.natural_poisons, one.expected);
        // Stays at 2 from ht 10 in every row, since no water flag is set and no water change adds
        // to it.
        EXPECT_EQ(creature.poison_potency, 2);
        expect_all_draws_used(run);
    }
}

// The second call sets the potency afresh: the first call's water bonus does not carry over.
TEST(NaturalPoisons, SecondCallResetsPotency) {
    using enum poison_type;
    // Here values holds the two one-die poison values in order. The expected potency is the one
    // the second call leaves behind.
    struct case_type {
        const char* name;
        draws_type values;
        repeat_list<poison_type> expected;
        int potency;
    };
    // clang-format off
    const std::vector<case_type> cases = {
        {"fangs first", {4, 1}, list_of<poison_type>({poison_fangs}), 3},
        {"fangs second", {6, 4}, list_of<poison_type>({none, poison_fangs}), 5},
        {"fangs twice", {4, 4}, list_of<poison_type>({poison_fangs, poison_fangs}), 5},
    };
    // clang-format on
    for (const auto& one : cases) {
        SCOPED_TRACE(one.name);
        creature_data_type creature = plain_creature();
        creature.chain_posn = chain_posn_type::low;
        creature.swimmer = true;
        creature.ht = 12;
        // 3 - 3 + 1 = 1 calls for two one-die poisons
        run_state run =
            scripted_run(joined({no_weapon, no_weapon, {1, 1, 1}, one.values, no_extra}));
        // For example, "fangs first" makes die 4 a spray, which the swimmer turns into fangs at
        // potency 3 + 2 = 5. Die 1 then gives nothing and sets the potency back to 3 from ht 12.
        generate_weapons(creature, run);
        EXPECT_EQ(creature.natural_poisons, one.expected);
        EXPECT_EQ(creature.poison_potency, one.potency);
        expect_all_draws_used(run);
    }
}

// no_poison's 9 gives no poison, yet the potency is still computed from ht 13 as 3.
TEST(NaturalPoisons, PotencyIsSetEvenWithoutPoison) {
    creature_data_type creature = plain_creature();
    creature.ht = 13;
    run_state run = scripted_run(joined({no_weapon, no_weapon, no_poison, no_extra}));
    generate_weapons(creature, run);
    EXPECT_TRUE(is_empty(creature.natural_poisons));
    EXPECT_EQ(creature.poison_potency, 3);
    expect_all_draws_used(run);
}

// Each row rolls three dice. The rows show herbivore -1, trapper -1, fully aquatic +1 and ergivore
// +2. For water creatures smoke becomes ink: aquatic omnivore 16 reaches 17, where an omnivore
// without the flag would get smoke.
TEST(ExtraordinaryWeapon, TotalBandsAndModifiers) {
    using enum extraordinary_weapon_type;
    struct case_type {
        const char* name;
        diet_type diet;
        feeding_type feeding;
        bool fully_aquatic;
        draws_type roll;
        extraordinary_weapon_type expected;
    };
    const auto om = diet_type::omnivore;
    const auto he = diet_type::herbivore;
    const auto ca = diet_type::carnivore;
    const auto er = diet_type::ergivore;
    const auto browse = feeding_type::hunter_browser;
    const auto graze = feeding_type::grazer;
    const auto trap = feeding_type::trapper;
    const auto chase = feeding_type::chaser;
    const auto pure = feeding_type::pure;
    // clang-format off
    const std::vector<case_type> cases = {
        {"herbivore 3 reaches 2", he, graze, false, {1, 1, 1}, illusion},
        {"trapper 4 reaches 3", ca, trap, false, {1, 1, 2}, illusion},
        {"herbivore 4 reaches 3", he, graze, false, {1, 1, 2}, illusion},
        {"omnivore 3", om, browse, false, {1, 1, 1}, illusion},
        {"omnivore 4", om, browse, false, {1, 1, 2}, smoke},
        {"aquatic omnivore 3 reaches 4", om, browse, true, {1, 1, 1}, ink},
        {"chaser 5", ca, chase, false, {1, 2, 2}, none},
        {"omnivore 14", om, browse, false, {4, 5, 5}, none},
        {"trapper 15 reaches 14", ca, trap, false, {5, 5, 5}, none},
        {"omnivore 15", om, browse, false, {5, 5, 5}, deafen},
        {"omnivore 16", om, browse, false, {4, 6, 6}, sonic_blast},
        {"omnivore 17", om, browse, false, {5, 6, 6}, smoke},
        {"aquatic omnivore 16 reaches 17", om, browse, true, {4, 6, 6}, ink},
        {"omnivore 18", om, browse, false, {6, 6, 6}, flash},
        {"ergivore 17 reaches 19", er, pure, false, {5, 6, 6}, electrical_charge},
        {"ergivore 18 reaches 20", er, pure, false, {6, 6, 6}, lightning_missile},
        {"aquatic ergivore 18 reaches 21", er, pure, true, {6, 6, 6}, lightning_missile},
        {"aquatic herbivore 18 reaches 18", he, graze, true, {6, 6, 6}, flash},
    };
    // clang-format on
    for (const auto& one : cases) {
        SCOPED_TRACE(one.name);
        creature_data_type creature = plain_creature();
        creature.diet = one.diet;
        creature.feeding_method = one.feeding;
        creature.fully_aquatic = one.fully_aquatic;
        // the weapon passes only need their two draws each here
        run_state run = scripted_run(joined({no_weapon, no_weapon, no_poison, one.roll}));
        generate_weapons(creature, run);
        // extrord_weapons holds a single value, not a list, so each row expects exactly one
        // result, possibly none.
        EXPECT_EQ(creature.extrord_weapons, one.expected);
        expect_all_draws_used(run);
    }
}

// Weapons, then poisons with their sub-roll, then the extraordinary weapon, each on its own draws.
TEST(WeaponsStage, DrawsInStepOrder) {
    creature_data_type creature = plain_creature();
    creature.diet = diet_type::carnivore;
    creature.chain_posn = chain_posn_type::top_solitary;
    // The carnivore adds 2 to each weapon pass: {4, 6} = 10 reaches 12, giving fangs, and {3, 6} =
    // 9 reaches 11, giving small claws. The poison step reads {5, 5, 4} plus one sub-roll die 6.
    // The extraordinary roll {4, 6, 6} = 16 gives a sonic blast.
    run_state run = scripted_run({4, 6, 3, 6, 5, 5, 4, 6, 4, 6, 6});
    generate_weapons(creature, run);
    // Fangs from the first pass take position one and small claws from the second take position
    // two, since they differ.
    EXPECT_EQ(creature.natural_weapons,
              list_of<weapon_type>({weapon_type::fangs, weapon_type::small_claws}));
    EXPECT_EQ(creature.natural_poisons, list_of<poison_type>({poison_type::corrosive_fangs}));
    EXPECT_EQ(creature.extrord_weapons, extraordinary_weapon_type::sonic_blast);
    expect_all_draws_used(run);
}
