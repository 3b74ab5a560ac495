/*
 * Names the traits each personality score can give, as enumerations with display tables. Each runs
 * from the highest score's trait down to the lowest's, with none, shown as "", for a middling
 * score. Each table is indexed by enumerator position, so a trait and its text must move together.
 * Egotism alone goes through a struct, egotism_type, whose display picks a plain trait text or a
 * precomposed text naming both the queens' trait and the others'.
 */
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/values/display.hpp"
#include "core/values/joined_texts.hpp"

// The personality traits, one for each of the eight scores, from the highest score's trait to
// the lowest's; a middling score has no trait (`none`). A trait that a check joins to another
// (sensitive and charitable) is a value of its own.

enum class chauvinism_trait : std::uint8_t {
    xenophobia,
    chauvinistic,
    racial_intolerance,
    chauvinistic_quirk,
    // none sits in the middle, not last, so before_none cannot take these tables. The traits
    // before it belong to high scores and those after it to low ones, here four and four.
    none,
    broad_minded_quirk,
    xenophilia,
    strong_xenophilia,
    undiscriminating_quirk
};
inline constexpr std::array<std::string_view, 9> chauvinism_traits{
    "Xenophobia",           "Chauvinistic", "Racial Intolerance", "Chauvinistic (Quirk)",    "",
    "Broad-Minded (Quirk)", "Xenophilia",   "Strong Xenophilia",  "Undiscriminating (Quirk)"};
// With none inside the enumeration, the assert ties the table's size to its last enumerator. It
// catches a missing or extra text, but not two texts swapped.
static_assert(chauvinism_traits.size() ==
              static_cast<std::size_t>(chauvinism_trait::undiscriminating_quirk) + 1);

enum class concentration_trait : std::uint8_t {
    single_minded_high_pain_threshold,
    single_minded_mathematical_ability,
    single_minded_musical_ability,
    single_minded_language_talent,
    single_minded,
    attentive_quirk,
    none,
    distractible_quirk,
    short_attention_span,
    absent_minded
};
inline constexpr std::array<std::string_view, 10> concentration_traits{
    "Single-Minded and has High Pain Threshold",
    "Single-Minded and has Mathematical Ability",
    "Single-Minded and has Musical Ability",
    "Single-Minded and has Language Talent",
    "Single-Minded",
    "Attentive (Quirk)",
    "",
    "Distractible (Quirk)",
    "Short Attention Span",
    "Absent-Minded"};
// Five of the six traits above none are single-minded, four of them with a second advantage.
static_assert(concentration_traits.size() ==
              static_cast<std::size_t>(concentration_trait::absent_minded) + 1);

enum class curiosity_trait : std::uint8_t {
    very_curious,
    very_curious_hard_to_resist,
    curious,
    curious_hard_to_resist,
    nosy_quirk,
    none,
    staid_quirk,
    obdurate,
    incurious
};
inline constexpr std::array<std::string_view, 9> curiosity_traits{
    "Very Curious",  "Very Curious; roll at -2 to resist",
    "Curious",       "Curious; roll at -2 to resist",
    "Nosy (Quirk)",  "",
    "Staid (Quirk)", "Obdurate",
    "Incurious"};
static_assert(curiosity_traits.size() == static_cast<std::size_t>(curiosity_trait::incurious) + 1);

enum class egotism_trait : std::uint8_t {
    self_centred,
    selfish,
    proud_quirk,
    none,
    humble_quirk,
    hive_mentality,
    selfless
};
inline constexpr std::array<std::string_view, 7> egotism_traits{
    "Self-Centred", "Selfish", "Proud (Quirk)", "", "Humble (Quirk)", "Hive Mentality", "Selfless"};
static_assert(egotism_traits.size() == static_cast<std::size_t>(egotism_trait::selfless) + 1);

// The egotism a species shows: its trait, or with individualistic queens the queens' trait and
// the other castes'.
struct egotism_type {
    egotism_trait trait = egotism_trait::none;   // the species', or its queens'
    egotism_trait others = egotism_trait::none;  // with individualistic queens, the others'
    // While false, display shows trait alone and ignores others.
    bool queens_differ = false;                  // individualistic queens: both are shown

    // The defaulted comparison checks all three fields, so two values that show the same text can
    // differ in others and compare unequal.
    friend bool operator==(const egotism_type&, const egotism_type&) = default;
};

