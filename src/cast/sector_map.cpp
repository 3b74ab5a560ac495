/*
 * Writes a cast's sector map as one SVG. The canvas comes from the hexes of the home systems, and
 * definitions come first: a clip path for the map area, arrow markers and each member's
 * silhouette. The background, title, grid, relation lines, systems and legend follow, each drawn
 * over the ones before it. Every id starts with the cast's seed, and the discs, through
 * write_species_mark as well, refer to the silhouettes by those ids.
 */
#include "cast/sector_map.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

#include "cast/map_drawing.hpp"
#include "core/markup_escaping.hpp"
#include "core/text.hpp"
#include "portrait/portrait.hpp"

namespace {

// Pointy-topped hexes 104 units wide, their corners 60 from the centre, rows 90 apart.
constexpr int hex_width = 104;
// 104 is twice 52, close to √3 × 60, which is the width of a regular hex whose corners lie 60 from
// its centre.
constexpr int hex_corner = 60;
// 90 is one and a half corner distances, so that neighbouring rows interlock.
constexpr int row_height = 90;
// Around the outermost systems: room for their hexes, names and arrows beyond the map.
constexpr int margin = 100;
constexpr int title_height = 84;
constexpr int least_width = 860;

// The map's parts on the canvas.
struct map_frame {
    int width = 0;
    int map_top = 0;   // under the title, if there is one
    int map_left = 0;  // the map area, between the title and the legend
    int map_width = 0;
    int map_height = 0;
    // Moves the leftmost and topmost centres a margin in from the map area's edges.
    map_point shift;  // added to a hex's centre
    int legend_top = 0;
};

// Each row lies half a hex further east: hex (1, 1) has its centre at (156, 90), and hex (0, -1)
// at (-52, -90).
map_point hex_centre(hex at) {
    return {at.q * hex_width + at.r * hex_width / 2, at.r * row_height};
}

// The bounds start at the origin, so an empty sector still gets a 200 by 200 map area. A single
// system at the origin on an 860-wide canvas gives map_left 330 and shift (430, map_top + 100).
map_frame frame_for(const std::vector<hex>& systems, map_title title) {
    int left = 0, right = 0, top = 0, bottom = 0;
    for (const hex at : systems) {
        const map_point centre = hex_centre(at);
        left = std::min(left, centre.x);
        right = std::max(right, centre.x);
        top = std::min(top, centre.y);
        bottom = std::max(bottom, centre.y);
    }
    map_frame frame;
    frame.map_top = title == map_title::shown ? title_height : 0;
    frame.map_width = right - left + 2 * margin;
    frame.map_height = bottom - top + 2 * margin;
    // A narrow map keeps the least width and is centred across it.
    frame.width = std::max(frame.map_width, least_width);
    frame.map_left = (frame.width - frame.map_width) / 2;
    frame.shift = {frame.map_left + margin - left, frame.map_top + margin - top};
    frame.legend_top = frame.map_top + frame.map_height;
    return frame;
}

map_point system_centre(const map_frame& frame, const species_cast& cast, std::size_t member) {
    const map_point centre = hex_centre(cast.systems[member]);
    return {centre.x + frame.shift.x, centre.y + frame.shift.y};
}

// Seed 42 gives "m42-".
std::string id_prefix(const species_cast& cast) {
    return "m" + std::to_string(cast.seed) + "-";
}

void put_id(text_buffer& out, const species_cast& cast, std::string_view name) {
    append(out, " id=\"");
    append(out, id_prefix(cast));
    append(out, name);
    append(out, "\"");
}

void put_url(text_buffer& out, const species_cast& cast, std::string_view name) {
    append(out, "url(#");
    append(out, id_prefix(cast));
    append(out, name);
    append(out, ")");
}

std::string silhouette_name(std::size_t member) {
    return "s" + std::to_string(member);
}

void put_definitions(text_buffer& out, const species_cast& cast, const map_frame& frame) {
    append(out, "<defs><clipPath");
    put_id(out, cast, "area");
    append(out, "><rect");
    put_attribute(out, "x", frame.map_left);
    put_attribute(out, "y", frame.map_top);
    put_attribute(out, "width", frame.map_width);
    put_attribute(out, "height", frame.map_height);
    append(out, "/></clipPath>");
    for (const relation_kind kind : every_kind) {
        // Only kinds drawn with arrows get a marker.
        if (!line_style_of(kind).arrow) continue;
        append(out, "<marker");
        put_id(out, cast, c("arrow-", kind_name(kind)));
        append(out,
               " viewBox=\"0 0 10 10\" refX=\"8\" refY=\"5\" markerWidth=\"4\" markerHeight=\"4\" "
               "orient=\"auto\"><path d=\"M0 0L10 5L0 10z\"");
        put_attribute(out, "fill", line_style_of(kind).colour);
        append(out, "/></marker>");
    }
    for (std::size_t k = 0; k < cast.members.size(); ++k) {
        const cast_member& member = cast.members[k];
        // Each silhouette is written once here, and its disc then shows it through a reference.
        write_silhouette(member.creature, member.seed, id_prefix(cast) + silhouette_name(k), out);
    }
    append(out, "</defs>");
}

void put_title(text_buffer& out, const species_cast& cast) {
    append(out, "<text class=\"sector\" x=\"28\" y=\"48\" font-size=\"32\" font-weight=\"bold\">");
    put_xml(out, cast.sector);
    append(out, "</text><text x=\"28\" y=\"72\" font-size=\"15\" fill=\"#5b564c\">");
    append(out, std::to_string(cast.members.size()));
    append(out, " species from seed ");
    append(out, std::to_string(cast.seed));
    append(out, "</text>");
}

// The hex grid under the systems, as one faint path, clipped to the map's area.
void put_grid(text_buffer& out, const species_cast& cast, const map_frame& frame) {
    append(out, "<g");
    append(out, " clip-path=\"");
    put_url(out, cast, "area");
    append(out, "\"><rect");
    put_attribute(out, "x", frame.map_left);
    put_attribute(out, "y", frame.map_top);
    put_attribute(out, "width", frame.map_width);
    put_attribute(out, "height", frame.map_height);
    append(out,
           " fill=\"#efe9da\"/><path fill=\"none\" stroke=\"#d9d0bb\" stroke-width=\"2\" d=\"");
    // The division truncates toward zero, so one extra row on each side makes sure that the grid
    // covers the edges. With map_top 0 and shift.y 100, this gives -1 - 1 = -2.
    const int first_row = (frame.map_top - frame.shift.y) / row_height - 1;
    const int last_row = (frame.map_top + frame.map_height - frame.shift.y) / row_height + 1;
    for (int r = first_row; r <= last_row; ++r) {
        const int y = r * row_height + frame.shift.y;
        // the hexes of row r whose centres lie across the map's width, and one more each side
        const int x_of_q0 = r * hex_width / 2 + frame.shift.x;
        const int first_q = (frame.map_left - x_of_q0) / hex_width - 1;
        const int last_q = (frame.map_left + frame.map_width - x_of_q0) / hex_width + 1;
        for (int q = first_q; q <= last_q; ++q) {
            const int x = x_of_q0 + q * hex_width;
            // The path starts at the hex's top corner, 60 above its centre, and goes around its
            // six sides. Edges that two hexes share are drawn twice.
            append(out, "M" + std::to_string(x) + " " + std::to_string(y - hex_corner) +
                            "l52 30v60l-52 30l-52-30v-60z");
        }
    }
    append(out, "\"/></g>");
}

// A system's name under its disc, no wider than a hex: a name too wide for one line breaks at
// the blank nearest its middle, and a line still too wide is set smaller, never squeezed.
constexpr int name_width = 100;
constexpr int smallest_name_size = 9;

struct name_label {
    std::vector<std::string_view> lines;
    int size = name_size;
};

// How wide a line of sans-serif type is, about, at `size`.
int width_of(std::string_view line, int size) {
    return static_cast<int>(char_count(line)) * size * 55 / 100;
}

// A name that fits stays on one line. Otherwise it breaks at the blank nearest its middle, and the
// earlier blank wins a tie. "Great Sea Snake" has its middle at 7 and blanks at 5 and 9, so it
// becomes "Great" and "Sea Snake". A name with no blank stays on one line. The size only falls, so
// both lines fit at the final size unless it has reached 9.
name_label label_for(std::string_view name) {
    name_label label{{name}, name_size};
    if (width_of(name, name_size) <= name_width) return label;
    std::size_t best = std::string_view::npos;
    for (std::size_t at = name.find(' '); at != std::string_view::npos;
         at = name.find(' ', at + 1)) {
        const auto off_middle = [&](std::size_t blank) {
            return blank > name.size() / 2 ? blank - name.size() / 2 : name.size() / 2 - blank;
        };
        if (best == std::string_view::npos || off_middle(at) < off_middle(best)) best = at;
    }
    if (best != std::string_view::npos) label.lines = {name.substr(0, best), name.substr(best + 1)};
    for (const std::string_view line : label.lines) {
        while (label.size > smallest_name_size && width_of(line, label.size) > name_width) {
            --label.size;
        }
    }
    return label;
}

void put_name(text_buffer& out, std::string_view name, int radius) {
    const name_label label = label_for(name);
    append(out, "<text text-anchor=\"middle\"");
    // The baseline of the first line lies below the disc, and a second line follows 1.1 em lower.
    put_attribute(out, "y", radius + label.size + 2);
    put_attribute(out, "font-size", label.size);
    append(out,
           " paint-order=\"stroke\" stroke=\"#efe9da\" stroke-width=\"4\""
           " stroke-linejoin=\"round\">");
    for (std::size_t k = 0; k < label.lines.size(); ++k) {
        // A single line needs no tspan.
        if (label.lines.size() > 1) {
            append(out, k == 0 ? "<tspan x=\"0\">" : "<tspan x=\"0\" dy=\"1.1em\">");
        }
        put_xml(out, label.lines[k]);
        if (label.lines.size() > 1) append(out, "</tspan>");
    }
    append(out, "</text>");
}

void put_system(text_buffer& out, const species_cast& cast, const map_frame& frame,
                std::size_t member) {
    // Everything in the group is drawn around the origin, which the transform moves to the
    // system's centre, and the title gives a hover text of name and standing.
    const cast_member& species = cast.members[member];
    const map_point centre = system_centre(frame, cast, member);
    append(out, "<g class=\"system\"");
    put_attribute(out, "transform",
                  "translate(" + std::to_string(centre.x) + " " + std::to_string(centre.y) + ")");
    append(out, "><title>");
    put_xml(out, species.creature.name);
    append(out, ": ");
    put_xml(out, species.place.standing);
    append(out, "</title>");
    put_disc(out, species, c("#", id_prefix(cast) + silhouette_name(member)));
    put_name(out, species.creature.name, disc_radius(species.place.rank));
    append(out, "</g>");
}

}  // namespace

