/*
 * Holds the display texts for how a species breeds: its young and their care, lifespan, sexes,
 * delivery, castes and special features. Each enum indexes a parallel array of texts in
 * declaration order. The static_assert after each array ties its size to the enum's last
 * enumerator, so a new value needs its text at the same position. The many-sexes and caste texts
 * vary with a count, so they are built at compile time into joined tables in a fixed order. The
 * display overloads turn a sexes_type, castes_type or special_feature into the matching entry and
 * send placeholder cases to those tables.
 */
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/values/display.hpp"
#include "core/values/joined_texts.hpp"

// How a species has and raises its young.

enum class offspring_type : std::uint8_t {
    hordes_very_little,
    many_low,
    several_moderate,
    few_much,
    very_few_very_much
};
inline constexpr std::array<std::string_view, 5> offsprings{
    "Hordes/Very Little", "Many/Low", "Several/Moderate", "Few/Much", "Very Few/Very Much"};
static_assert(offsprings.size() ==
              static_cast<std::size_t>(offspring_type::very_few_very_much) + 1);

enum class lifespan_type : std::uint8_t {
    short_two_levels,
    short_one_level,
    normal,
    extended_one_level,
    extended_two_levels,
    // The sentinel for an unset lifespan, shown as empty text; it must stay last because the
    // static_assert counts from it.
    none
};
inline constexpr std::array<std::string_view, 6> lifespans{
    "Short Lifespan (Two Levels)",   "Short Lifespan (One Level)",     "Normal Lifespan",
    "Extended Lifespan (One Level)", "Extended Lifespan (Two Levels)", ""};
static_assert(lifespans.size() == static_cast<std::size_t>(lifespan_type::none) + 1);

// The number of sexes; many sexes are shown with their number (sexes_type).
enum class sexes_kind : std::uint8_t {
    two_changing,
    two,
    hermaphroditic_mating,
    hermaphroditic_self_contained,
    three,
    // Its text in sexes_kinds is empty; display(sexes_type) reads many_sexes_texts by count
    // instead.
    many,
    none
};
inline constexpr std::array<std::string_view, 7> sexes_kinds{
    "Two sexes; gender changes with season or age",
    "Two sexes",
    "Hermaphroditic; one sex performs both roles; mating required",
    "Hermaphroditic; self-contained",
    "Three sexes",
    "",  // many: many_sexes_texts
    ""};
static_assert(sexes_kinds.size() == static_cast<std::size_t>(sexes_kind::none) + 1);

inline constexpr int fewest_many_sexes = 4;
inline constexpr int most_many_sexes = 9;

// The defaulted == compares both fields, so two many-sexes values with different counts are
// unequal.
struct sexes_type {
    sexes_kind kind = sexes_kind::none;
    int count = 0;  // of many sexes, fewest_many_sexes to most_many_sexes

    friend bool operator==(const sexes_type&, const sexes_type&) = default;
};

// One entry per count from fewest_many_sexes to most_many_sexes, six in all (9 - 4 + 1); the
// lambda's index i is the offset from 4, so entry 0 is built from digit_text(4) and entry 5 from
// digit_text(9).
inline constexpr auto many_sexes_table =
    join_texts<most_many_sexes - fewest_many_sexes + 1, 96>([](std::size_t i) {
        return std::array<std::string_view, 2>{
            digit_text(fewest_many_sexes + i),
            " sexes; sex education a college-level course; may be an artificial arrangement"};
    });
inline constexpr auto many_sexes_texts = texts_of(many_sexes_table);

constexpr std::string_view display(sexes_type sexes) {
    if (sexes.kind != sexes_kind::many) return display(sexes_kinds, sexes.kind);
    // The index is count minus fewest_many_sexes, so a count of 6 reads entry 2. A count below 4
    // wraps to a huge size_t and one above 9 runs past the end; either way at() throws
    // std::out_of_range.
    return many_sexes_texts.at(static_cast<std::size_t>(sexes.count - fewest_many_sexes));
}

enum class delivery_type : std::uint8_t {
    live_birth_weak,
    live_birth_pouch,
    live_birth_developed,
    inconvenient,
    oviparous,
    buds,
    fissions,
    weird,
    none
};
inline constexpr std::array<std::string_view, 9> deliveries{
    "Live birth; born very weak and defenceless",
    "Live birth; kept in pouch for part of childhood",
    "Live birth; born fairly well-developed",
    "Inconvenient (-5 Compulsion or Dependancy)",
    "Oviparous (lays eggs)",
    "Buds; small creatures grow from parent",
    "Fissions; creature splits into two or more young",
    "Weird or Disgusting (-10 point Compulsive Behaviour or Odious Personal Habit)",
    ""};
