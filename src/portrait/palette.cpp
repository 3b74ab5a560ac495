#include "portrait/palette.hpp"

#include <array>
#include <span>

#include "portrait/pick.hpp"

namespace {

constexpr colour hex(std::uint32_t rgb) {
    return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
            static_cast<std::uint8_t>(rgb)};
}

struct habitat_colours {
    colour sky_top;
    colour sky_low;
    colour ground;
    colour distance;
    colour detail;
    colour pull;                       // the colour the habitat draws its species' coats towards
    std::array<colour, 3> camouflage;  // coats that melt into the habitat
};

// Muted backdrops, so that the species stands out against them.
constexpr std::array<habitat_colours, 11> habitats{{
    // desert
    {hex(0x9ec4d8),
     hex(0xf1e6c8),
     hex(0xe2c992),
     hex(0xd4b07a),
     hex(0xb99766),
     hex(0xd9a45a),
     {hex(0xc08a52), hex(0xa9774a), hex(0xcfa46c)}},
    // tundra
    {hex(0xaebdca),
     hex(0xe2e6e2),
     hex(0xb6b28f),
     hex(0x939a8b),
     hex(0x7f8468),
     hex(0xc9c4b4),
     {hex(0x85786a), hex(0x9d907d), hex(0x6c665e)}},
    // grassland
    {hex(0xa6c9df),
     hex(0xeaf0dc),
     hex(0xbcc47c),
     hex(0x98a866),
     hex(0x7f8f4c),
     hex(0xb89a4c),
     {hex(0xb08650), hex(0x97784c), hex(0xc29a5e)}},
    // forest
    {hex(0xa9c6b2),
     hex(0xe2ead2),
     hex(0x75904e),
     hex(0x56733f),
     hex(0x46602f),
     hex(0x4e7a3a),
     {hex(0x7b5b3c), hex(0x66703c), hex(0x8d6a47)}},
    // seashore
    {hex(0xa6cfe4),
     hex(0xeef3ea),
     hex(0xe4d4a6),
     hex(0x77abc2),
     hex(0xc2b083),
     hex(0x5a8fa8),
     {hex(0x8a8c92), hex(0x9c8064), hex(0x6c8789)}},
    // ice
    {hex(0xb6d0e4),
     hex(0xeef4f7),
     hex(0xeef2f5),
     hex(0xc6d5e2),
     hex(0xa9bccb),
     hex(0xf4f1ea),
     {hex(0xd2cbbd), hex(0x97a4b0), hex(0xb4aa9c)}},
    // mountains
    {hex(0x9db7ce),
     hex(0xe4e8ea),
     hex(0x9f998e),
     hex(0x7f8792),
     hex(0x78716a),
     hex(0x8a8f9a),
     {hex(0x7a7064), hex(0x8c7d6c), hex(0xa08b72)}},
    // burrows
    {hex(0xaec6d6),
     hex(0xede5d3),
     hex(0x8d6d4c),
     hex(0xa68a66),
     hex(0x6c5239),
     hex(0x9a6a44),
     {hex(0xb09680), hex(0x7a6656), hex(0x9c7f66)}},
    // swamp
    {hex(0xa5b6a0),
     hex(0xdde2c8),
     hex(0x62703f),
     hex(0x6e8060),
     hex(0x4c5a30),
     hex(0x6a7a2e),
     {hex(0x6b7844), hex(0x87864f), hex(0x58684c)}},
    // ocean
    {hex(0x5f9ebd),
     hex(0x24536f),
     hex(0xc2b384),
     hex(0x3d7592),
     hex(0x5d8c6a),
     hex(0x2f7aa8),
     {hex(0x7da4ae), hex(0xc27a5c), hex(0x8b9cae)}},
    // exotic
    {hex(0xb6a4d6),
     hex(0xf1dbe6),
     hex(0x8e719b),
     hex(0x6e5b8c),
     hex(0x5fa39a),
     hex(0xc24a9a),
     {hex(0x5ea39a), hex(0xc46e98), hex(0x8e79c6)}},
}};

// The colours each kind of covering comes in: the earthy ones of Earth's animals, and as many
// that no animal of Earth wears.
constexpr std::array fur_coats{hex(0xc8923c), hex(0xa4502c), hex(0x4a4744), hex(0xe2d3b0),
                               hex(0x5f7396), hex(0x7a4a2c), hex(0xd9b25a), hex(0x5e7a3a),
                               hex(0x6a4a8a), hex(0x3a7a7a), hex(0x8a2a2a), hex(0xb9b6b0)};