void write_sector_map(const species_cast& cast, text_buffer& out, map_title title) {
    // The legend is laid out for the canvas width first, because its height decides the canvas
    // height.
    const map_frame frame = frame_for(cast.systems, title);
    const map_legend legend = lay_out_legend(cast, frame.width);
    const int height = frame.legend_top + legend.height;
    append(
        out,
        "<svg xmlns=\"http://www.w3.org/2000/svg\" class=\"sector-map\" font-family=\"sans-serif\""
        " viewBox=\"0 0 ");
    append(out, std::to_string(frame.width) + " " + std::to_string(height) + "\"");
    put_attribute(out, "width", frame.width);
    put_attribute(out, "height", height);
    append(out, " role=\"img\"><title>");
    put_xml(out, cast.sector);
    append(out, "</title>");
    // The definitions come before any use of their ids.
    put_definitions(out, cast, frame);
    append(out, "<rect");
    put_attribute(out, "width", frame.width);
    put_attribute(out, "height", height);
    append(out, " fill=\"#f7f4ec\"/>");
    if (title == map_title::shown) put_title(out, cast);
    put_grid(out, cast, frame);
    // The discs' centres and radii, in member order, are passed to the line drawing along with the
    // map area.
    std::vector<map_disc> discs;
    for (std::size_t k = 0; k < cast.members.size(); ++k) {
        discs.push_back({system_centre(frame, cast, k), disc_radius(cast.members[k].place.rank)});
    }
    put_relation_lines(out, cast.relations, discs, id_prefix(cast),
                       {frame.map_left, frame.map_top, frame.map_width, frame.map_height});
    // Systems are drawn after the relation lines, so the discs lie over the lines.
    for (std::size_t k = 0; k < cast.members.size(); ++k) put_system(out, cast, frame, k);
    put_legend(out, legend, frame.legend_top, id_prefix(cast));
    append(out, "</svg>\n");
}

// Calls write_sector_map without a title argument, so the header's default decides the title.
std::string sector_map(const species_cast& cast) {
    text_buffer out;
    write_sector_map(cast, out);
    return std::string(view(out));
}

// Writes a 64-unit square centred on the disc, which holds the largest disc, radius 30, and its
// stroke. This writes no definitions of its own, so the silhouette comes from the id that
// write_sector_map defines for this seed and member.
void write_species_mark(const species_cast& cast, std::size_t member, text_buffer& out) {
    append(out,
           "<svg class=\"mark\" viewBox=\"-32 -32 64 64\" width=\"64\" height=\"64\" "
           "aria-hidden=\"true\">");
    put_disc(out, cast.members[member], c("#", id_prefix(cast) + silhouette_name(member)));
    append(out, "</svg>");
}
