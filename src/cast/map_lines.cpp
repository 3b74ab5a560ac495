#include "cast/map_drawing.hpp"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <utility>

#include "core/text.hpp"

namespace {

// Told apart by their dashes as much as by their colours.
constexpr std::array<line_style, 5> line_styles{{
    {"#2c5d9e", 3, "", true, "client to patron"},
    {"#8e44ad", 4, "1 7", false, "religious alliance"},
    {"#2e8049", 3, "12 7", false, "trade"},
    {"#c0392b", 4, "18 5 4 5", false, "rivalry"},
    {"#d35400", 3, "5 5", true, "distrust, to the distrusted"},
}};
static_assert(line_styles.size() == every_kind.size());

// Two relations between the same systems run this far apart.
constexpr int parallel_gap = 8;
// The gap between a disc's rim and a line's end, and the room an arrowhead takes.
constexpr int rim_gap = 4;
constexpr int arrow_room = 3;
// A patron beyond the map: an arrow this long to a ring this large.
constexpr int beyond_length = 44;
constexpr int ring_radius = 9;

// The length of (dx, dy), rounded down to a whole number exactly, the same on every machine.
int length_of(int dx, int dy) {
    const std::int64_t square = std::int64_t{dx} * dx + std::int64_t{dy} * dy;
    auto root = static_cast<std::int64_t>(std::sqrt(static_cast<double>(square)));
    while (root * root > square) --root;
    while ((root + 1) * (root + 1) <= square) ++root;
    return static_cast<int>(root);
}

// `from` moved `distance` along (dx, dy), whose length is `length`.
map_point along(map_point from, int dx, int dy, int length, int distance) {
    return {from.x + dx * distance / length, from.y + dy * distance / length};
}

// A line of `kind`, marked with `classes`.
void put_path(text_buffer& out, relation_kind kind, const std::string& classes, map_point from,
              map_point to, std::string_view id_prefix) {
    const line_style& style = line_style_of(kind);
    append(out, "<path");
    put_attribute(out, "class", classes);
    append(out, " d=\"M" + std::to_string(from.x) + " " + std::to_string(from.y) + "L" +
                    std::to_string(to.x) + " " + std::to_string(to.y) + "\" fill=\"none\"");
    put_attribute(out, "stroke", style.colour);
    put_attribute(out, "stroke-width", style.width);
    append(out, " stroke-linecap=\"round\"");
    if (!style.dashes.empty()) put_attribute(out, "stroke-dasharray", style.dashes);
    if (style.arrow) {
        append(out, " marker-end=\"url(#");
        append(out, id_prefix);
        append(out, "arrow-");
        append(out, kind_name(kind));
        append(out, ")\"");
    }
    append(out, "/>");
}

// How far from a disc's centre a line leaves it towards (dx, dy): past its rim, and past the
// name under it when the line runs down through the name.
int clearance(int radius, int dx, int dy) {
    const bool through_name = dy > 0 && std::abs(dx) < dy;
    return radius + rim_gap + (through_name ? name_clearance : 0);
}

// Between two discs, from rim to rim, moved `offset` to the side.
void put_between(text_buffer& out, const relation& r, map_point a, int radius_a, map_point b,
                 int radius_b, int offset, std::string_view id_prefix) {
    const int dx = b.x - a.x;
    const int dy = b.y - a.y;
    const int length = std::max(length_of(dx, dy), 1);
    const map_point side{-dy * offset / length, dx * offset / length};
    const int arrow = line_style_of(r.kind).arrow ? arrow_room : 0;
    const map_point from =
        along({a.x + side.x, a.y + side.y}, dx, dy, length, clearance(radius_a, dx, dy));
    const map_point to = along({b.x + side.x, b.y + side.y}, dx, dy, length,
                               -(clearance(radius_b, -dx, -dy) + arrow));
    put_path(out, r.kind, c("relation ", kind_name(r.kind)), from, to, id_prefix);
}

// From a client to a ring towards the nearest edge of the map: its patron lies beyond.
void put_beyond(text_buffer& out, const relation& r, map_point client, int radius, map_area area,
                std::string_view id_prefix) {
    const std::array<std::pair<int, map_point>, 4> edges{{
        {client.y - area.top, {0, -1}},
        {area.top + area.height - client.y, {0, 1}},
        {client.x - area.left, {-1, 0}},
        {area.left + area.width - client.x, {1, 0}},
    }};
    const map_point way =
        std::min_element(edges.begin(), edges.end(), [](const auto& a, const auto& b) {
            return a.first < b.first;
        })->second;
    const auto at = [&](int distance) {
        return map_point{client.x + way.x * distance, client.y + way.y * distance};
    };
    const int ring = radius + rim_gap + beyond_length;
    put_path(out, r.kind, c("relation ", kind_name(r.kind)) + " beyond", at(radius + rim_gap),
             at(ring - ring_radius - arrow_room), id_prefix);
    put_beyond_ring(out, at(ring));
}

// How far to the side each relation's line runs, so that the lines between two systems lie
// side by side, centred on the line between their centres.
std::vector<int> offsets_of(const std::vector<relation>& relations) {
    std::map<std::pair<std::size_t, std::size_t>, std::vector<std::size_t>> between;
    for (std::size_t k = 0; k < relations.size(); ++k) {
        const relation& r = relations[k];
        if (r.to) between[std::minmax(r.from, *r.to)].push_back(k);
    }
    std::vector<int> offsets(relations.size(), 0);
    for (const auto& [pair, lines] : between) {
        const int count = static_cast<int>(lines.size());
        for (int k = 0; k < count; ++k) {
            // the same side for the same pair whichever way each line runs
            const bool reversed = relations[lines[k]].from != pair.first;
            const int offset = (2 * k - (count - 1)) * parallel_gap / 2;
            offsets[lines[k]] = reversed ? -offset : offset;
        }
    }
    return offsets;
}

}  // namespace

const line_style& line_style_of(relation_kind kind) {
    return line_styles[static_cast<std::size_t>(kind)];
}

void put_relation_lines(text_buffer& out, const species_cast& cast,
                        const std::function<map_point(std::size_t)>& centre,
                        std::string_view id_prefix, map_area area) {
    const std::vector<int> offsets = offsets_of(cast.relations);
    append(out, "<g class=\"relations\">");
    for (std::size_t k = 0; k < cast.relations.size(); ++k) {
        const relation& r = cast.relations[k];
        const int from_radius = disc_radius(cast.members[r.from].place.rank);
        if (!r.to) {
            put_beyond(out, r, centre(r.from), from_radius, area, id_prefix);
            continue;
        }
        put_between(out, r, centre(r.from), from_radius, centre(*r.to),
                    disc_radius(cast.members[*r.to].place.rank), offsets[k], id_prefix);
    }
    append(out, "</g>");
}

void put_line_sample(text_buffer& out, relation_kind kind, map_point from, map_point to,
                     std::string_view id_prefix) {
    put_path(out, kind, c("sample ", kind_name(kind)), from, to, id_prefix);
}

void put_beyond_ring(text_buffer& out, map_point centre) {
    append(out, "<circle");
    put_attribute(out, "cx", centre.x);
    put_attribute(out, "cy", centre.y);
    put_attribute(out, "r", ring_radius);
    append(out, " fill=\"#f7f4ec\"");
    put_attribute(out, "stroke", line_style_of(relation_kind::patron).colour);
    append(out, " stroke-width=\"2\" stroke-dasharray=\"3 3\"/>");
}
