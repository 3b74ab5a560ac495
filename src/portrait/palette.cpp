#include "portrait/palette.hpp"

#include <array>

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
    std::array<colour, 3> bodies;  // the species' own colours, one chosen by the dice
};

// Muted backdrops, so that the species stands out against them.
constexpr std::array<habitat_colours, 11> habitats{{
    // desert
    {hex(0x9ec4d8),
     hex(0xf1e6c8),
     hex(0xe2c992),
     hex(0xd4b07a),
     hex(0xb99766),
     {hex(0xc08a52), hex(0xa9774a), hex(0xcfa46c)}},
    // tundra
    {hex(0xaebdca),
     hex(0xe2e6e2),
     hex(0xb6b28f),
     hex(0x939a8b),
     hex(0x7f8468),
     {hex(0x85786a), hex(0x9d907d), hex(0x6c665e)}},
    // grassland
    {hex(0xa6c9df),
     hex(0xeaf0dc),
     hex(0xbcc47c),
     hex(0x98a866),
     hex(0x7f8f4c),
     {hex(0xb08650), hex(0x97784c), hex(0xc29a5e)}},
    // forest
    {hex(0xa9c6b2),
     hex(0xe2ead2),
     hex(0x75904e),
     hex(0x56733f),
     hex(0x46602f),
     {hex(0x7b5b3c), hex(0x66703c), hex(0x8d6a47)}},
    // seashore
    {hex(0xa6cfe4),
     hex(0xeef3ea),
     hex(0xe4d4a6),
     hex(0x77abc2),
     hex(0xc2b083),
     {hex(0x8a8c92), hex(0x9c8064), hex(0x6c8789)}},
    // ice
    {hex(0xb6d0e4),
     hex(0xeef4f7),
     hex(0xeef2f5),
     hex(0xc6d5e2),
     hex(0xa9bccb),
     {hex(0xd2cbbd), hex(0x97a4b0), hex(0xb4aa9c)}},
    // mountains
    {hex(0x9db7ce),
     hex(0xe4e8ea),
     hex(0x9f998e),
     hex(0x7f8792),
     hex(0x78716a),
     {hex(0x7a7064), hex(0x8c7d6c), hex(0xa08b72)}},
    // burrows
    {hex(0xaec6d6),
     hex(0xede5d3),
     hex(0x8d6d4c),
     hex(0xa68a66),
     hex(0x6c5239),
     {hex(0xb09680), hex(0x7a6656), hex(0x9c7f66)}},
    // swamp
    {hex(0xa5b6a0),
     hex(0xdde2c8),
     hex(0x62703f),
     hex(0x6e8060),
     hex(0x4c5a30),
     {hex(0x6b7844), hex(0x87864f), hex(0x58684c)}},
    // ocean
    {hex(0x5f9ebd),
     hex(0x24536f),
     hex(0xc2b384),
     hex(0x3d7592),
     hex(0x5d8c6a),
     {hex(0x7da4ae), hex(0xc27a5c), hex(0x8b9cae)}},
    // exotic
    {hex(0xb6a4d6),
     hex(0xf1dbe6),
     hex(0x8e719b),
     hex(0x6e5b8c),
     hex(0x5fa39a),
     {hex(0x5ea39a), hex(0xc46e98), hex(0x8e79c6)}},
}};

// The colour a covering pulls the species towards, and how far, in percent.
struct tint {
    colour towards;
    int share;
};

tint tint_of(covering kind) {
    switch (kind) {
        case covering::fur:
        case covering::thick_fur:
        case covering::thin_fur:
        case covering::sleek_fur:
        case covering::quills:
            return {hex(0x8a5f3a), 15};
        case covering::feathers:
            return {hex(0xb0623c), 10};
        case covering::skin:
            return {hex(0xc99a86), 25};
        case covering::scales:
            return {hex(0x6f8a4e), 28};
        case covering::heavy_scales:
            return {hex(0x56683f), 32};
        case covering::hide:
            return {hex(0x7e7770), 35};
        case covering::mucus:
        case covering::slime:
            return {hex(0x82ad70), 35};
        case covering::hard_carapace:
            return {hex(0x5b3b30), 40};
        case covering::soft_carapace:
            return {hex(0xa0705a), 30};
        case covering::armour:
            return {hex(0x9a8e78), 40};
        case covering::bark:
            return {hex(0x6e5236), 55};
        case covering::bare:
            break;
    }
    return {hex(0x9a7fb8), 30};
}

// A shade of `base` lighter or darker by up to `most` percent, chosen by the dice.
colour varied(colour base, int most, dice_type& dice) {
    const int shift = pick(dice, -most, most);
    return shift < 0 ? darker(base, -shift) : lighter(base, shift);
}

constexpr std::array<colour, 5> irises{hex(0xe0a526), hex(0xc8512c), hex(0x7fae3a), hex(0x3f8fc0),
                                       hex(0xd9d2a0)};

}  // namespace

palette palette_of(const portrait_traits& traits, dice_type& dice) {
    const habitat_colours& place = habitats[static_cast<std::size_t>(traits.home)];
    const skin& covering = traits.covering;
    palette colours;
    colours.sky_top = place.sky_top;
    colours.sky_low = place.sky_low;
    colours.ground = place.ground;
    colours.distance = place.distance;
    colours.detail = place.detail;
    const colour base = place.bodies[static_cast<std::size_t>(pick(dice, 0, 2))];
    const tint pull = tint_of(covering.first);
    colours.body = varied(mixed(base, pull.towards, pull.share), 10, dice);
    colours.far_body = darker(colours.body, 22);
    colours.outline = darker(colours.body, 72);
    colours.ink = darker(colours.body, 45);
    if (covering.combined) {
        // the second covering in its own tint, set off from the first by its lightness
        const tint other = tint_of(covering.second);
        const colour second = mixed(base, other.towards, other.share + 15);
        const bool light = colours.body.red + colours.body.green + colours.body.blue > 3 * 128;
        colours.second = light ? darker(second, 30) : lighter(second, 30);
    } else {
        colours.second = varied(mixed(colours.body, irises[pick(dice, 0, 4)], 55), 8, dice);
    }
    colours.iris = irises[static_cast<std::size_t>(pick(dice, 0, 4))];
    colours.ivory = hex(0xf1e8d2);
    colours.horn = hex(0x3b3029);
    return colours;
}
