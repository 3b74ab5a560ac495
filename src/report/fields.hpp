/*
 * Declares the report's section headings and its one table of fields, each row a field_info built
 * with designated initializers, plus lookups from a key or id to a row and the call that reads a
 * row's value for a creature. Each row's read callback turns the creature into a field_value:
 * text, a number, or list entries placed in an item_pool. Its shows member then decides whether
 * the report includes the line, either by a predicate on the creature or, when it is when_held, by
 * whether the read value holds anything. A row with joins names another row by key, and its value
 * is printed on that row's line after joined_by. Keys are found by a linear scan of the table, at
 * compile time through field_for or at run time through field_named. The table's compile-time
 * well_formed check fails the build unless each key is unique and non-empty, each joins names an
 * existing key, and labels and listed values hold no tab or line end.
 */
#pragma once

#include <algorithm>
#include <array>
#include <cassert>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

#include "core/creature.hpp"
#include "core/stage_id.hpp"
#include "report/field_info.hpp"
#include "report/field_reading.hpp"
#include "report/value_sets.hpp"

// The field table: every field of the report, declared once, in the order of the report. The
// report's walk, the renderers, the search, the statistics, the summary, the key table of the
// README and the manual page, the shell completions and the page's filters all read it, so a
// field is added, moved or changed here and nowhere else.

namespace report_sections {

// Rows refer to these headings by address, and an inline constexpr variable is one object across
// the whole program, so every row of a section points to the same section_info and pointers can be
// compared. Each takes two strings; six of them (name, home, society, food chain, integument,
// special mental abilities) give an empty second one.
inline constexpr section_info name{"Name", ""};
inline constexpr section_info home{"Home Environment", ""};
inline constexpr section_info diet{"Diet", "CREATURE'S DIET"};
inline constexpr section_info society{"Society", ""};
inline constexpr section_info size_and_bulk{"Size and Bulk", "CREATURE'S SIZE AND BULK"};
inline constexpr section_info food_chain{"Position in the Food Chain", ""};
// Split over two lines only for width; like the others it is one section_info with a title and a
// second string.
inline constexpr section_info reproduction{"Reproductive Strategy",
                                           "CREATURE'S REPRODUCTIVE STRATEGY"};
inline constexpr section_info body_plan{"Body Plan", "CREATURE'S BODY PLAN"};
inline constexpr section_info weapons{"Natural Weapons", "CREATURE'S NATURAL WEAPONS"};
inline constexpr section_info integument{"Integument", ""};
inline constexpr section_info communication{"Means of Communication",
                                            "CREATURE'S MEANS OF COMMUNICATION"};
inline constexpr section_info senses{"Senses", "CREATURE'S SENSES"};
inline constexpr section_info mental_abilities{"Special Mental Abilities", ""};
inline constexpr section_info personality{"Personality Traits", "CREATURE'S PERSONALITY TRAITS"};
// The statistics rows below mix attribute numbers with the flags joined to them, so this one
// section holds both kinds of row.
inline constexpr section_info statistics{"Statistics", "CREATURE'S STATISTICS"};
inline constexpr section_info other{"Other Characteristics", "OTHER CHARACTERISTICS"};
// The last section in the order of the table; the wealth row, the table's final row, belongs to
// it.
inline constexpr section_info galactic_standing{"Galactic Standing",
                                                "CREATURE'S 'FAMILY TIES' (OPTIONAL)"};

}  // namespace report_sections

