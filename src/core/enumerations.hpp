/*
 * Declares each categorical creature field as a one-byte enum class and puts its report words
 * right after it. Each table with words is followed by a static_assert that its length equals the
 * last literal's value plus one. A literal added without a word, or a word without a literal,
 * therefore stops the build. display turns a value into its word by using the literal's number as
 * the index. kinesthetic_type has no table here.
 */
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

// The categorical fields of a creature, each followed by its display-name table: the words the
// report prints for each value, in literal order. A literal's position (first = 0) indexes its
// table, so the order of the literals is part of the data.

enum class environment_type : std::uint8_t {
    desert,
    tundra_steppe,
    grassland,
    forest,
    seashore,
    // Its word in environments is empty; the kinds of unusual place have their own enum and table
    // below.
    unusual,
    none
};
inline constexpr std::array<std::string_view, 7> environments{
    "Desert", "Tundra or Steppe", "Grassland or other Open Country", "Forest", "Seashore", "", ""};
// Only the count is checked: two words swapped in the table still compile and print each other's
// values.
static_assert(environments.size() == static_cast<std::size_t>(environment_type::none) + 1);

// Values 0 to 5 index unusual_environments; none is 6, the table's empty last entry.
enum class unusual_env_type : std::uint8_t {
    ice_desert,
    mountains_cliff,
    burrower,
    swamp_bog,
    aquatic,
    exotic,
    none
};
inline constexpr std::array<std::string_view, 7> unusual_environments{
    "Ice Desert",    "Mountains or Cliffside", "Burrower", "Swamp or Bog",
    "Fully Aquatic", "Exotic Environment",     ""};
static_assert(unusual_environments.size() == static_cast<std::size_t>(unusual_env_type::none) + 1);

enum class diet_type : std::uint8_t { carnivore, omnivore, herbivore, ergivore };
inline constexpr std::array<std::string_view, 4> diets{"Carnivore", "Omnivore", "Herbivore",
                                                       "Ergivore"};
static_assert(diets.size() == static_cast<std::size_t>(diet_type::ergivore) + 1);

// Grouped by diet, so each diet's methods form a contiguous range of values, from stalker to
// trapper for carnivores through pure to tapper for ergivores.
enum class feeding_type : std::uint8_t {
    // carnivore methods
    stalker,
    chaser,
    scavenger,
    pouncer,
    herder,
    trapper,
    // omnivore methods
    gatherer_hunter,
    opportunist_browser,
    hunter_browser,
    // herbivore methods
    grazer,
    browser,
    saprophytic,
    gatherer,
    // ergivore (energy-feeding) methods
    pure,
    mixed,
    rooted,
    tapper
};
inline constexpr std::array<std::string_view, 17> feeding_methods{
    "Stalker",        "Chaser",  "Scavenger",       "Pouncer",
    "Herder",         "Trapper", "Gatherer/Hunter", "Opportunist Browser",
    "Hunter/Browser", "Grazer",  "Browser",         "Saprophytic",
    "Gatherer",       "Pure",    "Mixed",           "Rooted",
    "Tapper"};
static_assert(feeding_methods.size() == static_cast<std::size_t>(feeding_type::tapper) + 1);

enum class metabolism_type : std::uint8_t { cold_blooded, warm_blooded, hyperactive };
inline constexpr std::array<std::string_view, 3> metabolisms{"Cold-Blooded", "Warm-Blooded",
                                                             "Hyperactive"};
static_assert(metabolisms.size() == static_cast<std::size_t>(metabolism_type::hyperactive) + 1);

enum class society_type : std::uint8_t {
    solitary,
    pair_bonding,
    family_group,
    pack_troop,
    herd,
    hive
};
inline constexpr std::array<std::string_view, 6> societies{
    "Solitary", "Pair-Bonding", "Family Group", "Pack or Troop", "Herd", "Hive"};
static_assert(societies.size() == static_cast<std::size_t>(society_type::hive) + 1);

enum class size_type : std::uint8_t { tiny, small, short_, average, tall, big, huge, giant };
inline constexpr std::array<std::string_view, 8> sizes{"Tiny", "Small", "Short", "Average",
                                                       "Tall", "Big",   "Huge",  "Giant"};
static_assert(sizes.size() == static_cast<std::size_t>(size_type::giant) + 1);

enum class bulk_type : std::uint8_t { slight, light, average, heavy, bulky };
inline constexpr std::array<std::string_view, 5> bulks{"Slight", "Light", "Average", "Heavy",
                                                       "Bulky"};
static_assert(bulks.size() == static_cast<std::size_t>(bulk_type::bulky) + 1);

// Ordered from the lowest place in the food chain to the highest, with the two top places last.
enum class chain_posn_type : std::uint8_t { low, middle, near_top, top_shared, top_solitary };
inline constexpr std::array<std::string_view, 5> chain_positions{"Low", "Middle", "Near Top",
                                                                 "Top, Shared", "Top, Solitary"};
static_assert(chain_positions.size() ==
              static_cast<std::size_t>(chain_posn_type::top_solitary) + 1);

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

enum class symmetry_type : std::uint8_t { bilateral, radial };
inline constexpr std::array<std::string_view, 2> symmetries{"Bilateral", "Radial"};
static_assert(symmetries.size() == static_cast<std::size_t>(symmetry_type::radial) + 1);

// invertebrate is last and is the literal the static_assert measures, so a new posture inserted
// before it needs its word at the same position in postures.
enum class posture_type : std::uint8_t {
    horizontal,
    centauroid,
    semi_upright,
    upright,
    invertebrate
};
inline constexpr std::array<std::string_view, 5> postures{
    "Horizontal", "Centauroid", "Semi-Upright", "Upright", "Invertebrate"};
static_assert(postures.size() == static_cast<std::size_t>(posture_type::invertebrate) + 1);

// Five grades from none to excellent, with values 0 to 4 in order; no display table or size check
// follows it here.
enum class kinesthetic_type : std::uint8_t { none, poor, average, good, excellent };

// display(diets, creature.diet) is the report text of a value.
template <std::size_t N, typename Enum>
constexpr std::string_view display(const std::array<std::string_view, N>& table, Enum value) {
    // The enum's underlying number is the index, so desert gives environments[0], "Desert", and
    // none gives environments[6], an empty word.
    return table.at(static_cast<std::size_t>(value));
}
