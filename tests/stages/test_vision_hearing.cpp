/*
 * Exercises the vision and hearing stage with scripted dice, first one roll function at a time and
 * then generate_vision_and_hearing as a whole. Results pass forward through the creature. A
 * burrower's virtual blindness sets vision_done, which skips the vision level roll. A motion-only
 * level sets blind, which later raises special hearing, and the eye count shifts the placement
 * roll. The full-stage tests fix the draw order: blindness for burrowers, the level and its
 * checks, eyes, placement, two special-vision positions, hearing, then two special-hearing dice.
 * New notes follow any already on the creature.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scripted.hpp"
#include "stages/vision_hearing.hpp"

namespace {

// Movement flags read by the vision level and special hearing rolls. All default to false, so a
// case names only the flags it sets.
struct movement {
    bool swimmer = false;
    bool amphibious = false;
    bool fully_aquatic = false;
    bool brachiator = false;
    bool winged_flight = false;
};

// Builds a creature with just these movement flags copied in, leaving every other field at its
// default.
creature_data_type creature_moving(movement m) {
    creature_data_type creature;
    creature.swimmer = m.swimmer;
    creature.amphibious = m.amphibious;
    creature.fully_aquatic = m.fully_aquatic;
    creature.brachiator = m.brachiator;
    creature.winged_flight = m.winged_flight;
    return creature;
}

}  // namespace

TEST(VirtualBlindness, OnlyABurrowerRollingOneIsVirtuallyBlind) {
    struct case_type {
        unusual_env_type unusual_env;
        std::vector<int> draws;
        bool virtually_blind;
    };
    // A burrower spends one die, and only a 1 makes it virtually blind. Other environments are
    // scripted with no draws at all.
    const std::vector<case_type> cases = {
        {unusual_env_type::burrower, {1}, true},  {unusual_env_type::burrower, {2}, false},
        {unusual_env_type::burrower, {6}, false}, {unusual_env_type::ice_desert, {}, false},
        {unusual_env_type::none, {}, false},
    };
    for (const case_type& test : cases) {
        SCOPED_TRACE(testing::Message() << "unusual_env " << static_cast<int>(test.unusual_env)
                                        << ", draws " << test.draws.size());
        creature_data_type creature;
        creature.unusual_env = test.unusual_env;
        run_state run = scripted_run(test.draws);
        roll_virtual_blindness(creature, run);
        EXPECT_EQ(creature.vision,
                  test.virtually_blind ? vision_type::virtually_blind : vision_type::none);
        // Virtual blindness marks the vision work done but stays separate from the blind flag,
        // which is checked to remain false.
        EXPECT_EQ(creature.vision_done, test.virtually_blind);
        EXPECT_FALSE(creature.blind);
        expect_all_draws_used(run);
    }
}

TEST(VisionLevel, MovementChainBandsAndCheckRolls) {
    struct case_type {
        const char* label;
        movement moves;
        std::vector<int> draws;  // level roll, then the check rolls of its row
        vision_type vision;
        std::vector<other_characteristic> appended;
        int curiosity_change;
        int suspicion_change;
    };
    // The level is one die plus a movement modifier: swimming, amphibious or fully aquatic -1,
    // brachiation +2, winged flight +1. Bands are 1 or less motion_only, 2 poor, 3-4 average, 5
    // good, 6 excellent, 7 extraordinary and 8 astonishing. Only the two lowest bands spend two
    // more 2d6 checks, curiosity first and then suspicion. A hit lowers curiosity by 1 and raises
    // suspicion by 1. For example, the amphibian's checks 1 + 2 = 3 and 1 + 1 = 2 give -1 and no
    // change.
    const std::vector<case_type> cases = {
        // Motion detection only: both checks count on 3 to 10.
        {"swimmer 1 reaches 0",
         {.swimmer = true},
         {1, 1, 1, 5, 5},
         vision_type::motion_only,
         {},
         0,
         +1},
        {"amphibian 2 reaches 1",
         {.amphibious = true},
         {2, 1, 2, 1, 1},
         vision_type::motion_only,
         {},
         -1,
         0},
        {"plain 1, checks 11", {}, {1, 5, 6, 6, 5}, vision_type::motion_only, {}, 0, 0},
        {"plain 1, checks 10", {}, {1, 4, 6, 6, 4}, vision_type::motion_only, {}, -1, +1},
        // Poor: curiosity on 3 to 6, suspicion on 3 to 7.
        {"fully aquatic 3 reaches 2",
         {.fully_aquatic = true},
         {3, 3, 3, 4, 4},
         vision_type::poor,
         {oc::bad_sight},
         -1,
         0},
        {"plain 2, checks 7 and 7", {}, {2, 3, 4, 3, 4}, vision_type::poor, {oc::bad_sight}, 0, +1},
        {"plain 2, checks 2 and 2", {}, {2, 1, 1, 1, 1}, vision_type::poor, {oc::bad_sight}, 0, 0},
        {"plain 2, checks 3 and 3",
         {},
         {2, 1, 2, 2, 1},
         vision_type::poor,
         {oc::bad_sight},
         -1,
         +1},
        // Swimming is tested first: a swimming brachiator only loses 1.
        {"swimming brachiator 3",
         {.swimmer = true, .brachiator = true},
         {3, 1, 1, 1, 1},
         vision_type::poor,
         {oc::bad_sight},
         0,
         0},
        {"plain 3", {}, {3}, vision_type::average, {oc::poor_vision}, 0, 0},
        {"plain 4", {}, {4}, vision_type::average, {oc::poor_vision}, 0, 0},
        {"brachiator 1 reaches 3",
         {.brachiator = true},
         {1},
         vision_type::average,
         {oc::poor_vision},
         0,
         0},
        {"plain 5", {}, {5}, vision_type::good, {}, 0, 0},
        {"flier 4 reaches 5", {.winged_flight = true}, {4}, vision_type::good, {}, 0, 0},
        {"plain 6", {}, {6}, vision_type::excellent, {oc::acute_vision_2}, 0, 0},
        {"flier 6 reaches 7",
         {.winged_flight = true},
         {6},
         vision_type::extraordinary,
         {oc::acute_vision_5, oc::ranged_attacks_1},
         0,
         0},
        // Brachiation is tested before flight: a flying brachiator only gains 2.
        {"flying brachiator 5",
         {.brachiator = true, .winged_flight = true},
         {5},
         vision_type::extraordinary,
         {oc::acute_vision_5, oc::ranged_attacks_1},
         0,
         0},
        {"brachiator 6 reaches 8",
         {.brachiator = true},
         {6},
         vision_type::astonishing,
         {oc::acute_vision_8, oc::ranged_attacks_2},
         0,
         0},
    };
    for (const case_type& test : cases) {
        SCOPED_TRACE(test.label);
        creature_data_type creature = creature_moving(test.moves);
        // Nonzero starting values make a change in either direction visible: the expectations are
        // 4 and -3 plus the case's changes.
        creature.curiosity = 4;
        creature.suspicion = -3;
        run_state run = scripted_run(test.draws);
        roll_vision_level(creature, run);
        EXPECT_EQ(creature.vision, test.vision);
        // blind is set exactly for motion_only; poor vision is not blind. vision_done stays false,
        // because this roll never sets it.
        EXPECT_EQ(creature.blind, test.vision == vision_type::motion_only);
        EXPECT_FALSE(creature.vision_done);
        EXPECT_EQ(others_of(creature), test.appended);
        EXPECT_EQ(creature.curiosity, 4 + test.curiosity_change);
        EXPECT_EQ(creature.suspicion, -3 + test.suspicion_change);
        expect_all_draws_used(run);
    }
}

TEST(NumberOfEyes, FirstRollAndSecondRoll) {
    struct case_type {
        std::vector<int> draws;
        int eyes;
    };
    // A first die of 2 to 4 gives two eyes, 5 gives three, and 6 gives the sum of two more dice. A
    // first die of 1 rolls again. That second die reads the same way in the tested values, except
    // that a 1 gives one eye; for example, 1, 6, 6, 6 makes 12.
    const std::vector<case_type> cases = {
        {{1, 1}, 1},        {{1, 2}, 2},       {{1, 4}, 2},     {{1, 5}, 3},
        {{1, 6, 6, 6}, 12}, {{1, 6, 1, 1}, 2}, {{2}, 2},        {{4}, 2},
        {{5}, 3},           {{6, 1, 1}, 2},    {{6, 6, 5}, 11},
    };
    for (const case_type& test : cases) {
        SCOPED_TRACE(testing::Message()
                     << "first draw " << test.draws[0] << ", expecting " << test.eyes << " eyes");
        creature_data_type creature;
        run_state run = scripted_run(test.draws);
        roll_number_of_eyes(creature, run);
        EXPECT_EQ(creature.number_of_eyes, test.eyes);
        expect_all_draws_used(run);
    }
}

TEST(EyePlacement, ModifiersAndBands) {
    using enum eye_placement_type;
    // Short aliases for the two all-around placements so the table rows stay on one line.
    constexpr auto around_few = all_around_non_binocular;
    constexpr auto around_many = all_around;
    using enum chain_posn_type;
    struct case_type {
        chain_posn_type chain_posn;
        diet_type diet;
        int eyes;
        int roll;
        eye_placement_type placement;
    };
    // The roll plus modifiers picks narrow at 1 or less, front at 2-3, wide at 4-5, stalks at 6,
    // and all-around at 7 or more. The full-stage tests trace these modifiers: low +1, carnivore
    // -1, three eyes +1, twelve eyes +2. So a low, three-eyed carnivore on 6 reaches 7. Among the
    // all-around results here, three eyes give all_around_non_binocular, while four or more give
    // all_around.
    const std::vector<case_type> cases = {
        {middle, diet_type::omnivore, 2, 1, narrow},
        {middle, diet_type::omnivore, 2, 2, front},
        {middle, diet_type::omnivore, 2, 3, front},
        {middle, diet_type::omnivore, 2, 4, wide},
        {middle, diet_type::omnivore, 2, 5, wide},
        {middle, diet_type::omnivore, 2, 6, stalks},
        {middle, diet_type::ergivore, 2, 6, stalks},
        {top_shared, diet_type::carnivore, 2, 3, narrow},
        {top_solitary, diet_type::carnivore, 2, 1, narrow},
        {top_solitary, diet_type::omnivore, 2, 4, front},
        {near_top, diet_type::omnivore, 2, 4, wide},
        {low, diet_type::omnivore, 2, 3, wide},
        {middle, diet_type::herbivore, 2, 5, stalks},
        {middle, diet_type::omnivore, 3, 5, stalks},
        {middle, diet_type::omnivore, 5, 5, stalks},
        {middle, diet_type::omnivore, 6, 4, stalks},
        {low, diet_type::herbivore, 6, 3, around_many},
        {low, diet_type::herbivore, 3, 5, around_few},
        {near_top, diet_type::herbivore, 3, 6, around_few},
        {near_top, diet_type::omnivore, 5, 6, around_many},
        {low, diet_type::omnivore, 4, 6, around_many},
        {low, diet_type::herbivore, 12, 6, around_many},
    };
    for (const case_type& test : cases) {
        SCOPED_TRACE(testing::Message() << "chain " << static_cast<int>(test.chain_posn)
                                        << ", diet " << static_cast<int>(test.diet) << ", "
                                        << test.eyes << " eyes, roll " << test.roll);
        creature_data_type creature;
        creature.chain_posn = test.chain_posn;
        creature.diet = test.diet;
        creature.number_of_eyes = test.eyes;
        // Only one die is drawn; the modifiers come from the chain position, diet and eye count
        // set just above.
        run_state run = scripted_run({test.roll});
        roll_eye_placement(creature, run);
        EXPECT_EQ(creature.eye_placement, test.placement);
        expect_all_draws_used(run);
    }
}

TEST(SpecialVision, BandsDietAndRepeatRemoval) {
    using enum special_vision_type;
    struct case_type {
        diet_type diet;
        std::vector<int> draws;  // three dice for position 1, then three for position 2
        special_vision_type first;
        special_vision_type second;
    };
    // Each position sums three dice and shifts by diet; as traced here, carnivore is -2 and
    // ergivore +2. For example, an ergivore's 5 + 5 + 5 = 15 reads as 17, spectrum_vision, the
    // same as an omnivore's 6 + 6 + 5. When the second result equals the first, it becomes none,
    // as with a carnivore's two 1, 1, 1 rolls.
    const std::vector<case_type> cases = {
        {diet_type::carnivore, {1, 1, 1, 6, 6, 5}, spectrum_vision, polarized_eyes},
        {diet_type::carnivore, {1, 1, 2, 1, 2, 3}, infravision, night_vision},
        {diet_type::carnivore, {1, 1, 1, 1, 1, 1}, spectrum_vision, none},
        {diet_type::omnivore, {1, 1, 1, 1, 1, 2}, infravision, night_vision},
        {diet_type::omnivore, {1, 2, 2, 2, 2, 2}, nictating_membrance, none},
        {diet_type::omnivore, {2, 2, 3, 2, 3, 3}, colour_blind, none},
        {diet_type::omnivore, {3, 3, 1, 5, 4, 4}, colour_blind, none},
        {diet_type::omnivore, {4, 4, 4, 4, 4, 5}, none, colour_blind},
        {diet_type::omnivore, {4, 4, 4, 4, 4, 6}, none, telescopic_vision},
        {diet_type::omnivore, {2, 3, 3, 4, 4, 4}, none, none},
        {diet_type::omnivore, {5, 5, 5, 4, 4, 4}, polarized_eyes, none},
        {diet_type::omnivore, {6, 5, 5, 6, 6, 5}, independantly_focusable_eyes, spectrum_vision},
        {diet_type::herbivore, {6, 6, 6, 1, 1, 2}, field_sense, night_vision},
        {diet_type::ergivore, {6, 6, 6, 6, 6, 4}, field_sense, none},
        {diet_type::ergivore, {5, 5, 5, 1, 1, 1}, spectrum_vision, nictating_membrance},
        {diet_type::ergivore, {2, 2, 2, 4, 4, 5}, none, polarized_eyes},
    };
    for (const case_type& test : cases) {
        SCOPED_TRACE(testing::Message() << "diet " << static_cast<int>(test.diet) << ", expecting "
                                        << display(special_visions, test.first) << " / "
                                        << display(special_visions, test.second));
        creature_data_type creature;
        creature.diet = test.diet;
        run_state run = scripted_run(test.draws);
        roll_special_vision(creature, run);
        // The third slot of the list stays none in every case. Six draws cover just the two rolled
        // positions.
        EXPECT_EQ(creature.special_vision,
                  (repeat_list<special_vision_type>{test.first, test.second, none}));
        expect_all_draws_used(run);
    }
}

TEST(Hearing, EveryRoll) {
    using enum hearing_type;
    struct case_type {
        int roll;
        hearing_type hearing;
        std::vector<other_characteristic> appended;
    };
    // Only the poor, good and excellent results append a note; average leaves the others list
    // empty.
    const std::vector<case_type> cases = {
        {1, poor, {oc::hard_of_hearing}},
        {2, average, {}},
        {3, average, {}},
        {4, good, {oc::acute_hearing_2}},
        {5, good, {oc::acute_hearing_2}},
        {6, excellent, {oc::acute_hearing_5}},
    };
    for (const case_type& test : cases) {
        SCOPED_TRACE(testing::Message() << "roll " << test.roll);
        creature_data_type creature;
        run_state run = scripted_run({test.roll});
        roll_hearing(creature, run);
        EXPECT_EQ(creature.hearing, test.hearing);
        EXPECT_EQ(others_of(creature), test.appended);
        expect_all_draws_used(run);
    }
}

TEST(SpecialHearing, IndependentModifiersBandsAndRepeatRemoval) {
    using enum special_hearing_type;
    struct case_type {
        const char* label;
        movement moves;
        bool blind;
        int first_roll;
        int second_roll;
        special_hearing_type first;
        special_hearing_type second;
    };
    // Each roll is one die plus modifiers that add independently: amphibious or fully aquatic +1,
    // blind +2, swimming alone nothing. Bands are 1 none, 2-3 directional, 4 subsonic, 5
    // ultrasonic, 6 or more sonar. A second result equal to the first becomes none. For example, a
    // blind, fully aquatic creature's 3 reads 3 + 1 + 2 = 6, sonar again, so it drops.
    const std::vector<case_type> cases = {
        {"plain 1 then 2", {}, false, 1, 2, none, directional},
        {"plain 3 then 4", {}, false, 3, 4, directional, subsonic},
        {"plain 5 then 6", {}, false, 5, 6, ultrasonic, sonar},
        {"plain 2 then 3 repeat", {}, false, 2, 3, directional, none},
        {"swimmer alone gains nothing", {.swimmer = true}, false, 1, 1, none, none},
        {"amphibian", {.amphibious = true}, false, 1, 4, directional, ultrasonic},
        {"fully aquatic", {.fully_aquatic = true}, false, 4, 5, ultrasonic, sonar},
        {"blind", {}, true, 1, 2, directional, subsonic},
        {"blind repeat", {}, true, 1, 1, directional, none},
        {"blind amphibian", {.amphibious = true}, true, 1, 2, subsonic, ultrasonic},
        {"blind fully aquatic repeat", {.fully_aquatic = true}, true, 6, 3, sonar, none},
    };
    for (const case_type& test : cases) {
        SCOPED_TRACE(test.label);
        creature_data_type creature = creature_moving(test.moves);
        // blind is set directly on the creature, so no vision roll runs in this test.
        creature.blind = test.blind;
        run_state run = scripted_run({test.first_roll, test.second_roll});
        roll_special_hearing(creature, run);
        EXPECT_EQ(creature.special_hearing,
                  (repeat_list<special_hearing_type>{test.first, test.second, none}));
        expect_all_draws_used(run);
    }
}

TEST(VisionAndHearing, VirtuallyBlindBurrowerSkipsVisionLevelButRollsTheRest) {
    creature_data_type creature;
    creature.unusual_env = unusual_env_type::burrower;
    creature.diet = diet_type::carnivore;
    creature.chain_posn = chain_posn_type::low;
    // No vision level draw follows the blindness 1, because vision_done skips that roll. A
    // virtually blind creature is not blind, so special hearing gets no +2, and 1 and 2 read as
    // none and directional.
    run_state run = scripted_run({
        1,        // virtually blind
        3,        // two eyes
        4,        // placement 4 + 1 - 1 = 4
        3, 3, 3,  // special vision 9 - 2 = 7
        6, 6, 3,  // special vision 15 - 2 = 13, a repeat
        1,        // hearing
        1, 2,     // special hearing
    });
    generate_vision_and_hearing(creature, run);
    EXPECT_EQ(creature.vision, vision_type::virtually_blind);
    EXPECT_TRUE(creature.vision_done);
    EXPECT_FALSE(creature.blind);
    // With the level skipped, no curiosity or suspicion checks run, and both keep their default 0.
    EXPECT_EQ(creature.curiosity, 0);
    EXPECT_EQ(creature.suspicion, 0);
    EXPECT_EQ(creature.number_of_eyes, 2);
    EXPECT_EQ(creature.eye_placement, eye_placement_type::wide);
    // 7 reads colour_blind for a carnivore, and the repeat at position 2 is cleared.
    EXPECT_EQ(creature.special_vision, (repeat_list<special_vision_type>{
                                           special_vision_type::colour_blind,
                                           special_vision_type::none, special_vision_type::none}));
    EXPECT_EQ(creature.hearing, hearing_type::poor);
    EXPECT_EQ(creature.special_hearing,
              (repeat_list<special_hearing_type>{special_hearing_type::none,
                                                 special_hearing_type::directional,
                                                 special_hearing_type::none}));
    EXPECT_EQ(others_of(creature), (std::vector<other_characteristic>{oc::hard_of_hearing}));
    expect_all_draws_used(run);
}

TEST(VisionAndHearing, AppendsVisionEntriesThenHearingEntry) {
    creature_data_type creature;
    creature.unusual_env = unusual_env_type::burrower;
    creature.winged_flight = true;
    creature.diet = diet_type::omnivore;
    creature.chain_posn = chain_posn_type::middle;
    // A note already present shows that the stage appends after it instead of replacing the list.
    append_other(creature, oc::venom);
    // The burrower's 2 misses virtual blindness, so the next draw is the vision level, raised by
    // flight's +1.
    run_state run = scripted_run({
        2,           // not virtually blind
        6,           // vision 6 + 1 = 7
        1, 6, 6, 6,  // twelve eyes
        3,           // placement 3 + 2 = 5
        4, 4, 4,     // special vision 12
        5, 5, 5,     // special vision 15
        4,           // hearing
        6, 6,        // special hearing, a repeat
    });
    generate_vision_and_hearing(creature, run);
    EXPECT_EQ(creature.vision, vision_type::extraordinary);
    EXPECT_FALSE(creature.vision_done);
    EXPECT_EQ(creature.number_of_eyes, 12);
    EXPECT_EQ(creature.eye_placement, eye_placement_type::wide);
    // A none first result does not clear a different second result.
    EXPECT_EQ(creature.special_vision,
              (repeat_list<special_vision_type>{special_vision_type::none,
                                                special_vision_type::polarized_eyes,
                                                special_vision_type::none}));
    EXPECT_EQ(creature.hearing, hearing_type::good);
    EXPECT_EQ(creature.special_hearing, (repeat_list<special_hearing_type>{
                                            special_hearing_type::sonar, special_hearing_type::none,
                                            special_hearing_type::none}));
    // Notes appear in roll order: the earlier venom, the two extraordinary-vision entries, then
    // good hearing's entry.
    EXPECT_EQ(others_of(creature),
              (std::vector<other_characteristic>{oc::venom, oc::acute_vision_5,
                                                 oc::ranged_attacks_1, oc::acute_hearing_2}));
    expect_all_draws_used(run);
}

TEST(VisionAndHearing, MotionDetectionRaisesSpecialHearing) {
    creature_data_type creature;
    creature.amphibious = true;
    creature.diet = diet_type::carnivore;
    creature.chain_posn = chain_posn_type::low;
    // The amphibian's 1 becomes 0, motion_only, which sets blind. Its checks follow at once: 3
    // lowers curiosity from 0 to -1, and 12 leaves suspicion alone. Special hearing's +3 is
    // blind's 2 plus amphibious's 1.
    run_state run = scripted_run({
        1,        // vision 1 - 1 = 0
        1, 2,     // curiosity check 3
        6, 6,     // suspicion check 12
        5,        // three eyes
        6,        // placement 6 + 1 - 1 + 1 = 7
        3, 3, 3,  // special vision 9 - 2 = 7
        4, 4, 4,  // special vision 12 - 2 = 10
        6,        // hearing
        1, 3,     // special hearing 1 + 3 = 4, 3 + 3 = 6
    });
    generate_vision_and_hearing(creature, run);
    EXPECT_EQ(creature.vision, vision_type::motion_only);
    EXPECT_TRUE(creature.blind);
    EXPECT_EQ(creature.curiosity, -1);
    EXPECT_EQ(creature.suspicion, 0);
    EXPECT_EQ(creature.number_of_eyes, 3);
    // Three eyes reaching 7 select the non-binocular all-around placement.
    EXPECT_EQ(creature.eye_placement, eye_placement_type::all_around_non_binocular);
    EXPECT_EQ(creature.special_vision, (repeat_list<special_vision_type>{
                                           special_vision_type::colour_blind,
                                           special_vision_type::none, special_vision_type::none}));
    EXPECT_EQ(creature.hearing, hearing_type::excellent);
    EXPECT_EQ(creature.special_hearing,
              (repeat_list<special_hearing_type>{special_hearing_type::subsonic,
                                                 special_hearing_type::sonar,
                                                 special_hearing_type::none}));
    // Motion-only vision appends no vision note, so only excellent hearing's note appears.
    EXPECT_EQ(others_of(creature), (std::vector<other_characteristic>{oc::acute_hearing_5}));
    expect_all_draws_used(run);
}