namespace field_table {

using namespace field_reading;
using namespace value_sets;
namespace section = report_sections;
using stage = stage_id;

// A personality trait's text, and its score shown on the same line after ", NAME ". The scores
// take their final spread with the attributes; the texts are written from them by the
// personality stage.
constexpr field_info trait_text(std::string_view key, std::string_view label,
                                std::span<const std::string_view> values, field_reader read) {
    // Designated initializers must follow the declaration order of field_info's members, and any
    // member not named takes its default, so kind, shows and the range are left as field_info
    // declares them. Every trait text is decided after the personality stage, and its allowed
    // texts come from the value set passed in, which the well_formed check requires to be
    // single-line.
    return {.key = key,
            .label = label,
            .section = &section::personality,
            .read = read,
            .decided_after = stage::personality,
            .values = values};
}
// The number half of a trait pair. Its key is the bare trait name, its joins is the text row's key
// and its joined_by carries the separator. For example, a chauvinism text "Loyal" with score 3
// would appear on one line as the text, then ", Chauvinism ", then 3. lowest and highest bound the
// score; chauvinism uses -3 and 7.
constexpr field_info trait_score(std::string_view key, std::string_view label,
                                 std::string_view trait_key, std::string_view joined_by,
                                 field_reader read, int lowest, int highest) {
    // Scores are decided after the attributes stage, earlier than the texts that are written from
    // them. A caller that reads fields partway through the stages can therefore see a score before
    // its text exists. The member order here must again match field_info's declaration order.
    return {.key = key,
            .label = label,
            .section = &section::personality,
            .kind = value_kind::number,
            .read = read,
            .decided_after = stage::attributes,
            .joins = trait_key,
            .joined_by = joined_by,
            .lowest = lowest,
            .highest = highest};
}

// clang-format off
inline constexpr field_info rows[] = {
    {.key = "name", .label = "KESH-CREATURE NAME", .section = &section::name,
     .read = [](auto& cr, auto&) { return text(cr.name); }, .rolled = false},

    // Home environment
    {.key = "environment", .label = "CREATURE'S HOME ENVIRONMENT", .section = &section::home,
     .read = [](auto& cr, auto&) { return text(home_environment(cr)); },
     .values = home_environments, .summary_words = home_environment_words},
    {.key = "surroundings", .label = "Surroundings", .section = &section::home,
     .read = [](auto& cr, auto&) { return text(display(environments, cr.secondary_env)); },
     .shows = has_surroundings,
     .joins = "environment", .joined_by = " surrounded by ", .values = surrounding_environments},

    // Diet
    {.key = "diet", .label = "Basic Diet", .section = &section::diet,
     .read = [](auto& cr, auto&) { return text(display(diets, cr.diet)); },
     .decided_after = stage::diet, .values = all_diets, .summary_words = diet_words},
    {.key = "feeding_method", .label = "Feeding Method", .section = &section::diet,
     .read = [](auto& cr, auto&) { return text(display(feeding_methods, cr.feeding_method)); },
     .decided_after = stage::diet, .values = all_feeding_methods, .summary_words = feeding_words},
    {.key = "secondary_diet", .label = "Secondary Diet", .section = &section::diet,
     .read = [](auto& cr, auto&) { return text(display(diets, cr.secondary_diet)); },
     .shows = [](auto& cr) { return cr.feeding_method == feeding_type::mixed; },
     .decided_after = stage::diet, .values = material_diets},
    {.key = "secondary_feeding_method", .label = "Secondary Feeding Method",
     .section = &section::diet,
     .read = [](auto& cr, auto&) { return text(display(feeding_methods, cr.sec_feed_meth)); },
     .shows = [](auto& cr) { return cr.feeding_method == feeding_type::mixed; },
     .decided_after = stage::diet, .values = material_feeding_methods},
    {.key = "metabolism", .label = "Metabolism", .section = &section::diet,
     .read = [](auto& cr, auto&) { return text(display(metabolisms, cr.metabolism)); },
     .decided_after = stage::metabolism_society, .values = all_metabolisms,
     .summary_words = metabolism_words},

    {.key = "society", .label = "CREATURE'S SOCIETY", .section = &section::society,
     .read = [](auto& cr, auto&) { return text(display(societies, cr.society)); },
     .decided_after = stage::metabolism_society, .values = all_societies,
     .summary_words = society_words},

    // Size and bulk
    {.key = "size", .label = "Creature Size", .section = &section::size_and_bulk,
     .read = [](auto& cr, auto&) { return text(display(sizes, cr.size)); },
     .decided_after = stage::size, .values = occurring_sizes, .ordered = true,
     .summary_words = size_words},
    {.key = "build", .label = "Creature's Build", .section = &section::size_and_bulk,
     .read = [](auto& cr, auto&) { return text(display(bulks, cr.bulk)); },
     .decided_after = stage::size, .values = all_bulks, .ordered = true,
     .summary_words = bulk_words},
    {.key = "weight", .label = "Average Weight (lbs)", .section = &section::size_and_bulk,
     .kind = value_kind::number, .read = [](auto& cr, auto&) { return number(cr.avg_weight); },
     .decided_after = stage::size, .lowest = 27, .highest = 600},

    {.key = "food_chain", .label = "CREATURE'S POSITION IN THE FOOD CHAIN",
     .section = &section::food_chain,
     .read = [](auto& cr, auto&) { return text(display(chain_positions, cr.chain_posn)); },
     .decided_after = stage::food_chain, .values = all_chain_positions, .ordered = true},

    // Reproduction
    {.key = "offspring", .label = "Number of Offspring and Commitment to Young",
     .section = &section::reproduction,
     .read = [](auto& cr, auto&) { return text(display(offsprings, cr.offspring)); },
     .decided_after = stage::food_chain, .values = all_offsprings, .ordered = true},
    {.key = "lifespan", .label = "Lifespan", .section = &section::reproduction,
     .read = [](auto& cr, auto&) { return text(display(lifespans, cr.lifespan)); },
     .decided_after = stage::food_chain, .values = lifespan_values, .ordered = true},
    {.key = "sexes", .label = "Number of Sexes", .section = &section::reproduction,
     .read = [](auto& cr, auto&) { return text(display(cr.genders)); },
     .decided_after = stage::reproduction, .values = sexes_values},
    {.key = "delivery", .label = "Method of Delivery", .section = &section::reproduction,
     .read = [](auto& cr, auto&) { return text(display(deliveries, cr.delivery)); },
     .decided_after = stage::reproduction, .values = delivery_values},
    // the reproductive specials live in positions 1 and 2 only
    {.key = "special_features", .label = "Special Feature ",
     .section = &section::reproduction, .kind = value_kind::list,
     .read = [](auto& cr, auto& pool) {
         // Only the first two slots of reprod_spec are read, so anything the creature stores
         // beyond them never reaches the report. std::span::first(2) requires the array to hold at
         // least two elements. Each entry is formatted with the creature's caste data captured by
         // reference, and the resulting strings go into pool.
         return entries(std::span(cr.reprod_spec).first(2), pool,
                        [&cr](special_feature entry) { return display(entry, cr.castes); });
     },
     .shows = when_held, .decided_after = stage::reproduction, .values = special_features_values},

    // Body plan
    {.key = "movement", .label = "Movement Method", .section = &section::body_plan,
     .read = [](auto& cr, auto&) { return text(display(movement_methods, movement_of(cr))); },
     .values = all_movement_methods},
    {.key = "symmetry", .label = "Creature's Symmetry", .section = &section::body_plan,
     .read = [](auto& cr, auto&) { return text(display(symmetries, cr.symmetry)); },
     .decided_after = stage::body_plan, .values = all_symmetries},
    {.key = "posture", .label = "Creature's Posture", .section = &section::body_plan,
     .read = [](auto& cr, auto&) { return text(display(postures, cr.posture)); },
     .decided_after = stage::body_plan, .values = all_postures},
    {.key = "limbs", .label = "Number of Limbs", .section = &section::body_plan,
     .kind = value_kind::number, .read = [](auto& cr, auto&) { return number(cr.num_limbs); },
     .decided_after = stage::body_plan, .lowest = 0, .highest = 12},
    {.key = "walking_limbs", .label = "Number of Walking Limbs",
     .section = &section::body_plan, .kind = value_kind::number,
     .read = [](auto& cr, auto&) { return number(cr.walking_limbs); },
     .decided_after = stage::body_plan, .lowest = 0, .highest = 12},
    {.key = "walking_limb_type", .label = "Type of Walking Limbs",
     .section = &section::body_plan, .read = [](auto& cr, auto&) { return text(display(limb_types, cr.walk_limb_type)); },
     .shows = [](auto& cr) { return cr.walking_limbs > 0; },
     .decided_after = stage::body_plan, .values = walking_limb_type_values},
    {.key = "handling_limbs", .label = "Number of Handling Limbs",
     .section = &section::body_plan, .kind = value_kind::number,
     .read = [](auto& cr, auto&) { return number(cr.handling_limbs); },
     .decided_after = stage::body_plan, .lowest = 0, .highest = 12},
    {.key = "handling_limb_type", .label = "Type of Handling Limbs",
     .section = &section::body_plan, .read = [](auto& cr, auto&) { return text(display(limb_types, cr.hand_limb_type)); },
     .shows = [](auto& cr) { return cr.handling_limbs > 0; },
     .decided_after = stage::body_plan, .values = handling_limb_type_values},
    {.key = "extra_limbs", .label = "Number of Extra Limbs", .section = &section::body_plan,
     .kind = value_kind::number, .read = [](auto& cr, auto&) { return extra_limbs(cr); },
     .decided_after = stage::body_plan, .values = extra_limb_words, .lowest = 0, .highest = 9},
    {.key = "extra_limb_st", .label = "Strength of Extra Limbs",
     .section = &section::body_plan, .read = [](auto& cr, auto&) { return text(display(limb_strengths, cr.ext_limb_st)); },
     .shows = [](auto& cr) { return cr.num_extra_limbs > 0; },
     .decided_after = stage::body_plan, .values = extra_limb_st_values},
    {.key = "extra_limb_dx", .label = "Dexterity of Extra Limbs",
     .section = &section::body_plan, .read = [](auto& cr, auto&) { return text(display(limb_dexterities, cr.ext_limb_dx)); },
     .shows = [](auto& cr) { return cr.num_extra_limbs > 0; },
     .decided_after = stage::body_plan, .values = extra_limb_dx_values},
    {.key = "extra_limb_sens", .label = "Sensitivity of Extra Limbs",
     .section = &section::body_plan, .read = [](auto& cr, auto&) { return text(display(limb_sensitivities, cr.ext_limb_sens)); },
     .shows = [](auto& cr) { return cr.num_extra_limbs > 0; },
     .decided_after = stage::body_plan, .values = extra_limb_sens_values},

    // Natural weapons: a species without any shows one line, unarmed_text, under the section's
    // heading (see the walk)
    {.key = "weapons", .label = "Natural Weapon ", .section = &section::weapons,
     .kind = value_kind::list, .read = [](auto& cr, auto& pool) { return weapons_or_unarmed(cr, pool); },
     .shows = when_held, .decided_after = stage::weapons, .values = weapons_values},
    {.key = "poisons", .label = "Natural Poison ", .section = &section::weapons,
     .kind = value_kind::list, .read = [](auto& cr, auto& pool) { return entries(cr.natural_poisons, natural_poisons, pool); },
     .shows = when_held, .decided_after = stage::weapons, .values = poisons_values},
    {.key = "poison_potency", .label = "Poison Potency", .section = &section::weapons,
     .kind = value_kind::number, .read = [](auto& cr, auto&) { return number(cr.poison_potency); },
     .shows = [](auto& cr) { return !is_empty(cr.natural_poisons); },
     .decided_after = stage::weapons, .joins = "poisons", .joined_by = " with Potency ",
     .lowest = 1, .highest = 6},
    {.key = "extraordinary_weapon", .label = "Extraordinary Natural Weapon",
     .section = &section::weapons, .read = [](auto& cr, auto&) { return text(display(extraordinary_weapons, cr.extrord_weapons)); },
     .shows = when_held, .decided_after = stage::weapons, .values = extraordinary_weapon_values},

    {.key = "integument", .label = "CREATURE'S INTEGUMENT TYPE",
     .section = &section::integument, .read = [](auto& cr, auto&) { return text(display(cr.integument)); },
     .decided_after = stage::integument, .values = integument_values},

    // Communication
    {.key = "voice_box", .label = "Voice Box Type", .section = &section::communication,
     .read = [](auto& cr, auto&) { return text(display(voice_boxes, cr.voice_box)); },
     .decided_after = stage::communication, .values = voice_box_values},
    {.key = "special_comms", .label = "Special Communications",
     .section = &section::communication,
     .read = [](auto& cr, auto&) { return text(display(special_comms_kinds, cr.special_comms)); },
     .shows = when_held,
     .decided_after = stage::communication, .values = special_comms_values},

    // Senses
    {.key = "vision", .label = "Vision", .section = &section::senses,
     .read = [](auto& cr, auto&) { return text(display(visions, cr.vision)); },
     .decided_after = stage::vision_hearing, .values = vision_levels, .ordered = true},
    {.key = "eyes", .label = "Number of Eyes", .section = &section::senses, .kind = value_kind::number,
     .read = [](auto& cr, auto&) { return number(cr.number_of_eyes); },
     .decided_after = stage::vision_hearing, .lowest = 1, .highest = 12},
    {.key = "eye_placement", .label = "Eye Placement", .section = &section::senses,
     .read = [](auto& cr, auto&) { return text(display(eye_placements, cr.eye_placement)); },
     .decided_after = stage::vision_hearing, .values = eye_placement_values},
    {.key = "special_vision", .label = "Special Vision Ability ", .section = &section::senses,
     .kind = value_kind::list, .read = [](auto& cr, auto& pool) { return entries(cr.special_vision, special_visions, pool); },
     .shows = when_held, .decided_after = stage::vision_hearing, .values = special_vision_values},
    {.key = "hearing", .label = "Hearing", .section = &section::senses,
     .read = [](auto& cr, auto&) { return text(display(hearings, cr.hearing)); },
     .decided_after = stage::vision_hearing, .values = hearing_levels, .ordered = true},
    {.key = "special_hearing", .label = "Special Hearing Ability ",
     .section = &section::senses, .kind = value_kind::list,
     .read = [](auto& cr, auto& pool) { return entries(cr.special_hearing, special_hearings, pool); },
     .shows = when_held, .decided_after = stage::vision_hearing, .values = special_hearing_values},
    {.key = "kinesthetic", .label = "Kinesthetic Sense", .section = &section::senses,
     .read = [](auto& cr, auto&) { return text(display(kinesthetic_senses, cr.kinesthetic)); },
     .decided_after = stage::kinesthetic_taste_smell, .values = kinesthetic_levels,
     .ordered = true},
    {.key = "special_kinesthetic", .label = "Special Kinesthetic Ability",
     .section = &section::senses, .read = [](auto& cr, auto&) { return text(display(special_kinesthetics, cr.special_kines)); },
     .shows = when_held, .decided_after = stage::kinesthetic_taste_smell, .values = special_kinesthetic_values},
    {.key = "taste", .label = "Sense of Taste", .section = &section::senses,
     .read = [](auto& cr, auto&) { return text(display(tastes, cr.taste)); },
     .decided_after = stage::kinesthetic_taste_smell, .values = taste_levels, .ordered = true},
    {.key = "smell", .label = "Sense of Smell", .section = &section::senses,
     .read = [](auto& cr, auto&) { return text(display(smells, cr.smell)); },
     .decided_after = stage::kinesthetic_taste_smell, .values = smell_levels, .ordered = true},

    {.key = "mental_ability", .label = "CREATURE'S SPECIAL MENTAL ABILITIES",
     .section = &section::mental_abilities,
     .read = [](auto& cr, auto&) { return text(display(mental_abilities, cr.special_ability)); },
     .shows = when_held,
     .decided_after = stage::mental_abilities, .values = mental_ability_values},

    // Personality
    trait_text("chauvinism_trait", "Chauvinism", chauvinism_trait_values, [](auto& cr, auto&) { return text(display(chauvinism_traits, cr.chauv_trait)); }),
    trait_score("chauvinism", "Chauvinism", "chauvinism_trait", ", Chauvinism ",
                [](auto& cr, auto&) { return number(cr.chauvinism); }, -3, 7),
    trait_text("concentration_trait", "Concentration", concentration_trait_values, [](auto& cr, auto&) { return text(display(concentration_traits, cr.conc_trait)); }),
    trait_score("concentration", "Concentration", "concentration_trait", ", Concentration ",
                [](auto& cr, auto&) { return number(cr.concentration); }, -3, 4),
    trait_text("curiosity_trait", "Curiosity", curiosity_trait_values, [](auto& cr, auto&) { return text(display(curiosity_traits, cr.curio_trait)); }),
    trait_score("curiosity", "Curiosity", "curiosity_trait", ", Curiosity ",
                [](auto& cr, auto&) { return number(cr.curiosity); }, -7, 4),
    trait_text("egotism_trait", "Egotism", egotism_trait_values, [](auto& cr, auto&) { return text(display(cr.ego_trait)); }),
    trait_score("egotism", "Egotism", "egotism_trait", ", Egotism ",
                [](auto& cr, auto&) { return number(cr.egotism); }, -8, 6),
    trait_text("empathy_trait", "Empathy", empathy_trait_values, [](auto& cr, auto&) { return text(display(empathy_traits, cr.emp_trait)); }),
    trait_score("empathy", "Empathy", "empathy_trait", ", Empathy ",
                [](auto& cr, auto&) { return number(cr.empathy); }, -6, 9),
    trait_text("gregariousness_trait", "Gregariousness", gregariousness_trait_values, [](auto& cr, auto&) { return text(display(gregariousness_traits, cr.gregar_trait)); }),
    trait_score("gregariousness", "Gregariousness", "gregariousness_trait", ", Gregariousness ",
                [](auto& cr, auto&) { return number(cr.gregariousness); }, -4, 9),
    trait_text("imagination_trait", "Imagination", imagination_trait_values, [](auto& cr, auto&) { return text(display(imagination_traits, cr.imag_trait)); }),
    trait_score("imagination", "Imagination", "imagination_trait", ", Imagination ",
                [](auto& cr, auto&) { return number(cr.imagination); }, -4, 5),
    trait_text("suspicion_trait", "Suspicion", suspicion_trait_values, [](auto& cr, auto&) { return text(display(suspicion_traits, cr.susp_trait)); }),
    trait_score("suspicion", "Suspicion", "suspicion_trait", ", Suspicion ",
                [](auto& cr, auto&) { return number(cr.suspicion); }, -4, 9),

    // Statistics: the attributes take their final spread with the attribute stage; very low
    // imagination lowers iq by one in the personality stage
    {.key = "st", .label = "St", .section = &section::statistics, .kind = value_kind::number,
     .read = [](auto& cr, auto&) { return number(cr.st); },
     .decided_after = stage::attributes, .lowest = 2, .highest = 18},
    {.key = "increased_strength", .label = "Increased Strength",
     .section = &section::statistics, .kind = value_kind::flag, .read = [](auto&, auto&) { return field_value{}; },
     .shows = [](auto& cr) { return cr.incr_strength; }, .decided_after = stage::size,
     .joins = "st", .joined_by = " with Increased Strength"},
    {.key = "dx", .label = "Dx", .section = &section::statistics, .kind = value_kind::number,
     .read = [](auto& cr, auto&) { return number(cr.dx); },
     .decided_after = stage::attributes, .lowest = 7, .highest = 15},
    {.key = "iq", .label = "Iq", .section = &section::statistics, .kind = value_kind::number,
     .read = [](auto& cr, auto&) { return number(cr.iq); },
     .decided_after = stage::personality, .lowest = 4, .highest = 7},
    {.key = "presentient", .label = "Presentient", .section = &section::statistics,
     .kind = value_kind::flag, .read = [](auto&, auto&) { return field_value{}; },
     .shows = [](auto& cr) { return cr.presentient; },
     .decided_after = stage::mental_abilities, .joins = "iq", .joined_by = ", and Presentient"},
    {.key = "ht", .label = "Ht", .section = &section::statistics, .kind = value_kind::number,
     .read = [](auto& cr, auto&) { return number(cr.ht); },
     .decided_after = stage::attributes, .lowest = 4, .highest = 20},

    // every stage may append to the other characteristics
    {.key = "other", .label = "", .section = &section::other, .kind = value_kind::list,
     .read = [](auto& cr, auto& pool) {
         // num_other counts the filled slots of other. Cast to size_t, it must lie between 0 and
         // the array's length for first() to be valid. With num_other 0 the list is empty, and
         // when_held then hides the whole section line.
         return entries(std::span(cr.other).first(static_cast<std::size_t>(cr.num_other)),
                        other_characteristics, pool);
     },
     .shows = when_held, .decided_after = stage::galactic_standing, .values = other_values},

    // Galactic standing
    {.key = "galactic_standing", .label = "Galactic Social Standing",
     .section = &section::galactic_standing,
     .read = [](auto& cr, auto&) { return text(display(standings, cr.social_standing)); },
     .decided_after = stage::galactic_standing, .values = galactic_standing_values},
    {.key = "special_cases", .label = "Galactic Special Case ",
     .section = &section::galactic_standing, .kind = value_kind::list,
     .read = [](auto& cr, auto& pool) { return entries(cr.special_cases, special_cases_shown, pool); },
     .shows = when_held, .decided_after = stage::galactic_standing, .values = special_cases_values},
    {.key = "wealth", .label = "Racial Wealth", .section = &section::galactic_standing,
     .read = [](auto& cr, auto&) { return text(display(wealths, cr.wealth)); },
     .decided_after = stage::galactic_standing, .values = wealth_values,
     // a wealth the special cases give is shown after the label again
     .label_repeated = [](auto& cr) { return cr.wealth != wealth_type::average; }},
};
// clang-format on

}  // namespace field_table

