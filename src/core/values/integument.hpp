#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/values/display.hpp"
#include "core/values/joined_texts.hpp"

// What covers a species: a covering of the environment's column or of the special table, or one
// of the other coverings with chameleon properties, or two of them combined.

enum class integument_type : std::uint8_t {
    very_thin_fur,
    skin,
    scales,
    fur,
    feathers,
    heavy_scales,
    thick_fur,
    thick_hide,
    thick_sleek_fur,
    mucus_over_skin,
    feathers_for_habitat,
    spiny_fur_or_quills,
    hard_carapace,
    armour_plates,
    soft_carapace,
    barky_covering,
    coat_of_slime,
    none  // no column fits the species' home
};
inline constexpr std::array<std::string_view, 18> integuments{
    "Very Thin Fur",
    "Skin",
    "Scales",
    "Fur",
    "Feathers",
    "Heavy Scales",
    "Thick Fur",
    "Thick Hide",
    "Thick, Sleek Fur",
    "Mucus Over Skin",
    "Feathers Appropriate for Habitat",
    "Spiny Fur or Quills",
    "Hard Carapace (insect chitin or crustacean shell)",
    "Armour Plates (bone, very heavy chitin and so on",
    "Soft Carapace (insect chitin or crustacean shell)",
    "Cork or 'Barky' covering",
    "Coat of Slime",
    ""};
static_assert(integuments.size() == static_cast<std::size_t>(integument_type::none) + 1);

// The coverings a species may have with chameleon properties, or two of in combination, in the
// order of the roll that picks one.
inline constexpr std::array<integument_type, 7> other_coverings{
    integument_type::fur,         integument_type::feathers,  integument_type::skin,
    integument_type::scales,      integument_type::thick_fur, integument_type::thick_hide,
    integument_type::heavy_scales};

// A covering's place among the other coverings; past their end for any other covering, which
// then has no text with chameleon properties or in a pair (display() throws std::out_of_range).
inline constexpr auto other_covering_places = [] {
    std::array<std::size_t, integuments.size()> places;
    places.fill(other_coverings.size() * other_coverings.size());
    for (std::size_t place = 0; place < other_coverings.size(); ++place) {
        places[static_cast<std::size_t>(other_coverings[place])] = place;
    }
    return places;
}();
constexpr std::size_t other_covering_place(integument_type covering) {
    return other_covering_places.at(static_cast<std::size_t>(covering));
}

inline constexpr auto chameleon_table = join_texts<other_coverings.size(), 48>([](std::size_t i) {
    return std::array<std::string_view, 2>{display(integuments, other_coverings[i]),
                                           " with Chameleon Properties"};
});
inline constexpr auto chameleon_texts = texts_of(chameleon_table);

// Every pair of other coverings, the first covering's pairs first.
inline constexpr auto combined_table =
    join_texts<other_coverings.size() * other_coverings.size(), 48>([](std::size_t i) {
        return std::array<std::string_view, 4>{
            "Combined ", display(integuments, other_coverings[i / other_coverings.size()]), " and ",
            display(integuments, other_coverings[i % other_coverings.size()])};
    });
inline constexpr auto combined_texts = texts_of(combined_table);

// A species' covering: one, or one with chameleon properties, or two combined.
struct covering_type {
    integument_type first = integument_type::none;
    integument_type second = integument_type::none;  // of a combined covering
    bool chameleon = false;

    friend bool operator==(const covering_type&, const covering_type&) = default;
};

constexpr std::string_view display(covering_type covering) {
    if (covering.chameleon) return chameleon_texts.at(other_covering_place(covering.first));
    if (covering.second == integument_type::none) return display(integuments, covering.first);
    return combined_texts.at(other_covering_place(covering.first) * other_coverings.size() +
                             other_covering_place(covering.second));
}