static_assert(deliveries.size() == static_cast<std::size_t>(delivery_type::none) + 1);

// The castes of a species with them: how many, and whether one caste alone breeds, its queens
// then mindless or highly individualistic.
enum class queens_type : std::uint8_t { none, mindless, individualistic };

inline constexpr int fewest_castes = 2;
inline constexpr int most_castes = 7;

struct castes_type {
    int count = 0;  // fewest_castes to most_castes; 0 for a species without castes
    queens_type queens = queens_type::none;

    friend bool operator==(const castes_type&, const castes_type&) = default;
};

inline constexpr std::array<std::string_view, 3> queens_words{
    "", "'Queens' are mindless",
    "'Queens' are highly individualistic; the 'Queen' has Egotism +2 while all others have "
    "Egotism -1"};

// Every number of castes without queens, then with mindless queens, then with individualistic.
inline constexpr std::size_t castes_per_queens = most_castes - fewest_castes + 1;
// Laid out in three blocks of castes_per_queens (7 - 2 + 1 = 6) entries, one block per queens_type
// in enum order, 18 in all. For entry i, i / 6 picks the queens and i % 6 + 2 the count, so i = 7
// gives mindless queens (1) and 3 castes. Only blocks with queens add the clause on a single
// reproducing caste; queens_words[0] is empty.
inline constexpr auto castes_table =
    join_texts<castes_per_queens * queens_words.size(), 200>([](std::size_t i) {
        const std::size_t queens = i / castes_per_queens;
        return std::array<std::string_view, 5>{
            "Species has ", digit_text(fewest_castes + i % castes_per_queens),
            " genetically determined castes", queens == 0 ? "" : "; only one caste can reproduce; ",
            queens_words[queens]};
    });
inline constexpr auto castes_texts = texts_of(castes_table);

constexpr std::string_view display(castes_type castes) {
    // The inverse of the table's layout: queens times 6 plus count minus 2, so 3 castes with
    // mindless queens reads entry 1 * 6 + 1 = 7. A count of 0, meaning no castes, wraps below zero
    // and makes at() throw, so only a species with castes should reach this.
    const auto queens = static_cast<std::size_t>(castes.queens);
    return castes_texts.at(queens * castes_per_queens +
                           static_cast<std::size_t>(castes.count - fewest_castes));
}

// A reproductive special feature; a species has up to two.
enum class special_feature : std::uint8_t {
    sex_important,
    dominant_reproduce,
    dominant_reproduce_subdominants_sterile,
    one_fertile_female,
    dimorphism,
    castes,  // shown as the species' castes_type
    mindless_phase,
    really_weird,
    dimorphism_one_sex_sentient,  // two rolls of dimorphism
    none
};

inline constexpr std::string_view dimorphism_text =
    "High sexual dimorphism; males and females are physically very different";
// A one-entry table whose only job is to let the sentient-dimorphism text begin with
// dimorphism_text itself, keeping both wordings in step.
inline constexpr auto sentient_dimorphism_table = join_texts<1, 100>([](std::size_t) {
    return std::array<std::string_view, 2>{dimorphism_text, "; only one sex is sentient"};
});

inline constexpr std::array<std::string_view, 10> special_features{
    "Sex plays an important part in species social system",
    "Only dominant members of society reproduce",
    "Only dominant members of society reproduce, and subdominants are sterile/neuters with Egotism "
    "- 1",
    "Only one female per social group is fertile",
    dimorphism_text,
    "",  // castes: castes_texts
    "Offspring have a lengthy 'mindless' or 'animal' phase during development",
    "Something REALLY weird, inconvenient and possibly disgusting; may lay eggs in host creatures; "
    "mating may be fatal",
    texts_of(sentient_dimorphism_table)[0],
    ""};
static_assert(special_features.size() == static_cast<std::size_t>(special_feature::none) + 1);

// The castes feature has only an empty placeholder in special_features, so its text comes from the
// species' castes_type; every other feature reads its fixed text.
constexpr std::string_view display(special_feature special, castes_type castes) {
    if (special == special_feature::castes) return display(castes);
    return display(special_features, special);
}
