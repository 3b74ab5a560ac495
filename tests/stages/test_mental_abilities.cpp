#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "scripted.hpp"
#include "stages/mental_abilities.hpp"

namespace {

// Draws whose sum is the given three-dice total.
std::vector<int> three_dice(int sum) {
    const int first = std::min(6, sum - 2);
    const int second = std::min(6, sum - first - 1);
    return {first, second, sum - first - second};
}

// A creature with no food-chain, society or feeding modifier on the psionic roll.
creature_data_type plain_creature() {
    creature_data_type creature;
    creature.chain_posn = chain_posn_type::middle;
    creature.society = society_type::solitary;
    creature.feeding_method = feeding_type::grazer;
    return creature;
}

}  // namespace

TEST(MentalAbilities, IntelligenceAndPresentienceByTheDie) {
    struct row {
        int face;
        int iq;
        bool presentient;
    };
    const std::vector<row> rows{{1, 5, true}, {2, 6, false}, {3, 6, true},
                                {4, 6, true}, {5, 7, false}, {6, 7, true}};
    for (const row& r : rows) {
        SCOPED_TRACE(r.face);
        creature_data_type creature = plain_creature();
        run_state run = scripted_run({r.face, 6, 5});
        generate_mental_abilities(creature, run);
        EXPECT_EQ(creature.iq, r.iq);
        EXPECT_EQ(creature.presentient, r.presentient);
        EXPECT_EQ(creature.special_ability, "");
        EXPECT_EQ(run.total, 11);
        expect_all_draws_used(run);
    }
}

TEST(MentalAbilities, DoubleSixGivesATalent) {
    const std::vector<std::string> talents{"Absolute Timing", "Intuition", "Lightning Calculator",
                                           "Eidetic Memory 1", "Absolute Direction"};
    for (int face = 1; face <= 5; ++face) {
        SCOPED_TRACE(face);
        creature_data_type creature = plain_creature();
        run_state run = scripted_run({3, 6, 6, face});
        generate_mental_abilities(creature, run);
        EXPECT_EQ(creature.special_ability, talents[face - 1]);
        expect_all_draws_used(run);
    }
}

TEST(MentalAbilities, PsionicBandsAndTheirModifiers) {
    using ch = chain_posn_type;
    using so = society_type;
    using fe = feeding_type;
    struct row {
        ch chain;
        so society;
        fe feeding;
        int roll;
        int total;
        std::string ability;
    };
    const std::vector<row> rows{
        // the lowest reach: a low herd animal
        {ch::low, so::herd, fe::grazer, 3, -2,
         "Telesend and Telereceive power 6, Psi Shield power 3"},
        {ch::low, so::solitary, fe::grazer, 4, 1,
         "Telesend and Telereceive power 6, Psi Shield power 3"},
        {ch::low, so::solitary, fe::grazer, 5, 2, "Telesend power 8, Psi Shield power 4"},
        {ch::low, so::pack_troop, fe::grazer, 7, 3, "Telereceive power 8, Psi Shield power 4"},
        // no food-chain modifier for middle or near the top; none for these societies
        {ch::middle, so::solitary, fe::grazer, 3, 3, "Telereceive power 8, Psi Shield power 4"},
        {ch::near_top, so::pair_bonding, fe::grazer, 4, 4,
         "Precognition power 6, Psi Shield power 3"},
        {ch::middle, so::family_group, fe::grazer, 5, 5,
         "Precognition power 6, Psi Shield power 3"},
        {ch::middle, so::hive, fe::grazer, 6, 6,
         "Clairvoyance/Clairaudience power 6, Psi Shield power 3"},
        {ch::middle, so::solitary, fe::grazer, 7, 7, "Emotion Sense power 8"},
        {ch::middle, so::solitary, fe::grazer, 9, 9, "Emotion Sense power 8"},
        {ch::middle, so::solitary, fe::grazer, 10, 10, "Danger Sense"},
        {ch::middle, so::solitary, fe::grazer, 12, 12, "Danger Sense"},
        {ch::middle, so::solitary, fe::trapper, 12, 13, "Psionic Resistance power 10"},
        {ch::middle, so::pack_troop, fe::grazer, 15, 14, "Luck, Psi Shield power 6"},
        {ch::middle, so::herd, fe::grazer, 17, 15, "Psi Static power 10"},
        {ch::middle, so::solitary, fe::grazer, 16, 16, "Telekinesis power 8"},
        {ch::middle, so::solitary, fe::grazer, 17, 17, "Telesend power 6"},
        {ch::middle, so::solitary, fe::grazer, 18, 18, "Sleep power 6, Psi Shield power 3"},
        {ch::top_solitary, so::solitary, fe::grazer, 16, 19, "Sleep power 6, Psi Shield power 3"},
        {ch::top_shared, so::solitary, fe::grazer, 17, 20,
         "Mental Blow power 10, Psi Shield power 5"},
        {ch::top_shared, so::herd, fe::trapper, 18, 20, "Mental Blow power 10, Psi Shield power 5"},
        {ch::top_solitary, so::solitary, fe::trapper, 17, 21,
         "Telereceive and Telecontrol power 8, Psi Shield power 4"},
        // the highest reach: a solitary trapper at the top of its food chain
        {ch::top_solitary, so::solitary, fe::trapper, 18, 22,
         "Telereceive and Telecontrol power 8, Psi Shield power 4"},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.total);
        creature_data_type creature = plain_creature();
        creature.chain_posn = r.chain;
        creature.society = r.society;
        creature.feeding_method = r.feeding;
        std::vector<int> draws{4, 6, 6, 6};
        for (int die : three_dice(r.roll)) draws.push_back(die);
        run_state run = scripted_run(draws);
        generate_mental_abilities(creature, run);
        EXPECT_EQ(creature.special_ability, r.ability);
        EXPECT_EQ(run.total, r.total);
        EXPECT_EQ(creature.iq, 6);
        expect_all_draws_used(run);
    }
}