// Every pair of a queens' trait and the others', the queens' trait first.
inline constexpr auto queens_egotism_table =
    join_texts<egotism_traits.size() * egotism_traits.size(), 64>([](std::size_t i) {
        // Text i pairs the queens' trait i / 7 with the others' trait i % 7, 49 texts in all; for
        // i = 12 that is Selfish and Hive Mentality. join_texts stops compilation if any text
        // exceeds 64 characters.
        return std::array<std::string_view, 4>{
            "Queens are ", egotism_traits[i / egotism_traits.size()], "; others are ",
            egotism_traits[i % egotism_traits.size()]};
    });
// Each text is a view into queens_egotism_table, a static constant that outlives every view.
inline constexpr auto queens_egotism_texts = texts_of(queens_egotism_table);

constexpr std::string_view display(egotism_type egotism) {
    const auto trait = static_cast<std::size_t>(egotism.trait);
    if (!egotism.queens_differ) return egotism_traits.at(trait);
    // trait * 7 + others undoes the split above: selfish (1) and hive_mentality (5) give 12.
    return queens_egotism_texts.at(trait * egotism_traits.size() +
                                   static_cast<std::size_t>(egotism.others));
}

enum class empathy_trait : std::uint8_t {
    empathy_advantage,
    // A trait joined with charitable or bloodlust is its own enumerator, placed next to its single
    // trait, with its own text.
    empathy_advantage_charitable,
    sensitive,
    sensitive_charitable,
    responsive_quirk,
    none,
    oblivious_quirk,
    callous,
    callous_bloodlust,
    solipsist,
    solipsist_bloodlust
};
inline constexpr std::array<std::string_view, 11> empathy_traits{
    "Empathy (Advantage)",
    "Empathy (Advantage) and Charitable",
    "Sensitive",
    "Sensitive and Charitable",
    "Responsive (Quirk)",
    "",
    "Oblivious (Quirk)",
    "Callous",
    "Callous and has Bloodlust",
    "Solipsist",
    "Solipsist and has Bloodlust"};
static_assert(empathy_traits.size() ==
              static_cast<std::size_t>(empathy_trait::solipsist_bloodlust) + 1);

enum class gregariousness_trait : std::uint8_t {
    gregarious,
    chummy,
    congenial_quirk,
    // Gregariousness has the same shape as egotism: none at position 3, with three traits on each
    // side.
    none,
    uncongenial_quirk,
    loner,
    reclusive
};
inline constexpr std::array<std::string_view, 7> gregariousness_traits{
    "Gregarious", "Chummy", "Congenial (Quirk)", "", "Uncongenial (Quirk)", "Loner", "Reclusive"};
static_assert(gregariousness_traits.size() ==
              static_cast<std::size_t>(gregariousness_trait::reclusive) + 1);

enum class imagination_trait : std::uint8_t {
    versatile,
    versatile_odious_habit,
    imaginative_quirk,
    imaginative_odious_habit,
    versatile_dreamer,
    imaginative_dreamer,
    none,
    dull_quirk,
    hidebound
};
// The fourth text is two adjacent literals that the compiler joins into one, so the table still
// holds nine entries.
inline constexpr std::array<std::string_view, 9> imagination_traits{
    "Versatile",
    "Versatile and Odious Racial Habit (Won't shut up about their great ideas) -5 points",
    "Imaginative (Quirk)",
    "Imaginative (Quirk) and Odious Racial Habit (Won't shut up about their great ideas) -5 "
    "points",
    "Versatile and Dreamer (Quirk)",
    "Imaginative (Quirk) and Dreamer (Quirk)",
    "",
    "Dull (Quirk)",
    "Hidebound"};
static_assert(imagination_traits.size() ==
              static_cast<std::size_t>(imagination_trait::hidebound) + 1);

enum class suspicion_trait : std::uint8_t {
    edgy_cowardice,
    edgy_paranoid,
    careful_quirk,
    edgy,
    none,
    cool,
    collected,
    collected_overconfident,
    imperturbable,
    imperturbable_overconfident
};
inline constexpr std::array<std::string_view, 10> suspicion_traits{
    "Edgy and Cowardice",
    "Edgy and Paranoid",
    "Careful (Quirk)",
    "Edgy",
    "",
    "Cool",
    "Collected",
    "Collected and Overconfident",
    "Imperturbable",
    "Imperturbable and Overconfident"};
static_assert(suspicion_traits.size() ==
              static_cast<std::size_t>(suspicion_trait::imperturbable_overconfident) + 1);
