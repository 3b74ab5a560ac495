/*
 * Writes the SVG pieces that a species' mark is built from: attributes, a disc filled with its
 * home habitat's colour and sized by its standing, and its silhouette drawn over the disc through
 * a reference.
 */
#include "cast/map_drawing.hpp"

#include "core/markup_escaping.hpp"
#include "portrait/traits.hpp"

namespace {

// In the order of the portrait's habitats, light enough for a name and a dark silhouette on them.
constexpr std::array<home_look, 11> home_looks{{
    {"#e4c27f", "desert"},
    {"#b7bda3", "tundra or steppe"},
    {"#b9d176", "grassland"},
    {"#78a860", "forest"},
    {"#93cbcc", "seashore"},
    {"#dbe9f4", "ice desert"},
    {"#aaa49b", "mountains"},
    {"#b98f64", "burrows"},
    {"#97a562", "swamp or bog"},
    {"#6fa8dc", "ocean"},
    {"#c7a0e0", "exotic"},
}};
// Keeps one look per habitat, from the first up to exotic, so the index that home_place_of returns
// always has a look.
static_assert(home_looks.size() == static_cast<std::size_t>(habitat::exotic) + 1);

}  // namespace

// Writes ` name="value"` with a leading blank, so calls can follow an element's name or each other
// directly.
void put_attribute(text_buffer& out, std::string_view name, int value) {
    append(out, " ");
    append(out, name);
    append(out, "=\"");
    append(out, std::to_string(value));
    append(out, "\"");
}

void put_attribute(text_buffer& out, std::string_view name, std::string_view value) {
    append(out, " ");
    append(out, name);
    append(out, "=\"");
    put_xml(out, value);
    append(out, "\"");
}

// Counts the characters of UTF-8 text by skipping continuation bytes (10xxxxxx): "é", the bytes
// 0xC3 0xA9, counts as one.
std::size_t char_count(std::string_view text) {
    std::size_t count = 0;
    for (const char byte : text) {
        if ((static_cast<unsigned char>(byte) & 0xc0) != 0x80) ++count;
    }
    return count;
}

// Ranks up to retired_race get radius 30, other non-clients 25, and clients 20.
int disc_radius(standing_rank rank) {
    if (rank <= standing_rank::retired_race) return 30;
    if (!is_client(rank)) return 25;
    return 20;
}

std::size_t home_place_of(const creature_data_type& creature) {
    return static_cast<std::size_t>(traits_of(creature).home);
}

const home_look& home_look_at(std::size_t place) {
    return home_looks[place];
}

std::size_t home_count() {
    return home_looks.size();
}

const home_look& home_look_of(const creature_data_type& creature) {
    return home_look_at(home_place_of(creature));
}

void put_disc(text_buffer& out, const cast_member& member, std::string_view silhouette_href) {
    const int radius = disc_radius(member.place.rank);
    append(out, "<circle");
    put_attribute(out, "r", radius);
    put_attribute(out, "fill", home_look_of(member.creature).colour);
    append(out, " stroke=\"#3b3a36\" stroke-width=\"2\"/><use");
    put_attribute(out, "href", silhouette_href);
    // The silhouette is a square one and a half radii wide, centred on the disc: radius 30 gives
    // side 45 and corner -22, since integer division truncates.
    const int side = radius * 3 / 2;
    put_attribute(out, "x", -side / 2);
    put_attribute(out, "y", -side / 2);
    put_attribute(out, "width", side);
    put_attribute(out, "height", side);
    append(out, " fill=\"#26241f\" fill-opacity=\".85\"/>");
}
