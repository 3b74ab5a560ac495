/*
 * Tests the plain-text report written by report_text. The text is split into lines, and each line
 * is compared with labelled, which mirrors the writer's 44-character label padding. creature_with
 * starts from null_creature and applies one filler. Each test therefore sets only the fields it
 * needs, and checks which optional lines appear, in what order and with what text. The cases run
 * from the empty creature's fixed lines, through each section's rules, to a full report compared
 * line by line. A final case checks the longest report still fits the room reserved for it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/creature.hpp"
#include "report/layout.hpp"
#include "report/report_lines.hpp"

namespace {

// The divider line without its newline, because lines_of strips line ends.
const std::string dashes(92, '-');

// The whole report for a creature, one string per line, with line ends removed.
std::vector<std::string> report_of(const creature_data_type& creature) {
    return lines_of(report_text(creature));
}

bool has_line(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// The lines that follow the first line equal to `line`.
std::vector<std::string> after(const std::vector<std::string>& lines, const std::string& line,
                               std::size_t count) {
    // Only the first match counts. A missing line gives an empty result, so a comparison with a
    // non-empty expected list fails instead of reading past the end.
    auto at = std::find(lines.begin(), lines.end(), line);
    if (at == lines.end()) return {};
    ++at;
    // Takes at most count lines, fewer near the end. With 3 lines asked for and only 1 left, it
    // returns that 1.
    return {at, at + std::min<std::ptrdiff_t>(count, lines.end() - at)};
}

// Lines that start with a label.
std::vector<std::string> labelled_with(const std::vector<std::string>& lines,
                                       const std::string& label) {
    std::vector<std::string> found;
    for (const auto& line : lines) {
        // An rfind from position 0 is a starts-with test. Callers add a trailing space, as in
        // "Special Feature ", to match only the numbered lines.
        if (line.rfind(label, 0) == 0) found.push_back(line);
    }
    return found;
}

creature_data_type creature_with(const std::function<void(creature_data_type&)>& fill) {
    // null_creature is the baseline of the first test, so any line that differs from that baseline
    // comes from fill.
    creature_data_type creature = null_creature;
    fill(creature);
    return creature;
}

}  // namespace

TEST(Layout, EmptyCreatureHasEveryUnconditionalLineInOrder) {
    // The empty creature shows which lines the report writes whatever the creature holds.
    const auto lines = report_of(null_creature);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), labelled("KESH-CREATURE NAME", "Kesh_Species"));
    EXPECT_EQ(lines.back(), labelled("Racial Wealth", "Average"));
    // An empty creature gives 68 lines, and each optional line adds to that count.
    EXPECT_EQ(lines.size(), 68u);
    // Sections are separated by dividers, never by empty lines.
    for (const auto& line : lines) EXPECT_FALSE(line.empty()) << "no blank lines in a report";
    // The default diet fields still show values, and no secondary diet lines come between Feeding
    // Method and Metabolism.
    EXPECT_EQ(after(lines, "CREATURE'S DIET", 3),
              (std::vector<std::string>{labelled("Basic Diet", "Carnivore"),
                                        labelled("Feeding Method", "Grazer"),
                                        labelled("Metabolism", "Cold-Blooded")}));
    // With nothing to list, the weapons heading becomes a labelled line holding unarmed_text, and
    // the bare heading is absent.
    EXPECT_TRUE(has_line(lines, labelled("CREATURE'S NATURAL WEAPONS", unarmed_text)));
    EXPECT_FALSE(has_line(lines, "CREATURE'S NATURAL WEAPONS"));
    // no mental ability: the senses divider runs straight into the personality heading
    EXPECT_EQ(after(lines, labelled("Sense of Smell", ""), 2),
              (std::vector<std::string>{dashes, "CREATURE'S PERSONALITY TRAITS"}));
    // no other characteristics: the statistics divider runs straight into the standing
    EXPECT_EQ(after(lines, labelled("Ht", "10"), 2),
              (std::vector<std::string>{dashes, "CREATURE'S 'FAMILY TIES' (OPTIONAL)"}));
    // Limb type lines need limbs, extra-limb lines need extra limbs, and the special communication
    // and kinesthetic lines need their values set.
    EXPECT_TRUE(labelled_with(lines, "Type of").empty());
    EXPECT_TRUE(labelled_with(lines, "Strength of Extra Limbs").empty());
    EXPECT_TRUE(labelled_with(lines, "Special Communications").empty());
    EXPECT_TRUE(labelled_with(lines, "Special Kinesthetic Ability").empty());
}

TEST(Layout, HomeEnvironmentLine) {
    struct env_case {
        environment_type environment;
        unusual_env_type unusual;
        environment_type secondary;
        std::string shown;
    };
    // An unusual environment shows its unusual kind instead of "Unusual". A secondary environment
    // other than none adds " surrounded by " and its own text. With no secondary environment, only
    // the main text shows.
    const std::vector<env_case> cases{
        {environment_type::forest, unusual_env_type::none, environment_type::none, "Forest"},
        {environment_type::seashore, unusual_env_type::none, environment_type::grassland,
         "Seashore surrounded by Grassland or other Open Country"},
        {environment_type::unusual, unusual_env_type::aquatic, environment_type::none,
         "Fully Aquatic"},
        {environment_type::unusual, unusual_env_type::ice_desert, environment_type::none,
         "Ice Desert"},
        {environment_type::unusual, unusual_env_type::exotic, environment_type::none,
         "Exotic Environment"},
        {environment_type::unusual, unusual_env_type::burrower, environment_type::desert,
         "Burrower surrounded by Desert"},
        {environment_type::unusual, unusual_env_type::mountains_cliff, environment_type::seashore,
         "Mountains or Cliffside surrounded by Seashore"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.shown);
        const auto lines = report_of(creature_with([&](creature_data_type& cr) {
            cr.environment = each.environment;
            cr.unusual_env = each.unusual;
            cr.secondary_env = each.secondary;
        }));
        // Index 2 holds the environment line, after the name line and a divider.
        EXPECT_EQ(lines[2], labelled("CREATURE'S HOME ENVIRONMENT", each.shown));
    }
}

TEST(Layout, MixedFeederShowsItsSecondaryDiet) {
    // A mixed feeder shows a secondary diet and feeding method. Ergivore is chosen so that a
    // change in the secondary lines is plain.
    const auto lines = report_of(creature_with([](creature_data_type& cr) {
        cr.diet = diet_type::ergivore;
        cr.feeding_method = feeding_type::mixed;
        cr.secondary_diet = diet_type::omnivore;
        cr.sec_feed_meth = feeding_type::hunter_browser;
    }));
    // The two secondary lines go between Feeding Method and Metabolism.
    EXPECT_EQ(after(lines, labelled("Feeding Method", "Mixed"), 3),
              (std::vector<std::string>{labelled("Secondary Diet", "Omnivore"),
                                        labelled("Secondary Feeding Method", "Hunter/Browser"),
                                        labelled("Metabolism", "Cold-Blooded")}));
}

TEST(Layout, NumberedListsSkipEmptyPositionsAndNumberWithoutGaps) {
    // Each list holds a none in some position, to show that gaps are dropped.
    const auto lines = report_of(creature_with([](creature_data_type& cr) {
        cr.reprod_spec = {special_feature::none, special_feature::one_fertile_female,
                          special_feature::none};
        cr.special_vision = {special_vision_type::infravision, special_vision_type::none,
                             special_vision_type::field_sense};
        cr.special_hearing = {special_hearing_type::none, special_hearing_type::none,
                              special_hearing_type::sonar};
        cr.special_cases = {special_case_type::destitute, special_case_type::none,
                            special_case_type::wolfling_race};
    }));
    // Positions holding none are skipped and the rest numbered from 1. The features {none,
    // one_fertile_female, none} give only "Special Feature 1".
    EXPECT_EQ(
        labelled_with(lines, "Special Feature "),
        (std::vector<std::string>{labelled(
            "Special Feature 1", display(special_features, special_feature::one_fertile_female))}));
    EXPECT_EQ(labelled_with(lines, "Special Vision Ability "),
              (std::vector<std::string>{
                  labelled("Special Vision Ability 1",
                           display(special_visions, special_vision_type::infravision)),
                  labelled("Special Vision Ability 2",
                           display(special_visions, special_vision_type::field_sense))}));
    EXPECT_EQ(
        labelled_with(lines, "Special Hearing Ability "),
        (std::vector<std::string>{labelled(
            "Special Hearing Ability 1", display(special_hearings, special_hearing_type::sonar))}));
    // The special cases {destitute, none, wolfling_race} are numbered 1 and 2, not 1 and 3.
    EXPECT_EQ(labelled_with(lines, "Galactic Special Case "),
              (std::vector<std::string>{
                  labelled("Galactic Special Case 1",
                           display(special_cases_shown, special_case_type::destitute)),
                  labelled("Galactic Special Case 2",
                           display(special_cases_shown, special_case_type::wolfling_race))}));
}

TEST(Layout, NaturalWeaponsSection) {
    const auto poison = [](poison_type entry) {
        return std::string(display(natural_poisons, entry));
    };
    // The none in position 1 is skipped, and the shared potency is added to each poison line.
    const auto poison_only = report_of(creature_with([](creature_data_type& cr) {
        cr.natural_poisons = {poison_type::none, poison_type::stinger, poison_type::poison_spit};
        cr.poison_potency = 3;
    }));
    // The third line is already the divider, so no weapon or extraordinary weapon line is written
    // when those are unset.
    EXPECT_EQ(
        after(poison_only, "CREATURE'S NATURAL WEAPONS", 3),
        (std::vector<std::string>{
            labelled("Natural Poison 1", poison(poison_type::stinger) + " with Potency 3"),
            labelled("Natural Poison 2", poison(poison_type::poison_spit) + " with Potency 3"),
            dashes}));

    // The none between the claws and horns is skipped, and the extraordinary weapon gets its own
    // unnumbered line.
    const auto armed = report_of(creature_with([](creature_data_type& cr) {
        cr.natural_weapons = {weapon_type::small_claws, weapon_type::none, weapon_type::horns};
        cr.extrord_weapons = extraordinary_weapon_type::electrical_charge;
    }));
    EXPECT_EQ(
        after(armed, "CREATURE'S NATURAL WEAPONS", 4),
        (std::vector<std::string>{
            labelled("Natural Weapon 1", display(natural_weapons, weapon_type::small_claws)),
            labelled("Natural Weapon 2", display(natural_weapons, weapon_type::horns)),
            labelled("Extraordinary Natural Weapon",
                     display(extraordinary_weapons, extraordinary_weapon_type::electrical_charge)),
            dashes}));
    // Any weapon replaces the unarmed line with the bare heading.
    EXPECT_FALSE(has_line(armed, labelled("CREATURE'S NATURAL WEAPONS", unarmed_text)));
}

TEST(Layout, MovementShowsOnlyTheFirstTrueFlag) {
    struct movement_case {
        std::function<void(creature_data_type&)> flags;
        std::string shown;
    };
    // Flags are checked in a fixed order and only the first true one is shown; Walker shows when
    // none is set. Swimmer comes before tunneller, amphibious before bog_dweller, brachiator
    // before swimmer, and glider before winged_flight.
    const std::vector<movement_case> cases{
        {[](creature_data_type&) {}, "Walker"},
        {[](creature_data_type& cr) { cr.swimmer = cr.tunneller = true; },
         "Swimmer (like an otter)"},
        {[](creature_data_type& cr) { cr.amphibious = cr.bog_dweller = true; },
         "Amphibious (like a seal or frog)"},
        {[](creature_data_type& cr) { cr.brachiator = cr.swimmer = true; },
         "Brachiator (monkey-like)"},
        {[](creature_data_type& cr) { cr.fully_aquatic = true; },
         "Fully Aquatic (fish or whale-like)"},
        {[](creature_data_type& cr) { cr.glider = cr.winged_flight = true; }, "Glider"},
        {[](creature_data_type& cr) { cr.winged_flight = true; }, "Winged Flight"},
        {[](creature_data_type& cr) { cr.tunneller = true; }, "Tunneller"},
        {[](creature_data_type& cr) { cr.bog_dweller = true; },
         "Bog Dweller; combined walking and swimming"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.shown);
        const auto lines = report_of(creature_with(each.flags));
        // Each case must give exactly one Movement Method line.
        EXPECT_EQ(labelled_with(lines, "Movement Method"),
                  (std::vector<std::string>{labelled("Movement Method", each.shown)}));
    }
}

TEST(Layout, LimbTypeAndExtraLimbLinesOnlyForLimbsThatExist) {
    // Nonzero walking and handling counts, with Many extra limbs.
    const auto lines = report_of(creature_with([](creature_data_type& cr) {
        cr.walking_limbs = 4;
        cr.walk_limb_type = limb_type::running_hooves;
        cr.handling_limbs = 2;
        cr.hand_limb_type = limb_type::hands;
        cr.num_extra_limbs = many_extra_limbs;
        cr.ext_limb_st = limb_strength::weak;
        cr.ext_limb_dx = limb_dexterity::crude;
        cr.ext_limb_sens = limb_sensitivity::excellent;
    }));
    // Each nonzero limb count is followed by its type line. Many extra limbs shows as the word
    // Many, and still brings the strength, dexterity and sensitivity lines.
    EXPECT_EQ(
        after(lines, labelled("Number of Walking Limbs", "4"), 7),
        (std::vector<std::string>{
            labelled("Type of Walking Limbs", display(limb_types, limb_type::running_hooves)),
            labelled("Number of Handling Limbs", "2"),
            labelled("Type of Handling Limbs", display(limb_types, limb_type::hands)),
            labelled("Number of Extra Limbs", "Many"),
            labelled("Strength of Extra Limbs", display(limb_strengths, limb_strength::weak)),
            labelled("Dexterity of Extra Limbs", display(limb_dexterities, limb_dexterity::crude)),
            labelled("Sensitivity of Extra Limbs",
                     display(limb_sensitivities, limb_sensitivity::excellent))}));
}

TEST(Layout, OptionalCommunicationSenseAndMentalLines) {
    // Each optional line here has its value set: communications, kinesthetic ability and mental
    // ability.
    const auto lines = report_of(creature_with([](creature_data_type& cr) {
        cr.special_comms = special_comms_type::radio;
        cr.special_kines = special_kinesthetic_type::rapid_healing;
        cr.special_ability = mental_ability_type::luck;
    }));
    EXPECT_TRUE(has_line(lines, labelled("Special Communications",
                                         display(special_comms_kinds, special_comms_type::radio))));
    // The kinesthetic ability line comes right after Kinesthetic Sense and before taste. The empty
    // creature's senses show empty values.
    EXPECT_EQ(after(lines, labelled("Kinesthetic Sense", ""), 2),
              (std::vector<std::string>{
                  labelled("Special Kinesthetic Ability",
                           display(special_kinesthetics, special_kinesthetic_type::rapid_healing)),
                  labelled("Sense of Taste", "")}));
    // The mental ability is a labelled heading between two dividers, after the senses and before
    // the personality section.
    EXPECT_EQ(
        after(lines, labelled("Sense of Smell", ""), 4),
        (std::vector<std::string>{dashes,
                                  labelled("CREATURE'S SPECIAL MENTAL ABILITIES",
                                           display(mental_abilities, mental_ability_type::luck)),
                                  dashes, "CREATURE'S PERSONALITY TRAITS"}));
}

TEST(Layout, StatisticsAndPersonalityValues) {
    const auto lines = report_of(creature_with([](creature_data_type& cr) {
        cr.st = 14;
        cr.incr_strength = true;
        cr.iq = 6;
        cr.presentient = true;
        cr.suspicion = -3;
        cr.susp_trait = suspicion_trait::cool;
        cr.wealth = wealth_type::struggling;
    }));
    // Increased strength is added after the St value. Presentient follows the Iq value after a
    // comma.
    EXPECT_TRUE(has_line(lines, labelled("St", "14 with Increased Strength")));
    EXPECT_TRUE(has_line(lines, labelled("Iq", "6, and Presentient")));
    // The suspicion trait text comes first, then a comma and the signed score.
    EXPECT_TRUE(has_line(
        lines, labelled("Suspicion", std::string(display(suspicion_traits, suspicion_trait::cool)) +
                                         ", Suspicion -3")));
    // a rolled wealth is shown after the label again
    EXPECT_EQ(lines.back(),
              labelled("Racial Wealth",
                       "Racial Wealth: " + std::string(display(wealths, wealth_type::struggling))));
}

// Numbers are written by hand in the commonest widths and by the library beyond them: each
// width on either side of each edge.
TEST(Layout, NumbersOfEveryWidth) {
    // Each width limit on both sides, for both signs, and the two int extremes. -2147483647 - 1 is
    // INT_MIN written without a literal that is too big for int.
    for (const int weight : {0, 9, 10, 99, 100, 999, 1000, 123456, -1, -9, -10, -99, -100,
                             -2147483647 - 1, 2147483647}) {
        const auto lines =
            report_of(creature_with([&](creature_data_type& cr) { cr.avg_weight = weight; }));
        EXPECT_TRUE(has_line(lines, labelled("Average Weight (lbs)", std::to_string(weight))))
            << weight;
    }
}

TEST(Layout, OtherCharacteristicsAreNumberedInAppendOrder) {
    const auto entry = [](int i) { return static_cast<other_characteristic>(i); };
    const auto lines = report_of(creature_with([&](creature_data_type& cr) {
        // Eleven entries, so the labels cross from one digit to two.
        for (int i = 0; i < 11; ++i) append_other(cr, entry(i));
    }));
    // Twelve lines: the 11 entries, then the closing divider.
    const auto block = after(lines, "OTHER CHARACTERISTICS", 12);
    ASSERT_EQ(block.size(), 12u);
    EXPECT_EQ(block[0], labelled("1", display(other_characteristics, entry(0))));
    EXPECT_EQ(block[8], labelled("9", display(other_characteristics, entry(8))));
    // Numbers are not padded: the label "10" is written like any other label.
    EXPECT_EQ(block[9], labelled("10", display(other_characteristics, entry(9))));
    EXPECT_EQ(block[10], labelled("11", display(other_characteristics, entry(10))));
    EXPECT_EQ(block[11], dashes);
}

// The stages fill only the first two reproductive positions; the list shows those two.
TEST(Layout, SpecialFeaturesComeFromTheFirstTwoPositions) {
    const auto lines = report_of(creature_with([](creature_data_type& cr) {
        // really_weird sits in the third position, which the list leaves out.
        cr.reprod_spec = {special_feature::dimorphism, special_feature::mindless_phase,
                          special_feature::really_weird};
    }));
    EXPECT_EQ(
        labelled_with(lines, "Special Feature "),
        (std::vector<std::string>{
            labelled("Special Feature 1", display(special_features, special_feature::dimorphism)),
            labelled("Special Feature 2",
                     display(special_features, special_feature::mindless_phase))}));
}

// A creature with every optional line: the whole report, line by line.
TEST(Layout, FullReportLineByLine) {
    // Sets every optional field, so each conditional line appears once.
    const auto lines = report_of(creature_with([](creature_data_type& cr) {
        cr.name = "Vroon";
        cr.environment = environment_type::seashore;
        cr.secondary_env = environment_type::forest;
        cr.diet = diet_type::ergivore;
        cr.feeding_method = feeding_type::mixed;
        cr.secondary_diet = diet_type::herbivore;
        cr.sec_feed_meth = feeding_type::saprophytic;
        cr.metabolism = metabolism_type::hyperactive;
        cr.society = society_type::pack_troop;
        cr.size = size_type::short_;
        cr.bulk = bulk_type::heavy;
        cr.avg_weight = 240;
        cr.chain_posn = chain_posn_type::top_shared;
        cr.offspring = offspring_type::few_much;
        cr.lifespan = lifespan_type::extended_one_level;
        // The sexes and castes lines are written through display of their own types, not through a
        // lookup table.
        cr.genders = {sexes_kind::many, 5};
        cr.delivery = delivery_type::buds;
        // With castes in the first position, Special Feature 1 is shown from cr.castes (count and
        // queens) and not from the list entry.
        cr.reprod_spec = {special_feature::castes, special_feature::sex_important,
                          special_feature::none};
        cr.castes = {3, queens_type::mindless};
        cr.glider = true;
        cr.symmetry = symmetry_type::radial;
        cr.posture = posture_type::centauroid;
        cr.num_limbs = 9;
        cr.walking_limbs = 4;
        cr.walk_limb_type = limb_type::walking_paws;
        cr.handling_limbs = 2;
        cr.hand_limb_type = limb_type::grasping_paws;
        cr.num_extra_limbs = 3;
        cr.ext_limb_st = limb_strength::strong;
        cr.ext_limb_dx = limb_dexterity::fair;
        cr.ext_limb_sens = limb_sensitivity::crude;
        cr.natural_weapons = {weapon_type::fangs, weapon_type::none, weapon_type::none};
        cr.natural_poisons = {poison_type::stinger, poison_type::none, poison_type::none};
        cr.poison_potency = 2;
        cr.extrord_weapons = extraordinary_weapon_type::sonic_blast;
        cr.integument = {.first = integument_type::scales, .second = integument_type::fur};
        cr.voice_box = voice_box_type::ordinary_human;
        cr.special_comms = special_comms_type::colour_patterns;
        cr.vision = vision_type::good;
        cr.number_of_eyes = 2;
        cr.eye_placement = eye_placement_type::front;
        cr.special_vision = {special_vision_type::infravision, special_vision_type::none,
                             special_vision_type::none};
        cr.hearing = hearing_type::good;
        cr.special_hearing = {special_hearing_type::sonar, special_hearing_type::none,
                              special_hearing_type::none};
        cr.kinesthetic = kinesthetic_type::good;
        cr.special_kines = special_kinesthetic_type::full_coordination;
        cr.taste = taste_type::poor;
        cr.smell = smell_type::excellent;
        cr.special_ability = mental_ability_type::intuition;
        cr.chauvinism = 1;
        cr.chauv_trait = chauvinism_trait::xenophilia;
        cr.concentration = -1;
        cr.curiosity = 2;
        cr.egotism = -2;
        cr.empathy = 3;
        cr.gregariousness = -3;
        cr.imagination = 4;
        cr.suspicion = -4;
        cr.st = 12;
        cr.dx = 11;
        cr.iq = 7;
        cr.ht = 13;
        // One other characteristic brings the OTHER CHARACTERISTICS block with a single numbered
        // line.
        append_other(cr, other_characteristic::tracking_skill);
        cr.social_standing = standing_type::minor_patron;
        cr.special_cases = {special_case_type::bad_reputation, special_case_type::none,
                            special_case_type::none};
        cr.wealth = wealth_type::wealthy;
    }));
    // The expected report in full, so any added, missing or reordered line fails.
    const std::vector<std::string> expected{
        labelled("KESH-CREATURE NAME", "Vroon"),
        dashes,
        labelled("CREATURE'S HOME ENVIRONMENT", "Seashore surrounded by Forest"),
        dashes,
        "CREATURE'S DIET",
        labelled("Basic Diet", "Ergivore"),
        labelled("Feeding Method", "Mixed"),
        labelled("Secondary Diet", "Herbivore"),
        labelled("Secondary Feeding Method", "Saprophytic"),
        labelled("Metabolism", "Hyperactive"),
        dashes,
        labelled("CREATURE'S SOCIETY", "Pack or Troop"),
        dashes,
        "CREATURE'S SIZE AND BULK",
        labelled("Creature Size", "Short"),
        labelled("Creature's Build", "Heavy"),
        labelled("Average Weight (lbs)", "240"),
        dashes,
        labelled("CREATURE'S POSITION IN THE FOOD CHAIN", "Top, Shared"),
        dashes,
        "CREATURE'S REPRODUCTIVE STRATEGY",
        labelled("Number of Offspring and Commitment to Young", "Few/Much"),
        labelled("Lifespan", display(lifespans, lifespan_type::extended_one_level)),
        labelled("Number of Sexes", display(sexes_type{sexes_kind::many, 5})),
        labelled("Method of Delivery", display(deliveries, delivery_type::buds)),
        labelled("Special Feature 1", display(castes_type{3, queens_type::mindless})),
        labelled("Special Feature 2", display(special_features, special_feature::sex_important)),
        dashes,
        "CREATURE'S BODY PLAN",
        labelled("Movement Method", "Glider"),
        labelled("Creature's Symmetry", "Radial"),
        labelled("Creature's Posture", "Centauroid"),
        labelled("Number of Limbs", "9"),
        labelled("Number of Walking Limbs", "4"),
        labelled("Type of Walking Limbs", display(limb_types, limb_type::walking_paws)),
        labelled("Number of Handling Limbs", "2"),
        labelled("Type of Handling Limbs", display(limb_types, limb_type::grasping_paws)),
        labelled("Number of Extra Limbs", "3"),
        labelled("Strength of Extra Limbs", display(limb_strengths, limb_strength::strong)),
        labelled("Dexterity of Extra Limbs", display(limb_dexterities, limb_dexterity::fair)),
        labelled("Sensitivity of Extra Limbs",
                 display(limb_sensitivities, limb_sensitivity::crude)),
        dashes,
        "CREATURE'S NATURAL WEAPONS",
        labelled("Natural Weapon 1", display(natural_weapons, weapon_type::fangs)),
        labelled("Natural Poison 1",
                 std::string(display(natural_poisons, poison_type::stinger)) + " with Potency 2"),
        labelled("Extraordinary Natural Weapon",
                 display(extraordinary_weapons, extraordinary_weapon_type::sonic_blast)),
        dashes,
        labelled("CREATURE'S INTEGUMENT TYPE",
                 display(covering_type{.first = integument_type::scales,
                                       .second = integument_type::fur})),
        dashes,
        "CREATURE'S MEANS OF COMMUNICATION",
        labelled("Voice Box Type", display(voice_boxes, voice_box_type::ordinary_human)),
        labelled("Special Communications",
                 display(special_comms_kinds, special_comms_type::colour_patterns)),
        dashes,
        "CREATURE'S SENSES",
        labelled("Vision", display(visions, vision_type::good)),
        labelled("Number of Eyes", "2"),
        labelled("Eye Placement", display(eye_placements, eye_placement_type::front)),
        labelled("Special Vision Ability 1",
                 display(special_visions, special_vision_type::infravision)),
        labelled("Hearing", display(hearings, hearing_type::good)),
        labelled("Special Hearing Ability 1",
                 display(special_hearings, special_hearing_type::sonar)),
        labelled("Kinesthetic Sense", display(kinesthetic_senses, kinesthetic_type::good)),
        labelled("Special Kinesthetic Ability",
                 display(special_kinesthetics, special_kinesthetic_type::full_coordination)),
        labelled("Sense of Taste", display(tastes, taste_type::poor)),
        labelled("Sense of Smell", display(smells, smell_type::excellent)),
        dashes,
        labelled("CREATURE'S SPECIAL MENTAL ABILITIES",
                 display(mental_abilities, mental_ability_type::intuition)),
        dashes,
        "CREATURE'S PERSONALITY TRAITS",
        labelled("Chauvinism",
                 std::string(display(chauvinism_traits, chauvinism_trait::xenophilia)) +
                     ", Chauvinism 1"),
        labelled("Concentration", "Concentration -1"),
        labelled("Curiosity", "Curiosity 2"),
        labelled("Egotism", "Egotism -2"),
        labelled("Empathy", "Empathy 3"),
        labelled("Gregariousness", "Gregariousness -3"),
        labelled("Imagination", "Imagination 4"),
        labelled("Suspicion", "Suspicion -4"),
        dashes,
        "CREATURE'S STATISTICS",
        labelled("St", "12"),
        labelled("Dx", "11"),
        labelled("Iq", "7"),
        labelled("Ht", "13"),
        dashes,
        "OTHER CHARACTERISTICS",
        labelled("1", display(other_characteristics, other_characteristic::tracking_skill)),
        dashes,
        "CREATURE'S 'FAMILY TIES' (OPTIONAL)",
        labelled("Galactic Social Standing", display(standings, standing_type::minor_patron)),
        labelled("Galactic Special Case 1",
                 display(special_cases_shown, special_case_type::bad_reputation)),
        labelled("Racial Wealth", "Racial Wealth: Wealthy"),
    };
    EXPECT_EQ(lines, expected);
}

// Room for a whole report is made before its first line, from the most a report can take: the
// longest report a species can have stays within it (the writer asserts so), here with every
// list full of its longest entry, the longest texts and a long name.
TEST(Layout, TheLongestReportFitsTheRoomMadeForIt) {
    const auto lines = report_of(creature_with([](creature_data_type& cr) {
        // A 200-character name, far longer than the 44-character label column.
        cr.name = std::string(200, 'N');
        cr.environment = environment_type::seashore;
        cr.secondary_env = environment_type::grassland;
        cr.feeding_method = feeding_type::mixed;
        // The longest choice is picked in every field and list, so the report reaches the most
        // text it can hold.
        cr.genders = {sexes_kind::many, 9};
        cr.delivery = delivery_type::weird;
        cr.reprod_spec = {special_feature::castes, special_feature::really_weird,
                          special_feature::really_weird};
        cr.castes = {7, queens_type::individualistic};
        cr.walking_limbs = 12;
        cr.walk_limb_type = limb_type::running_hooves;
        cr.handling_limbs = 12;
        cr.hand_limb_type = limb_type::grasping_paws;
        cr.num_extra_limbs = 9;
        cr.ext_limb_st = limb_strength::strong;
        cr.ext_limb_dx = limb_dexterity::fair;
        cr.ext_limb_sens = limb_sensitivity::fair_with_sense;
        cr.natural_weapons = {weapon_type::large_horns_or_tusks, weapon_type::large_horns_or_tusks,
                              weapon_type::large_horns_or_tusks};
        cr.natural_poisons = {poison_type::poison_spit_skin_agent,
                              poison_type::poison_spit_skin_agent,
                              poison_type::poison_spit_skin_agent};
        // INT_MIN is the widest int at 11 characters with its sign, and it is added to each of
        // three poison lines.
        cr.poison_potency = -2147483647 - 1;
        cr.extrord_weapons = extraordinary_weapon_type::lightning_missile;
        cr.integument = {.first = integument_type::heavy_scales,
                         .second = integument_type::heavy_scales};
        cr.special_comms = special_comms_type::pheromones;
        cr.special_vision = {special_vision_type::independantly_focusable_eyes,
                             special_vision_type::independantly_focusable_eyes,
                             special_vision_type::independantly_focusable_eyes};
        cr.special_hearing = {special_hearing_type::directional, special_hearing_type::directional,
                              special_hearing_type::directional};
        cr.special_kines = special_kinesthetic_type::rapid_healing_and_metabolism_control;
        cr.smell = smell_type::excellent;
        cr.special_ability = mental_ability_type::telereceive_and_telecontrol;
        cr.ego_trait = {egotism_trait::hive_mentality, egotism_trait::hive_mentality, true};
        cr.imag_trait = imagination_trait::imaginative_odious_habit;
        cr.special_cases = {special_case_type::religious_alliance,
                            special_case_type::religious_alliance,
                            special_case_type::religious_alliance};
        cr.wealth = wealth_type::comfortable;
        // Fills other characteristics up to other_capacity, the most a creature can hold.
        for (int i = 0; i < other_capacity; ++i) {
            append_other(cr, other_characteristic::starves_at_half_rate);
        }
    }));
    // A line labelled 100 means at least 100 entries were written.
    EXPECT_TRUE(
        has_line(lines, labelled("100", display(other_characteristics,
                                                other_characteristic::starves_at_half_rate))));
    // The report reaches its usual last line, so writing ran to the end within the reserved room.
    EXPECT_EQ(lines.back(), labelled("Racial Wealth", "Racial Wealth: Comfortable"));
}