// Every field, in the order of the report.
// (A plain array: a std::array deduced from its rows keeps GCC from reading them when compiling
// the code that uses them, which makes each field's steps at least twice as long.)
inline constexpr std::span<const field_info, std::size(field_table::rows)> fields{
    field_table::rows};
// The number of rows, and also the value place_of returns for an unknown key. No valid field_id
// can equal it.
inline constexpr std::size_t field_count = fields.size();

// Maps a field_id straight to its row. The id is used as an index, so it must come from field_for,
// field_named or a cast of a place below field_count.
constexpr const field_info& info(field_id field) {
    // No bounds check: an id at or beyond field_count reads past the table.
    return fields[static_cast<std::size_t>(field)];
}

// Where the field with this key stands in the table; field_count when no field has the key.
constexpr std::size_t place_of(std::string_view key) {
    // Scans from the first row. The cost grows with the table, which is acceptable because lookups
    // by key happen at compile time or once per key named by a user.
    std::size_t at = 0;
    while (at < field_count && fields[at].key != key) ++at;
    // Returns the first matching row. With duplicate keys the later row would never be found,
    // which is why well_formed demands place_of(key) equal each row's own place. An empty or
    // unknown key runs off the end and yields field_count; for example place_of("name") is 0, and
    // place_of("colour") is field_count.
    return at;
}

