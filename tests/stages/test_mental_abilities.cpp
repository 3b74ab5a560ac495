/*
 * Checks generate_mental_abilities. One die sets IQ and presentience, then two dice give a special
 * ability only on a double six. After that, a talent die picks a talent on 1 to 5; on 6 it leads
 * to a three-dice psionic roll adjusted for food-chain position, society and feeding method.
 * run.total is expected to hold the last roll's total, modifiers included, so the tests check the
 * adjusted psionic total directly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "scripted.hpp"
#include "stages/mental_abilities.hpp"

namespace {

// Draws whose sum is the given three-dice total.
std::vector<int> three_dice(int sum) {
    // Puts as many sixes as fit at the front while leaving at least 1 for each later die. It holds
    // for sums 3 to 18; for example, 7 gives 5, 1, 1 and 17 gives 6, 6, 5.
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
    // Face 1 gives IQ 5, 2 to 4 give 6, and 5 or 6 give 7; only faces 2 and 5 leave the creature
    // not presentient.
    const std::vector<row> rows{{1, 5, true}, {2, 6, false}, {3, 6, true},
                                {4, 6, true}, {5, 7, false}, {6, 7, true}};
    for (const row& r : rows) {
        SCOPED_TRACE(r.face);
        creature_data_type creature = plain_creature();
        // 6 and 5 are not a double six, so no ability is drawn and run.total keeps their 11.
        run_state run = scripted_run({r.face, 6, 5});
        generate_mental_abilities(creature, run);
        EXPECT_EQ(creature.iq, r.iq);
        EXPECT_EQ(creature.presentient, r.presentient);
        EXPECT_EQ(creature.special_ability, mental_ability_type::none);
        EXPECT_EQ(run.total, 11);
        expect_all_draws_used(run);
    }
}

TEST(MentalAbilities, DoubleSixGivesATalent) {
    const std::vector<mental_ability_type> talents{
        mental_ability_type::absolute_timing, mental_ability_type::intuition,
        mental_ability_type::lightning_calculator, mental_ability_type::eidetic_memory,
        mental_ability_type::absolute_direction};
    for (int face = 1; face <= 5; ++face) {
        SCOPED_TRACE(face);
        creature_data_type creature = plain_creature();
        // After a double six, a talent die of 1 to 5 indexes the list in order; a 6 instead leads
        // to the psionic roll.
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
        mental_ability_type ability;
    };
    // Low food chain subtracts 3, top_solitary or top_shared add 3, herd subtracts 2, pack_troop
    // 1, and trapper adds 1. Bands: 1 or less telesend_and_telereceive, 2 telesend_8, 3
    // telereceive, 4-5 precognition, 6 clairvoyance, 7-9 emotion_sense, 10-12 danger_sense, 13
    // psionic_resistance, 14 luck, 15 psi_static, 16 telekinesis, 17 telesend_6, 18-19 sleep, 20
    // mental_blow, 21-22 telereceive_and_telecontrol. For example, a top_shared herd trapper's 18
    // gives 18 + 3 - 2 + 1 = 20.
    const std::vector<row> rows{
        // the lowest reach: a low herd animal
        {ch::low, so::herd, fe::grazer, 3, -2, mental_ability_type::telesend_and_telereceive},
        {ch::low, so::solitary, fe::grazer, 4, 1, mental_ability_type::telesend_and_telereceive},
        {ch::low, so::solitary, fe::grazer, 5, 2, mental_ability_type::telesend_8},
        {ch::low, so::pack_troop, fe::grazer, 7, 3, mental_ability_type::telereceive},
        // no food-chain modifier for middle or near the top; none for these societies
        {ch::middle, so::solitary, fe::grazer, 3, 3, mental_ability_type::telereceive},
        {ch::near_top, so::pair_bonding, fe::grazer, 4, 4, mental_ability_type::precognition},
        {ch::middle, so::family_group, fe::grazer, 5, 5, mental_ability_type::precognition},
        {ch::middle, so::hive, fe::grazer, 6, 6, mental_ability_type::clairvoyance},
        {ch::middle, so::solitary, fe::grazer, 7, 7, mental_ability_type::emotion_sense},
        {ch::middle, so::solitary, fe::grazer, 9, 9, mental_ability_type::emotion_sense},
        {ch::middle, so::solitary, fe::grazer, 10, 10, mental_ability_type::danger_sense},
        {ch::middle, so::solitary, fe::grazer, 12, 12, mental_ability_type::danger_sense},
        {ch::middle, so::solitary, fe::trapper, 12, 13, mental_ability_type::psionic_resistance},
        {ch::middle, so::pack_troop, fe::grazer, 15, 14, mental_ability_type::luck},
        {ch::middle, so::herd, fe::grazer, 17, 15, mental_ability_type::psi_static},
        {ch::middle, so::solitary, fe::grazer, 16, 16, mental_ability_type::telekinesis},
        {ch::middle, so::solitary, fe::grazer, 17, 17, mental_ability_type::telesend_6},
        {ch::middle, so::solitary, fe::grazer, 18, 18, mental_ability_type::sleep},
        {ch::top_solitary, so::solitary, fe::grazer, 16, 19, mental_ability_type::sleep},
        {ch::top_shared, so::solitary, fe::grazer, 17, 20, mental_ability_type::mental_blow},
        {ch::top_shared, so::herd, fe::trapper, 18, 20, mental_ability_type::mental_blow},
        {ch::top_solitary, so::solitary, fe::trapper, 17, 21,
         mental_ability_type::telereceive_and_telecontrol},
        // the highest reach: a solitary trapper at the top of its food chain
        {ch::top_solitary, so::solitary, fe::trapper, 18, 22,
         mental_ability_type::telereceive_and_telecontrol},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.total);
        creature_data_type creature = plain_creature();
        creature.chain_posn = r.chain;
        creature.society = r.society;
        creature.feeding_method = r.feeding;
        // 4 gives IQ 6, the double six earns a talent die, and its 6 leads to the three psionic
        // dice appended next.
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
