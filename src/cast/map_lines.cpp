#include "cast/map_drawing.hpp"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <optional>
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
// A line passes a system it does not join at least this far from its rim.
constexpr int pass_gap = 12;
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

std::string point_text(map_point at) {
    return std::to_string(at.x) + " " + std::to_string(at.y);
}

// A line of `kind`, marked with `classes`: straight, or curved towards `control`.
void put_path(text_buffer& out, relation_kind kind, const std::string& classes, map_point from,
              map_point to, std::string_view id_prefix,
              std::optional<map_point> control = std::nullopt) {
    const line_style& style = line_style_of(kind);
    append(out, "<path");
    put_attribute(out, "class", classes);
    const std::string way = control ? "Q" + point_text(*control) + " " : "L";
    append(out, " d=\"M" + point_text(from) + way + point_text(to) + "\" fill=\"none\"");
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

// How far the middle of a line from disc `from` to disc `to` bends to the side so that it passes
// the systems in its way, as the offset of a quadratic curve's control point along the line's
// left normal (negative: to the right); 0 when no system is in its way. A curve through that
// point passes a system lying a share t along the line at 2 t (1 - t) of the control point's
// offset, so the offset is as large as the closest of them asks for, and at most the line's
// length.
int bend_around(const std::vector<map_disc>& discs, std::size_t from, std::size_t to) {
    const map_point a = discs[from].centre;
    const map_point b = discs[to].centre;
    const std::int64_t dx = b.x - a.x;
    const std::int64_t dy = b.y - a.y;
    const std::int64_t square = dx * dx + dy * dy;
    const std::int64_t length = std::max(length_of(static_cast<int>(dx), static_cast<int>(dy)), 1);
    std::int64_t bend = 0;
    for (std::size_t k = 0; k < discs.size(); ++k) {
        if (k == from || k == to) continue;
        const std::int64_t cx = discs[k].centre.x - a.x;
        const std::int64_t cy = discs[k].centre.y - a.y;
        const std::int64_t along_line = cx * dx + cy * dy;  // t times the square of the length
        if (along_line <= 0 || along_line >= square) continue;
        const std::int64_t side = (dx * cy - dy * cx) / length;  // to the left when positive
        const std::int64_t room = discs[k].radius + pass_gap;
        if (std::abs(side) >= room) continue;
        // 2 t (1 - t), in thousandths
        const std::int64_t spread = 2000 * along_line / square * (square - along_line) / square;
        const std::int64_t needed = std::min<std::int64_t>(
            length, (std::abs(side) + room) * 1000 / std::max<std::int64_t>(spread, 1));
        if (needed > std::abs(bend)) bend = side > 0 ? -needed : needed;
    }
    return static_cast<int>(bend);
}

// Between two discs, from rim to rim, moved `offset` to the side; bent around the systems in
// its way.
void put_between(text_buffer& out, const relation& r, const std::vector<map_disc>& discs,
                 int offset, std::string_view id_prefix) {
    const map_disc& from_disc = discs[r.from];
    const map_disc& to_disc = discs[*r.to];
    const map_point a = from_disc.centre;
    const map_point b = to_disc.centre;
    const int dx = b.x - a.x;
    const int dy = b.y - a.y;
    const int length = std::max(length_of(dx, dy), 1);
    const int arrow = line_style_of(r.kind).arrow ? arrow_room : 0;
    const std::string classes = c("relation ", kind_name(r.kind));
    const int bend = bend_around(discs, r.from, *r.to);
    if (bend == 0) {
        const map_point side{-dy * offset / length, dx * offset / length};
        const map_point from = along({a.x + side.x, a.y + side.y}, dx, dy, length,
                                     clearance(from_disc.radius, dx, dy));
        const map_point to = along({b.x + side.x, b.y + side.y}, dx, dy, length,
                                   -(clearance(to_disc.radius, -dx, -dy) + arrow));
        put_path(out, r.kind, classes, from, to, id_prefix);
        return;
    }
    // a curve through a control point beside the middle; its ends leave the discs towards it
    const int sideways = bend + offset;
    const map_point control{(a.x + b.x) / 2 - dy * sideways / length,
                            (a.y + b.y) / 2 + dx * sideways / length};
    const auto end_at = [&](map_point centre, int radius, int extra) {
        const int ex = control.x - centre.x;
        const int ey = control.y - centre.y;
        const int reach = std::max(length_of(ex, ey), 1);
        return along(centre, ex, ey, reach, clearance(radius, ex, ey) + extra);
    };
    put_path(out, r.kind, classes, end_at(a, from_disc.radius, 0), end_at(b, to_disc.radius, arrow),
             id_prefix, control);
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

void put_relation_lines(text_buffer& out, const std::vector<relation>& relations,
                        const std::vector<map_disc>& discs, std::string_view id_prefix,
                        map_area area) {
    const std::vector<int> offsets = offsets_of(relations);
    append(out, "<g class=\"relations\">");
    for (std::size_t k = 0; k < relations.size(); ++k) {
        const relation& r = relations[k];
        if (!r.to) {
            put_beyond(out, r, discs[r.from].centre, discs[r.from].radius, area, id_prefix);
            continue;
        }
        put_between(out, r, discs, offsets[k], id_prefix);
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
