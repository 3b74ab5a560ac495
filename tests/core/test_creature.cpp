/*
 * Checks the creature record. null_creature's defaults are checked as the display tables show
 * them, and so is when a repeat list counts as empty. The test also covers how append_other fills
 * the fixed store of other characteristics and refuses past it, and that reset_creature returns
 * every generated field to its default while keeping the name.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/creature.hpp"

TEST(Creature, EmptyCreatureShowsItsDefaults) {
    // Each expectation pins a default through its display table, so changing either the default or
    // the table's text fails here.
    const creature_data_type& cr = null_creature;
    EXPECT_EQ(cr.name, "Kesh_Species");
    EXPECT_EQ(display(diets, cr.diet), "Carnivore");
    EXPECT_EQ(display(feeding_methods, cr.feeding_method), "Grazer");
    EXPECT_EQ(display(metabolisms, cr.metabolism), "Cold-Blooded");
    EXPECT_EQ(display(societies, cr.society), "Solitary");
    EXPECT_EQ(display(sizes, cr.size), "Tiny");
    EXPECT_EQ(display(bulks, cr.bulk), "Bulky");
    EXPECT_EQ(display(chain_positions, cr.chain_posn), "Low");
    EXPECT_EQ(display(offsprings, cr.offspring), "Hordes/Very Little");
    EXPECT_EQ(display(symmetries, cr.symmetry), "Bilateral");
    EXPECT_EQ(display(postures, cr.posture), "Invertebrate");
    // The default environment shows as empty text, and so does unusual, while the unusual
    // environment field is shown through its own table.
    EXPECT_EQ(display(environments, cr.environment), "");
    EXPECT_EQ(display(environments, environment_type::unusual), "");
    EXPECT_EQ(display(unusual_environments, cr.unusual_env), "");
    EXPECT_EQ(display(diets, cr.secondary_diet), "Ergivore");
    // avg_weight starts at 999 and the other-characteristic count at zero, so a fresh creature
    // holds no appended entries.
    EXPECT_EQ(cr.avg_weight, 999);
    EXPECT_EQ(cr.num_other, 0);
}

TEST(Creature, RepeatListIsEmptyOnlyWhenEveryPositionIs) {
    using enum weapon_type;
    EXPECT_TRUE(is_empty(empty_list<weapon_type>));
    // One entry that is not none, in the middle or the last position, is enough to make the list
    // non-empty.
    EXPECT_FALSE(is_empty(repeat_list<weapon_type>{none, fangs, none}));
    EXPECT_FALSE(is_empty(repeat_list<weapon_type>{none, none, large_horns_or_tusks}));
}

TEST(Creature, AppendFillsInOrderAndRefusesA101stEntry) {
    // the entries of the list in turn, so that each position holds a value of its own
    const auto entry = [](int i) {
        // Taking i modulo the none enumerator cycles through the values below none, so no stored
        // entry is none and each slot's value follows from its index.
        return static_cast<other_characteristic>(i % static_cast<int>(other_characteristic::none));
    };
    creature_data_type cr;
    // other_capacity is 100, as the count check after the loop shows.
    for (int i = 0; i < other_capacity; ++i) append_other(cr, entry(i));
    EXPECT_EQ(cr.num_other, 100);
    EXPECT_EQ(cr.other[0], entry(0));
    EXPECT_EQ(cr.other[50], entry(50));
    EXPECT_EQ(cr.other[99], entry(99));
    // The 101st append throws std::length_error and leaves the count at 100, so the refused entry
    // is not counted.
    EXPECT_THROW(append_other(cr, other_characteristic::venom), std::length_error);
    EXPECT_EQ(cr.num_other, 100);
}

// A reset clears the other characteristics however many are in use, a full list included, and
// every other field the generator decides; the name, which is given, stays.
TEST(Creature, ResetGivesTheEmptyCreatureAgainButForItsName) {
    // Counts of 0, 1, 3 and full capacity cover an unused store, partly used ones and a full one.
    for (const int appended : {0, 1, 3, other_capacity}) {
        SCOPED_TRACE(std::to_string(appended) + " other characteristics");
        creature_data_type cr;
        for (int i = 0; i < appended; ++i) append_other(cr, other_characteristic::tracking_skill);
        cr.name = "Zorg";
        cr.conc_trait = concentration_trait::single_minded;
        cr.reprod_spec[1] = special_feature::castes;
        cr.castes = {4, queens_type::mindless};
        cr.iq = 6;
        cr.special_cases[0] = special_case_type::religious_alliance;
        reset_creature(cr);
        EXPECT_EQ(cr.name, "Zorg");
        // The kept name is put back to the default before comparing, since the whole-record
        // comparison would otherwise fail on the name alone.
        cr.name = null_creature.name;
        EXPECT_TRUE(cr == null_creature);
    }
}
