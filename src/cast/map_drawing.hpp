#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "cast/cast.hpp"
#include "core/text_buffer.hpp"

// The pieces the sector map is drawn with (sector_map.hpp): the systems' discs, the relations'
// lines and the legend that tells them apart, in the map's canvas units.

struct map_point {
    int x = 0;
    int y = 0;
};

// A system's disc on the map.
struct map_disc {
    map_point centre;
    int radius = 0;
};

struct map_area {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// ` NAME="VALUE"`; a text value is escaped for XML.
void put_attribute(text_buffer& out, std::string_view name, int value);
void put_attribute(text_buffer& out, std::string_view name, std::string_view value);

// How many characters a UTF-8 text has.
std::size_t char_count(std::string_view text);

// --- Discs: a system, coloured by its species' home and sized by its standing, with its
// species' name under it.

// The size of a system's name, and the room under the disc that it takes.
inline constexpr int name_size = 15;
inline constexpr int name_clearance = 22;

// A great race's disc is the largest, a client's the smallest.
int disc_radius(standing_rank rank);

struct disc_size {
    std::string_view words;  // "great race"
    standing_rank example;   // a standing of that size
};
inline constexpr std::array<disc_size, 3> disc_sizes{{
    {"great race", standing_rank::major_race},
    {"patron race", standing_rank::notable_patron},
    {"client race", standing_rank::powerful_client},
}};

// The colours of the homes, each with the words the legend gives it: one for each kind of home a
// portrait's backdrop shows.
struct home_look {
    std::string_view colour;
    std::string_view words;
};
const home_look& home_look_of(const creature_data_type& creature);
// Every home's look, in order, and the place of a species' among them.
std::size_t home_place_of(const creature_data_type& creature);
const home_look& home_look_at(std::size_t place);
std::size_t home_count();

// The disc of a member centred on (0, 0), with its silhouette, the symbol `silhouette_href`
// ("#id") points to.
void put_disc(text_buffer& out, const cast_member& member, std::string_view silhouette_href);

// --- Lines: one for each relation, in the colour and dashes of its kind.

struct line_style {
    std::string_view colour;
    int width = 3;
    std::string_view dashes;  // stroke-dasharray, or empty for a solid line
    bool arrow = false;       // an arrowhead at the end that points to `to`
    std::string_view words;   // in the legend
};
const line_style& line_style_of(relation_kind kind);
inline constexpr std::array<relation_kind, 5> every_kind{
    relation_kind::patron, relation_kind::alliance, relation_kind::trade, relation_kind::rivalry,
    relation_kind::distrust};

// The lines of the relations, each from disc to disc (`discs`, a member's at its index), beside
// one another where two systems have several, and curved around a system in their way; a
// patron beyond the map is an arrow from the client to an empty ring towards the nearest edge
// of `area`. Arrowheads are the markers "arrow-KIND" of the map's ids (`id_prefix`).
void put_relation_lines(text_buffer& out, const std::vector<relation>& relations,
                        const std::vector<map_disc>& discs, std::string_view id_prefix,
                        map_area area);

// A short sample of a kind's line, from `from` to `to`.
void put_line_sample(text_buffer& out, relation_kind kind, map_point from, map_point to,
                     std::string_view id_prefix);

// The empty ring at the end of a patron beyond the map.
void put_beyond_ring(text_buffer& out, map_point centre);

// --- The legend, under the map: the lines, the discs and the homes of the cast's species.

// What an entry of the legend shows: a kind of line (`which` is its relation_kind), the ring of
// a patron beyond the map, a size of disc (`which` indexes disc_sizes) or a home's colour
// (`which` is its place among the homes).
enum class legend_sample : std::uint8_t { line, beyond, disc, home };

struct legend_entry {
    legend_sample sample{};
    std::size_t which = 0;
    std::string_view words;
    map_point at;  // where its sample starts
};

struct map_legend {
    std::vector<legend_entry> entries;
    int height = 0;
};

map_legend lay_out_legend(const species_cast& cast, int width);
void put_legend(text_buffer& out, const map_legend& legend, int top, std::string_view id_prefix);