constexpr std::array feather_coats{hex(0x2f5fa8), hex(0xb8322e), hex(0x2f8a4e), hex(0xd9a526),
                                   hex(0x2a8a8a), hex(0x6d4a9e), hex(0xe8e4da), hex(0xb0623c),
                                   hex(0xc8487a), hex(0x7ab83a)};
constexpr std::array scale_coats{hex(0x4f8a4a), hex(0x7a8a3a), hex(0x2e8f90), hex(0xa5332f),
                                 hex(0xc4932f), hex(0x3c4f8f), hex(0xc8b080), hex(0x3f4a3a),
                                 hex(0x2f9a5a), hex(0xb8643a), hex(0x6a4a9a)};
constexpr std::array skin_coats{hex(0xc98a86), hex(0x6a86a8), hex(0x6aa88e), hex(0x9a7fb8),
                                hex(0xc7a060), hex(0x8a5e46), hex(0x8c8f96), hex(0xd8765a),
                                hex(0x3a9a9a), hex(0x8a4a9a), hex(0x5a7ab8)};
constexpr std::array hide_coats{hex(0x7e7770), hex(0x5d6670), hex(0xa06a4a), hex(0xa89470),
                                hex(0x6f8796), hex(0x6e3a34), hex(0x6e7a62), hex(0x4a6a5a),
                                hex(0x8a5a7a), hex(0x3f5a7a)};
constexpr std::array shell_coats{hex(0xa63a2a), hex(0x2f6e4a), hex(0x3f5f86),
                                 hex(0xc0862a), hex(0x35303a), hex(0xd8cbb0),
                                 hex(0x5a3a6e), hex(0xc8642a), hex(0x2a8a9a)};
constexpr std::array slime_coats{hex(0x8ab83a), hex(0xd6c03a), hex(0x4aa8a0),
                                 hex(0xd07a9a), hex(0x8a5ab0), hex(0x4a8a4a)};
constexpr std::array bark_coats{hex(0x6e5236), hex(0x7a8a5a), hex(0x7c766c), hex(0x8a4a32)};

std::span<const colour> coats_of(covering kind) {
    switch (kind) {
        case covering::fur:
        case covering::thick_fur:
        case covering::thin_fur:
        case covering::sleek_fur:
        case covering::quills:
            return fur_coats;
        case covering::feathers:
            return feather_coats;
        case covering::scales:
        case covering::heavy_scales:
            return scale_coats;
        case covering::hide:
            return hide_coats;
        case covering::hard_carapace:
        case covering::soft_carapace:
        case covering::armour:
            return shell_coats;
        case covering::mucus:
        case covering::slime:
            return slime_coats;
        case covering::bark:
            return bark_coats;
        case covering::skin:
        case covering::bare:
            break;
    }
    return skin_coats;
}

// The markings each kind of covering may bear, a plain coat among them as often as it is worn.
constexpr std::array fur_markings{markings::none,       markings::none,       markings::stripes,
                                  markings::spots,      markings::pale_belly, markings::pale_belly,
                                  markings::dark_saddle};
constexpr std::array feather_markings{markings::none,       markings::bands,
                                      markings::spots,      markings::pale_belly,
                                      markings::pale_belly, markings::dark_saddle};
constexpr std::array scale_markings{markings::none,  markings::bands,      markings::stripes,
                                    markings::spots, markings::pale_belly, markings::dark_saddle};
constexpr std::array skin_markings{markings::none,  markings::none,    markings::spots,
                                   markings::spots, markings::stripes, markings::pale_belly};
constexpr std::array hide_markings{markings::none, markings::none, markings::pale_belly,
                                   markings::spots, markings::dark_saddle};
constexpr std::array shell_markings{markings::none, markings::bands, markings::bands,
                                    markings::spots, markings::dark_saddle};
constexpr std::array plain_markings{markings::none, markings::none, markings::spots};

std::span<const markings> markings_of(covering kind) {
    switch (kind) {
        case covering::fur:
        case covering::thick_fur:
        case covering::thin_fur:
        case covering::sleek_fur:
            return fur_markings;
        case covering::feathers:
            return feather_markings;
        case covering::scales:
        case covering::heavy_scales:
            return scale_markings;
        case covering::hide:
            return hide_markings;
        case covering::hard_carapace:
        case covering::soft_carapace:
        case covering::armour:
            return shell_markings;
        case covering::skin:
        case covering::mucus:
        case covering::slime:
        case covering::bare:
            return skin_markings;
        case covering::quills:
        case covering::bark:
            break;
    }
    return plain_markings;
}