// The field with this key, when compiling: a key that names no field does not compile.
consteval field_id field_for(std::string_view key) {
    // A throw inside a consteval function makes the call not a constant expression, so
    // field_for("colour") stops the build with this message while field_for("st") yields st's id.
    // The search runs twice, but only during compilation.
    if (place_of(key) == field_count) throw "no field has this key";
    // The place is known to be below field_count here, so the cast gives a valid id for info().
    return static_cast<field_id>(place_of(key));
}

// The field with this key, if there is one.
std::optional<field_id> field_named(std::string_view key);

// What the field holds for a species (or for one whose stages have run as far as the field
// needs), and whether the report shows it. List entries are placed in `pool`.
inline field_value value_of(const creature_data_type& creature, field_id field, item_pool& pool) {
    // The row is fetched once and used for both the read and the visibility test, so the value and
    // its presence always come from the same field.
    const field_info& about = info(field);
    // The read runs before presence is decided because when_held judges the value just read. List
    // readers append entries to pool and advance its used count, so one pool can serve several
    // fields in turn.
    field_value value = about.read(creature, pool);
    // Checks that a list reader has not claimed more pool slots than exist. Like any assert, it
    // vanishes when NDEBUG is defined.
    assert(pool.used <= pool.items.size());
    // When shows is when_held, presence follows from the value itself through holds_something;
    // otherwise shows is called as a predicate on the creature. For example, secondary_diet is
    // present only for a mixed feeding method, whatever its value. Flag rows such as presentient
    // read an empty field_value and rely entirely on their predicate, while list rows like weapons
    // disappear when they hold no entries.
    value.present = about.shows == when_held ? holds_something(value) : about.shows(creature);
    return value;
}
