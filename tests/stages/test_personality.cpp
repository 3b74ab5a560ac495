#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scripted.hpp"
#include "stages/personality.hpp"

namespace {

creature_data_type creature_with_iq() {
    creature_data_type creature;
    creature.iq = 6;
    return creature;
}

}  // namespace

TEST(Personality, ChauvinismTrait) {
    struct row {
        int chauvinism, empathy, suspicion;
        std::string trait;
    };
    const std::vector<row> rows{
        {3, 0, 2, "Xenophobia"},
        {5, 0, 1, "Chauvinistic"},
        {2, 0, -1, "Racial Intolerance"},
        {2, 1, 0, "Racial Intolerance"},
        {2, 1, -1, "Chauvinistic"},
        {1, -1, 0, "Racial Intolerance"},
        {1, 0, 1, "Racial Intolerance"},
        {1, 0, 0, "Chauvinistic (Quirk)"},
        {0, -5, 5, ""},
        {-1, 5, 5, "Broad-Minded (Quirk)"},
        {-2, 1, 0, "Xenophilia"},
        {-2, 0, -1, "Xenophilia"},
        {-2, 0, 0, "Broad-Minded (Quirk)"},
        {-3, 1, 0, "Xenophilia"},
        {-4, 0, -2, "Xenophilia"},
        {-4, 2, -1, "Strong Xenophilia"},
        {-3, 0, 0, "Undiscriminating (Quirk)"},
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
    struct row {
        int concentration;
        std::vector<int> draws;
        std::string trait;
    };
    const std::vector<row> rows{
        {3, {1}, "Single-Minded and has High Pain Threshold"},
        {5, {2}, "Single-Minded and has Mathematical Ability"},
        {3, {3}, "Single-Minded and has Musical Ability"},
        {4, {6, 5, 4}, "Single-Minded and has Language Talent"},
        {2, {}, "Single-Minded"},
        {1, {}, "Attentive (Quirk)"},
        {0, {}, ""},
        {-1, {}, "Distractible (Quirk)"},
        {-2, {}, "Short Attention Span"},
        {-3, {}, "Absent-Minded"},
        {-6, {}, "Absent-Minded"},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.concentration);
        creature_data_type creature;
        creature.concentration = r.concentration;
        run_state run = scripted_run(r.draws);
        decide_concentration_trait(creature, run);
        EXPECT_EQ(creature.conc_trait, r.trait);
        if (!r.draws.empty()) {
            EXPECT_EQ(run.total, r.draws.back());
        }
        expect_all_draws_used(run);
    }
}