template <typename T>
T chosen(std::span<const T> choices, dice_type& dice) {
    return choices[static_cast<std::size_t>(pick(dice, 0, static_cast<int>(choices.size()) - 1))];
}

// A shade of `base` lighter or darker by up to `most` percent, chosen by the dice.
colour varied(colour base, int most, dice_type& dice) {
    const int shift = pick(dice, -most, most);
    return shift < 0 ? darker(base, -shift) : lighter(base, shift);
}

// The coat of the covering `kind`: one of its colours drawn a little towards the habitat, or
// one time in six the habitat's own camouflage.
colour coat_of(covering kind, const habitat_colours& place, dice_type& dice) {
    if (pick(dice, 0, 5) == 0) return chosen<colour>(place.camouflage, dice);
    return mixed(chosen(coats_of(kind), dice), place.pull, 12);
}

// The markings' colour: a darker or a lighter shade of the coat, or another of its covering's
// colours set off from the coat by its lightness.
colour marking_colour(colour body, covering kind, markings pattern, dice_type& dice) {
    const bool light_body = lightness(body) > 150;
    if (pattern == markings::pale_belly) return lighter(body, 55);
    if (pattern == markings::dark_saddle) return darker(body, 45);
    if (pick(dice, 0, 1) == 0) return light_body ? darker(body, 50) : lighter(body, 50);
    const colour other = chosen(coats_of(kind), dice);
    return light_body ? darker(other, 35) : lighter(other, 35);
}

// How far apart two lightnesses are.
int contrast(colour shade, int behind) {
    const int difference = lightness(shade) - behind;
    return difference < 0 ? -difference : difference;
}

// The coat set off from the ground and the distance behind it: when the two are too alike in
// lightness, a darker shade of it (which keeps its colour), or a lighter one where the backdrop
// is too dark for that.
colour set_off(colour body, const habitat_colours& place) {
    const int behind = (lightness(place.ground) + lightness(place.distance)) / 2;
    if (contrast(body, behind) >= 40) return body;
    const colour dark = darker(body, 40);
    const colour light = lighter(body, 40);
    return contrast(dark, behind) >= 30 || contrast(dark, behind) >= contrast(light, behind)
               ? dark
               : light;
}

constexpr std::array<colour, 5> irises{hex(0xe0a526), hex(0xc8512c), hex(0x7fae3a), hex(0x3f8fc0),
                                       hex(0xd9d2a0)};

}  // namespace

int lightness(colour shade) {
    return (299 * shade.red + 587 * shade.green + 114 * shade.blue) / 1000;
}

palette palette_of(const portrait_traits& traits, dice_type& dice) {
    const habitat_colours& place = habitats[static_cast<std::size_t>(traits.home)];
    const skin& covering = traits.covering;
    palette colours;
    colours.sky_top = place.sky_top;
    colours.sky_low = place.sky_low;
    colours.ground = place.ground;
    colours.distance = place.distance;
    colours.detail = place.detail;
    const colour coat = coat_of(covering.first, place, dice);
    colours.body = set_off(varied(coat, 10, dice), place);
    colours.far_body = darker(colours.body, 22);
    colours.outline = darker(colours.body, 72);
    // the covering's marks darker than the coat, or lighter on a dark one
    colours.ink =
        lightness(colours.body) < 100 ? lighter(colours.body, 40) : darker(colours.body, 45);
    if (covering.combined) {
        // the second covering in its own colour, set off from the first by its lightness
        const colour second = coat_of(covering.second, place, dice);
        const bool light = lightness(colours.body) > 128;
        colours.second = light ? darker(second, 30) : lighter(second, 30);
    } else {
        colours.second = varied(mixed(colours.body, irises[pick(dice, 0, 4)], 55), 8, dice);
    }
    colours.pattern =
        covering.chameleon ? markings::none : chosen(markings_of(covering.first), dice);
    colours.marking = marking_colour(colours.body, covering.first, colours.pattern, dice);
    colours.iris = irises[static_cast<std::size_t>(pick(dice, 0, 4))];
    colours.ivory = hex(0xf1e8d2);
    colours.horn = hex(0x3b3029);
    return colours;
}
