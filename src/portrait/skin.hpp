#pragma once

#include <cstdint>
#include <string_view>

#include "portrait/svg_writer.hpp"

// The species' covering as the portrait draws it: a texture laid over the body, clipped to it.

enum class covering : std::uint8_t {
    bare,  // no covering named
    fur,
    thick_fur,
    thin_fur,
    sleek_fur,
    quills,
    feathers,
    skin,
    scales,
    heavy_scales,
    hide,
    mucus,
    slime,
    hard_carapace,
    soft_carapace,
    armour,
    bark,
};

struct skin {
    covering first = covering::bare;
    covering second = covering::bare;  // of a combined covering
    bool combined = false;
    bool chameleon = false;
};

// The covering an integument text names: "Fur", "Scales with Chameleon Properties",
// "Combined Skin and Thick Fur", ...
skin skin_of(std::string_view integument);

bool is_feathered(covering kind);
bool is_shelled(covering kind);  // carapace or armour plates

// A <pattern> element of the covering's marks, `ink` on nothing, named `name`; `turn` is the
// body's slant in degrees, which bands and plates follow. Nothing for a covering with no marks.
void put_skin_pattern(svg_out& svg, covering kind, std::string_view name, colour ink, int turn);

// The chameleon's blotches in `shade`.
void put_blotch_pattern(svg_out& svg, std::string_view name, colour shade);

bool has_pattern(covering kind);