TEST(Personality, CuriosityTrait) {
    struct row {
        int curiosity, concentration, suspicion;
        std::string trait;
    };
    const std::vector<row> rows{
        {4, 1, 1, "Very Curious"},
        {4, 1, 0, "Very Curious; roll at -2 to resist"},
        {3, 0, 1, "Very Curious; roll at -2 to resist"},
        {2, 1, -5, "Curious"},
        {2, 0, 5, "Curious; roll at -2 to resist"},
        {1, 0, 0, "Curious"},
        {1, 1, -5, "Nosy (Quirk)"},
        {0, -5, -5, ""},
        {-1, 0, 5, "Staid (Quirk)"},
        {-2, 0, 0, "Obdurate"},
        {-2, 0, 1, "Incurious"},
        {-3, 0, 5, "Obdurate"},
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
    struct row {
        int egotism, empathy, chauvinism, suspicion;
        std::string result;
    };
    const std::vector<row> rows{
        {3, 5, -5, -5, "Self-Centred"},
        {2, 0, 0, 1, "Self-Centred"},
        {2, -1, 0, 0, "Self-Centred"},
        {2, 0, 0, 0, "Selfish"},
        {1, 0, 0, 1, "Selfish"},
        {1, -5, 0, 1, "Selfish"},
        {1, 0, 0, 2, "Self-Centred"},
        {1, 0, 0, 3, "Self-Centred"},
        {1, -2, 0, 0, "Self-Centred"},
        {1, -1, 0, 0, "Proud (Quirk)"},
        {0, -5, 5, 5, ""},
        {-1, 5, 5, 5, "Humble (Quirk)"},
        {-2, 0, 2, 0, "Hive Mentality"},
        {-2, 0, 1, 0, "Selfless"},
        {-2, 2, 0, 0, "Selfless"},
        {-3, 0, -5, 0, "Hive Mentality"},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(testing::Message()
                     << r.egotism << " " << r.empathy << " " << r.chauvinism << " " << r.suspicion);
        EXPECT_EQ(determine_egotism(r.egotism, r.empathy, r.chauvinism, r.suspicion), r.result);
    }
}

TEST(Personality, EgotismTraitWithAndWithoutIndividualisticQueens) {
    struct row {
        bool queens;
        int egotism, empathy, chauvinism, suspicion;
        std::string trait;
    };
    const std::vector<row> rows{
        {false, 1, 0, 0, 1, "Selfish"},
        {false, 0, -5, 5, 5, ""},
        {true, 0, 0, 0, 0, "Queens are Selfish; others are Humble (Quirk)"},
        {true, -2, 0, 0, 0, "Queens are ; others are Hive Mentality"},
        {true, 1, 0, 0, 0, "Queens are Self-Centred; others are "},
        // the same empathy, chauvinism and suspicion reach both parts
        {true, 0, 0, 0, 1, "Queens are Self-Centred; others are Humble (Quirk)"},
        {true, -1, 0, 2, 0, "Queens are Proud (Quirk); others are Hive Mentality"},
        {true, -1, -2, 1, 0, "Queens are Self-Centred; others are Selfless"},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.queens << " " << r.egotism);
        creature_data_type creature;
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
    struct row {
        int empathy, gregariousness, suspicion;
        diet_type diet;
        std::vector<int> draws;
        std::string trait;
    };
    const std::vector<row> rows{
        {3, 1, 0, d::herbivore, {}, "Empathy (Advantage) and Charitable"},
        {4, 0, 0, d::herbivore, {}, "Empathy (Advantage)"},
        {2, 1, 0, d::herbivore, {}, "Sensitive"},
        {2, 2, 0, d::herbivore, {2, 3, 3}, "Sensitive and Charitable"},
        {2, 3, 0, d::herbivore, {3, 3, 3}, "Sensitive"},
        {1, 1, -1, d::herbivore, {}, "Sensitive"},
        {1, 0, -1, d::herbivore, {}, "Responsive (Quirk)"},
        {1, 1, 0, d::herbivore, {}, "Responsive (Quirk)"},
        {0, 5, -5, d::carnivore, {}, ""},
        {-1, 0, 0, d::carnivore, {}, "Oblivious (Quirk)"},
        {-2, 0, 0, d::herbivore, {}, "Callous"},
        {-2, 0, 0, d::carnivore, {1}, "Callous and has Bloodlust"},
        {-2, 0, 0, d::carnivore, {2}, "Callous"},
        {-3, 0, 0, d::carnivore, {3}, "Solipsist and has Bloodlust"},
        {-4, 0, 0, d::carnivore, {4}, "Solipsist"},
        {-3, 0, 0, d::omnivore, {}, "Solipsist"},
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
        run.total = 99;
        decide_empathy_trait(creature, run);
        EXPECT_EQ(creature.emp_trait, r.trait);
        EXPECT_EQ(run.total, 99);
        expect_all_draws_used(run);
    }
}

TEST(Personality, GregariousnessTrait) {
    const std::vector<std::pair<int, std::string>> rows{
        {4, "Gregarious"}, {3, "Gregarious"},           {2, "Chummy"}, {1, "Congenial (Quirk)"},
        {0, ""},           {-1, "Uncongenial (Quirk)"}, {-2, "Loner"}, {-3, "Reclusive"},
        {-4, "Reclusive"},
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
    const std::string odious =
        " and Odious Racial Habit (Won't shut up about their great ideas) -5 points";
    struct row {
        int imagination, concentration, egotism, empathy;
        std::string trait;
        int iq;
    };
    const std::vector<row> rows{
        {3, 1, 1, 1, "Versatile", 6},
        {3, 1, 1, 0, "Versatile" + odious, 6},
        {3, 1, 2, 0, "Imaginative (Quirk)" + odious, 6},
        {4, 0, 0, 1, "Imaginative (Quirk)", 6},
        {2, 1, 0, -5, "Versatile", 6},
        {2, 1, 1, 0, "Versatile and Dreamer (Quirk)", 6},
        {2, 0, 0, 0, "Imaginative (Quirk) and Dreamer (Quirk)", 6},
        {2, 1, 2, 0, "Imaginative (Quirk) and Dreamer (Quirk)", 6},
        {1, 1, 1, -5, "Versatile", 6},
        {1, 0, 1, 0, "Imaginative (Quirk)", 6},
        {1, 1, 2, 0, "Imaginative (Quirk)", 6},
        {0, 5, 5, -5, "", 6},
        {-1, 0, 0, 0, "Dull (Quirk)", 6},
        {-2, 0, 0, 0, "Hidebound", 6},
        {-3, 0, 0, 0, "Hidebound", 5},
        {-5, 0, 0, 0, "Hidebound", 5},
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
    struct row {
        int suspicion, curiosity, egotism;
        diet_type diet;
        std::vector<int> draws;
        std::string trait;
        int total;
    };
    const std::vector<row> rows{
        {3, 0, 0, d::omnivore, {3, 3, 3}, "Edgy and Cowardice", 9},
        {4, 0, 0, d::omnivore, {3, 3, 4}, "Edgy and Paranoid", 10},
        {3, 0, 0, d::carnivore, {2, 2, 2}, "Edgy and Cowardice", 9},
        {3, 0, 0, d::carnivore, {2, 2, 3}, "Edgy and Paranoid", 10},
        {3, 0, 0, d::herbivore, {6, 5, 1}, "Edgy and Cowardice", 9},
        {3, 0, 0, d::herbivore, {6, 6, 1}, "Edgy and Paranoid", 10},
        {3, 0, 0, d::ergivore, {3, 3, 3}, "Edgy and Cowardice", 9},
        {3, 0, 0, d::ergivore, {3, 3, 4}, "Edgy and Paranoid", 10},
        {2, -3, 0, d::omnivore, {}, "Careful (Quirk)", 0},
        {2, -2, 0, d::omnivore, {}, "Edgy", 0},
        {1, -1, 0, d::omnivore, {}, "Careful (Quirk)", 0},
        {1, -2, 0, d::omnivore, {}, "", 0},
        {0, 5, 5, d::carnivore, {}, "", 0},
        {-1, 0, 5, d::omnivore, {}, "Cool", 0},
        {-2, 0, 2, d::omnivore, {}, "Collected and Overconfident", 0},
        {-2, 0, 1, d::omnivore, {}, "Collected", 0},
        {-3, 0, 1, d::omnivore, {}, "Imperturbable and Overconfident", 0},
        {-4, 0, 0, d::omnivore, {}, "Imperturbable", 0},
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
    run_state run = scripted_run({});
    generate_personality(creature, run);
    for (const std::string_view trait : std::initializer_list<std::string_view>{
             creature.chauv_trait, creature.conc_trait, creature.curio_trait, creature.ego_trait,
             creature.emp_trait, creature.gregar_trait, creature.imag_trait, creature.susp_trait}) {
        EXPECT_EQ(trait, "");
    }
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
        run_state run = scripted_run({5, 2, 3, 1, 1, 1});
        generate_personality(creature, run);
        EXPECT_EQ(creature.conc_trait, "Single-Minded and has Mathematical Ability");
        EXPECT_EQ(creature.emp_trait, "Solipsist and has Bloodlust");
        EXPECT_EQ(creature.susp_trait, "Edgy and Cowardice");
        EXPECT_EQ(run.total, 6);
        expect_all_draws_used(run);
    }
    {
        creature_data_type creature = creature_with_iq();
        creature.concentration = 3;
        creature.empathy = 2;
        creature.gregariousness = 2;
        run_state run = scripted_run({4, 1, 2, 3});
        generate_personality(creature, run);
        EXPECT_EQ(creature.conc_trait, "Single-Minded and has Language Talent");
        EXPECT_EQ(creature.emp_trait, "Sensitive and Charitable");
        EXPECT_EQ(creature.gregar_trait, "Chummy");
        expect_all_draws_used(run);
    }
}
