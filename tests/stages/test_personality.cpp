/*
 * Tests each personality-trait decision on its own rows of scores, then generate_personality as a
 * whole. Most deciders take only the creature and are checked as a mapping from scores to one
 * trait field. Concentration, empathy and suspicion may also consume scripted draws, and
 * imagination can lower iq. The drawing tests also pin run.total and expect no draw to be left
 * over. The final tests show that all-zero scores draw nothing and that the rolling deciders draw
 * in a fixed order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scripted.hpp"
#include "stages/personality.hpp"

namespace {

// Starts iq at 6 so the imagination rows and the whole-stage tests can see whether a decision
// lowered it.
creature_data_type creature_with_iq() {
    creature_data_type creature;
    creature.iq = 6;
    return creature;
}

}  // namespace

TEST(Personality, ChauvinismTrait) {
    using enum chauvinism_trait;
    struct row {
        int chauvinism, empathy, suspicion;
        chauvinism_trait trait;
    };
    // Examples where the secondary scores decide: at chauvinism 2, empathy 1 with suspicion -1
    // gives chauvinistic, but either score at 0 gives racial intolerance. At 1, both at 0 leaves
    // only the quirk. At 0 even extreme empathy and suspicion give none. At -4, empathy 2 with
    // suspicion -1 lifts xenophilia to strong xenophilia.
    const std::vector<row> rows{
        {3, 0, 2, xenophobia},
        {5, 0, 1, chauvinistic},
        {2, 0, -1, racial_intolerance},
        {2, 1, 0, racial_intolerance},
        {2, 1, -1, chauvinistic},
        {1, -1, 0, racial_intolerance},
        {1, 0, 1, racial_intolerance},
        {1, 0, 0, chauvinistic_quirk},
        {0, -5, 5, none},
        {-1, 5, 5, broad_minded_quirk},
        {-2, 1, 0, xenophilia},
        {-2, 0, -1, xenophilia},
        {-2, 0, 0, broad_minded_quirk},
        {-3, 1, 0, xenophilia},
        {-4, 0, -2, xenophilia},
        {-4, 2, -1, strong_xenophilia},
        {-3, 0, 0, undiscriminating_quirk},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.chauvinism << " " << r.empathy << " " << r.suspicion);
        creature_data_type creature;
        creature.chauvinism = r.chauvinism;
        creature.empathy = r.empathy;
        creature.suspicion = r.suspicion;
        decide_chauvinism_trait(creature);
        EXPECT_EQ(creature.chauv_trait, r.trait);
    }
}

TEST(Personality, ConcentrationTrait) {
    using enum concentration_trait;
    struct row {
        int concentration;
        std::vector<int> draws;
        concentration_trait trait;
    };
    // From score 3 up, one die picks the talent: 1 high pain threshold, 2 mathematics, 3 music, 4
    // language. The 6, 5, 4 row shows 6 and 5 being redrawn until a 1 to 4 appears. Scores of 2 or
    // less draw nothing, and -3 and below all give absent-minded.
    const std::vector<row> rows{
        {3, {1}, single_minded_high_pain_threshold},
        {5, {2}, single_minded_mathematical_ability},
        {3, {3}, single_minded_musical_ability},
        {4, {6, 5, 4}, single_minded_language_talent},
        {2, {}, single_minded},
        {1, {}, attentive_quirk},
        {0, {}, none},
        {-1, {}, distractible_quirk},
        {-2, {}, short_attention_span},
        {-3, {}, absent_minded},
        {-6, {}, absent_minded},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.concentration);
        creature_data_type creature;
        creature.concentration = r.concentration;
        run_state run = scripted_run(r.draws);
        decide_concentration_trait(creature, run);
        EXPECT_EQ(creature.conc_trait, r.trait);
        if (!r.draws.empty()) {
            // run.total holds the last die drawn, the one that picked the talent, not the redrawn
            // ones.
            EXPECT_EQ(run.total, r.draws.back());
        }
        expect_all_draws_used(run);
    }
}

TEST(Personality, CuriosityTrait) {
    using enum curiosity_trait;
    struct row {
        int curiosity, concentration, suspicion;
        curiosity_trait trait;
    };
    // At curiosity 4, concentration 1 with suspicion 1 gives very curious, but suspicion 0 adds
    // hard to resist. At 2, concentration 0 with suspicion 5 gives curious hard to resist. At 1,
    // concentration 0 gives curious while 1 gives the nosy quirk. At -2, suspicion 1 gives
    // incurious, otherwise obdurate.
    const std::vector<row> rows{
        {4, 1, 1, very_curious},
        {4, 1, 0, very_curious_hard_to_resist},
        {3, 0, 1, very_curious_hard_to_resist},
        {2, 1, -5, curious},
        {2, 0, 5, curious_hard_to_resist},
        {1, 0, 0, curious},
        {1, 1, -5, nosy_quirk},
        {0, -5, -5, none},
        {-1, 0, 5, staid_quirk},
        {-2, 0, 0, obdurate},
        {-2, 0, 1, incurious},
        {-3, 0, 5, obdurate},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(testing::Message()
                     << r.curiosity << " " << r.concentration << " " << r.suspicion);
        creature_data_type creature;
        creature.curiosity = r.curiosity;
        creature.concentration = r.concentration;
        creature.suspicion = r.suspicion;
        decide_curiosity_trait(creature);
        EXPECT_EQ(creature.curio_trait, r.trait);
    }
}

TEST(Personality, DetermineEgotism) {
    using enum egotism_trait;
    struct row {
        int egotism, empathy, chauvinism, suspicion;
        egotism_trait result;
    };
    // determine_egotism takes the four scores directly rather than a creature. Examples: at 2,
    // suspicion 1 or empathy -1 lifts selfish to self-centred. At 1, (1, -2, 0, 0) is self-centred
    // while (1, -1, 0, 0) is the proud quirk. At -2, chauvinism 2 gives hive mentality and
    // chauvinism 1 selfless.
    const std::vector<row> rows{
        {3, 5, -5, -5, self_centred},   {2, 0, 0, 1, self_centred}, {2, -1, 0, 0, self_centred},
        {2, 0, 0, 0, selfish},          {1, 0, 0, 1, selfish},      {1, -5, 0, 1, selfish},
        {1, 0, 0, 2, self_centred},     {1, 0, 0, 3, self_centred}, {1, -2, 0, 0, self_centred},
        {1, -1, 0, 0, proud_quirk},     {0, -5, 5, 5, none},        {-1, 5, 5, 5, humble_quirk},
        {-2, 0, 2, 0, hive_mentality},  {-2, 0, 1, 0, selfless},    {-2, 2, 0, 0, selfless},
        {-3, 0, -5, 0, hive_mentality},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(testing::Message()
                     << r.egotism << " " << r.empathy << " " << r.chauvinism << " " << r.suspicion);
        EXPECT_EQ(determine_egotism(r.egotism, r.empathy, r.chauvinism, r.suspicion), r.result);
    }
}

TEST(Personality, EgotismTraitWithAndWithoutIndividualisticQueens) {
    using enum egotism_trait;
    struct row {
        bool queens;
        int egotism, empathy, chauvinism, suspicion;
        egotism_type trait;
    };
    // With individualistic queens the expected trait has two parts, matching determine_egotism at
    // egotism + 2 for the queen and egotism - 1 for the rest. For example, egotism -1, empathy -2,
    // chauvinism 1 gives a queen at 1, self-centred as in the table above, and others at -2,
    // selfless. Without queens only the first part is given.
    const std::vector<row> rows{
        {false, 1, 0, 0, 1, {selfish}},
        {false, 0, -5, 5, 5, {none}},
        {true, 0, 0, 0, 0, {selfish, humble_quirk, true}},
        {true, -2, 0, 0, 0, {none, hive_mentality, true}},
        {true, 1, 0, 0, 0, {self_centred, none, true}},
        // the same empathy, chauvinism and suspicion reach both parts
        {true, 0, 0, 0, 1, {self_centred, humble_quirk, true}},
        {true, -1, 0, 2, 0, {proud_quirk, hive_mentality, true}},
        {true, -1, -2, 1, 0, {self_centred, selfless, true}},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.queens << " " << r.egotism);
        creature_data_type creature;
        // Only rows flagged for queens get castes with individualistic queens, which is what
        // switches on the two-part result.
        if (r.queens) creature.castes = {4, queens_type::individualistic};
        creature.egotism = r.egotism;
        creature.empathy = r.empathy;
        creature.chauvinism = r.chauvinism;
        creature.suspicion = r.suspicion;
        decide_egotism_trait(creature);
        EXPECT_EQ(creature.ego_trait, r.trait);
    }
}

TEST(Personality, EmpathyTrait) {
    using d = diet_type;
    using enum empathy_trait;
    struct row {
        int empathy, gregariousness, suspicion;
        diet_type diet;
        std::vector<int> draws;
        empathy_trait trait;
    };
    // Empathy 2 with gregariousness 2 rolls three dice: 2+3+3 = 8 adds charitable, while
    // gregariousness 3 with 9 does not. Carnivores at empathy -2 or below draw one die: 1 at -2
    // and 3 at -3 add bloodlust, 2 at -2 and 4 at -4 do not. Herbivores and omnivores draw nothing
    // at those scores.
    const std::vector<row> rows{
        {3, 1, 0, d::herbivore, {}, empathy_advantage_charitable},
        {4, 0, 0, d::herbivore, {}, empathy_advantage},
        {2, 1, 0, d::herbivore, {}, sensitive},
        {2, 2, 0, d::herbivore, {2, 3, 3}, sensitive_charitable},
        {2, 3, 0, d::herbivore, {3, 3, 3}, sensitive},
        {1, 1, -1, d::herbivore, {}, sensitive},
        {1, 0, -1, d::herbivore, {}, responsive_quirk},
        {1, 1, 0, d::herbivore, {}, responsive_quirk},
        {0, 5, -5, d::carnivore, {}, none},
        {-1, 0, 0, d::carnivore, {}, oblivious_quirk},
        {-2, 0, 0, d::herbivore, {}, callous},
        {-2, 0, 0, d::carnivore, {1}, callous_bloodlust},
        {-2, 0, 0, d::carnivore, {2}, callous},
        {-3, 0, 0, d::carnivore, {3}, solipsist_bloodlust},
        {-4, 0, 0, d::carnivore, {4}, solipsist},
        {-3, 0, 0, d::omnivore, {}, solipsist},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.empathy << " " << r.gregariousness << " "
                                        << r.suspicion << " " << static_cast<int>(r.diet));
        creature_data_type creature;
        creature.empathy = r.empathy;
        creature.gregariousness = r.gregariousness;
        creature.suspicion = r.suspicion;
        creature.diet = r.diet;
        run_state run = scripted_run(r.draws);
        // run.total is preset to 99 and must still be 99 afterwards, so the empathy rolls must not
        // overwrite the running total.
        run.total = 99;
        decide_empathy_trait(creature, run);
        EXPECT_EQ(creature.emp_trait, r.trait);
        EXPECT_EQ(run.total, 99);
        expect_all_draws_used(run);
    }
}

TEST(Personality, GregariousnessTrait) {
    using enum gregariousness_trait;
    // Gregariousness alone sets this trait, with no draws and no other scores involved.
    const std::vector<std::pair<int, gregariousness_trait>> rows{
        {4, gregarious},         {3, gregarious}, {2, chummy},     {1, congenial_quirk}, {0, none},
        {-1, uncongenial_quirk}, {-2, loner},     {-3, reclusive}, {-4, reclusive},
    };
    for (const auto& [gregariousness, trait] : rows) {
        SCOPED_TRACE(gregariousness);
        creature_data_type creature;
        creature.gregariousness = gregariousness;
        decide_gregariousness_trait(creature);
        EXPECT_EQ(creature.gregar_trait, trait);
    }
}

TEST(Personality, ImaginationTrait) {
    using enum imagination_trait;
    struct row {
        int imagination, concentration, egotism, empathy;
        imagination_trait trait;
        int iq;
    };
    // The last column is the iq expected afterwards: imagination -3 or lower takes it from 6 to 5,
    // by one step even at -5, while -2 leaves it. At imagination 3, empathy 1 versus 0 separates
    // plain versatile from versatile with an odious habit.
    const std::vector<row> rows{
        {3, 1, 1, 1, versatile, 6},
        {3, 1, 1, 0, versatile_odious_habit, 6},
        {3, 1, 2, 0, imaginative_odious_habit, 6},
        {4, 0, 0, 1, imaginative_quirk, 6},
        {2, 1, 0, -5, versatile, 6},
        {2, 1, 1, 0, versatile_dreamer, 6},
        {2, 0, 0, 0, imaginative_dreamer, 6},
        {2, 1, 2, 0, imaginative_dreamer, 6},
        {1, 1, 1, -5, versatile, 6},
        {1, 0, 1, 0, imaginative_quirk, 6},
        {1, 1, 2, 0, imaginative_quirk, 6},
        {0, 5, 5, -5, none, 6},
        {-1, 0, 0, 0, dull_quirk, 6},
        {-2, 0, 0, 0, hidebound, 6},
        {-3, 0, 0, 0, hidebound, 5},
        {-5, 0, 0, 0, hidebound, 5},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.imagination << " " << r.concentration << " "
                                        << r.egotism << " " << r.empathy);
        creature_data_type creature = creature_with_iq();
        creature.imagination = r.imagination;
        creature.concentration = r.concentration;
        creature.egotism = r.egotism;
        creature.empathy = r.empathy;
        decide_imagination_trait(creature);
        EXPECT_EQ(creature.imag_trait, r.trait);
        EXPECT_EQ(creature.iq, r.iq);
    }
}

TEST(Personality, SuspicionTrait) {
    using d = diet_type;
    using enum suspicion_trait;
    struct row {
        int suspicion, curiosity, egotism;
        diet_type diet;
        std::vector<int> draws;
        suspicion_trait trait;
        int total;
    };
    // Suspicion 3 or more draws three dice, adjusts them by diet and stores the result in
    // run.total. Carnivore 2+2+2 becomes 9, herbivore 6+5+1 becomes 9, and omnivore and ergivore
    // keep 3+3+3 = 9. Here 9 gives cowardice and 10 paranoia. Lower scores draw nothing, so
    // run.total stays at the preset 0.
    const std::vector<row> rows{
        {3, 0, 0, d::omnivore, {3, 3, 3}, edgy_cowardice, 9},
        {4, 0, 0, d::omnivore, {3, 3, 4}, edgy_paranoid, 10},
        {3, 0, 0, d::carnivore, {2, 2, 2}, edgy_cowardice, 9},
        {3, 0, 0, d::carnivore, {2, 2, 3}, edgy_paranoid, 10},
        {3, 0, 0, d::herbivore, {6, 5, 1}, edgy_cowardice, 9},
        {3, 0, 0, d::herbivore, {6, 6, 1}, edgy_paranoid, 10},
        {3, 0, 0, d::ergivore, {3, 3, 3}, edgy_cowardice, 9},
        {3, 0, 0, d::ergivore, {3, 3, 4}, edgy_paranoid, 10},
        {2, -3, 0, d::omnivore, {}, careful_quirk, 0},
        {2, -2, 0, d::omnivore, {}, edgy, 0},
        {1, -1, 0, d::omnivore, {}, careful_quirk, 0},
        {1, -2, 0, d::omnivore, {}, none, 0},
        {0, 5, 5, d::carnivore, {}, none, 0},
        {-1, 0, 5, d::omnivore, {}, cool, 0},
        {-2, 0, 2, d::omnivore, {}, collected_overconfident, 0},
        {-2, 0, 1, d::omnivore, {}, collected, 0},
        {-3, 0, 1, d::omnivore, {}, imperturbable_overconfident, 0},
        {-4, 0, 0, d::omnivore, {}, imperturbable, 0},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.suspicion << " " << r.curiosity << " " << r.egotism
                                        << " " << static_cast<int>(r.diet));
        creature_data_type creature;
        creature.suspicion = r.suspicion;
        creature.curiosity = r.curiosity;
        creature.egotism = r.egotism;
        creature.diet = r.diet;
        run_state run = scripted_run(r.draws);
        run.total = 0;
        decide_suspicion_trait(creature, run);
        EXPECT_EQ(creature.susp_trait, r.trait);
        EXPECT_EQ(run.total, r.total);
        expect_all_draws_used(run);
    }
}

TEST(Personality, AllScoresZeroLeaveEveryTraitEmpty) {
    creature_data_type creature = creature_with_iq();
    // An empty script gives the stage no draws, so all-zero scores must settle every trait without
    // rolling. iq staying 6 shows that imagination 0 leaves it alone.
    run_state run = scripted_run({});
    generate_personality(creature, run);
    EXPECT_EQ(creature.chauv_trait, chauvinism_trait::none);
    EXPECT_EQ(creature.conc_trait, concentration_trait::none);
    EXPECT_EQ(creature.curio_trait, curiosity_trait::none);
    EXPECT_EQ(creature.ego_trait, egotism_type{});
    EXPECT_EQ(creature.emp_trait, empathy_trait::none);
    EXPECT_EQ(creature.gregar_trait, gregariousness_trait::none);
    EXPECT_EQ(creature.imag_trait, imagination_trait::none);
    EXPECT_EQ(creature.susp_trait, suspicion_trait::none);
    EXPECT_EQ(creature.iq, 6);
    EXPECT_EQ(creature.num_other, 0);
}

// The rolling rows draw in trait order: concentration, empathy, then suspicion.
TEST(Personality, RollsFollowTheTraitOrder) {
    {
        creature_data_type creature = creature_with_iq();
        creature.diet = diet_type::carnivore;
        creature.concentration = 3;
        creature.empathy = -3;
        creature.suspicion = 3;
        // Trace: concentration 3 draws 5, which is redrawn, then 2 for mathematics. Empathy -3 as
        // a carnivore takes 3 for solipsist with bloodlust. Suspicion 3 takes 1+1+1 plus 3 for a
        // carnivore, 6, which ends as run.total.
        run_state run = scripted_run({5, 2, 3, 1, 1, 1});
        generate_personality(creature, run);
        EXPECT_EQ(creature.conc_trait, concentration_trait::single_minded_mathematical_ability);
        EXPECT_EQ(creature.emp_trait, empathy_trait::solipsist_bloodlust);
        EXPECT_EQ(creature.susp_trait, suspicion_trait::edgy_cowardice);
        EXPECT_EQ(run.total, 6);
        expect_all_draws_used(run);
    }
    {
        creature_data_type creature = creature_with_iq();
        creature.concentration = 3;
        creature.empathy = 2;
        creature.gregariousness = 2;
        // Concentration takes 4 for language talent, and empathy 2 with gregariousness 2 rolls
        // 1+2+3 = 6 for charitable. Gregariousness 2 only sets chummy and draws nothing, so the
        // script ends there.
        run_state run = scripted_run({4, 1, 2, 3});
        generate_personality(creature, run);
        EXPECT_EQ(creature.conc_trait, concentration_trait::single_minded_language_talent);
        EXPECT_EQ(creature.emp_trait, empathy_trait::sensitive_charitable);
        EXPECT_EQ(creature.gregar_trait, gregariousness_trait::chummy);
        expect_all_draws_used(run);
    }
}
