/*
 * Lays out a species' eyes on its face and draws them as <use> references to two symbols, a near
 * eye and a far eye at 78 percent of its size. put_eye_symbols writes those symbols and must come
 * before draw_eyes, which refers to them by id. draw_eyes places the spots with head_eyes for a
 * head or crown_eyes for a radial crown, draws stalks beneath them when the eyes are stalked, and
 * then places the far eyes before the near ones. eye_spots has room for twelve spots.
 */
#include "portrait/eyes.hpp"

#include <algorithm>
#include <array>
#include <span>

#include "portrait/fixed_list.hpp"
#include "portrait/ids.hpp"
#include "portrait/marked_paths.hpp"

namespace {

// The model radius of an eye: smaller the more eyes share the face.
int eye_radius(const portrait_traits& traits, const face& where) {
    // The share is a percentage of the face height: 22 for up to two eyes, 16 up to four, 12 up to
    // eight, else 10. Four eyes on a crown with keen sight get 16 * 2 / 3 + 2 = 12.
    const int count = traits.eyes;
    int share = count <= 2 ? 22 : (count <= 4 ? 16 : (count <= 8 ? 12 : 10));
    if (where.crown) share = share * 2 / 3;
    if (traits.keen_sight) share += 2;
    return percent(where.height, share);
}

// A far spot is drawn with the smaller far symbol and before the near ones; a stalked spot keeps
// its stalk's root in stalk_root and the eye at the tip in at.
struct eye_spot {
    point at;
    bool far = false;
    point stalk_root;
    bool stalked = false;
};

// Where the eyes of one face go: as many as the tables give at most.
struct eye_spots {
    std::array<eye_spot, 12> spots{};
    int count = 0;

    std::span<const eye_spot> shown() const {
        return {spots.data(), static_cast<std::size_t>(count)};
    }
};

eye_spot& add_spot(eye_spots& eyes, point at, bool far) {
    eye_spot& spot = appended(eyes.spots, eyes.count, "eyes");
    spot = {};
    spot.at = at;
    spot.far = far;
    return spot;
}

// Eyes on a head: in pairs, the near eye of a pair on the side of the face and the far one
// showing beyond the bridge of the nose; an odd eye in the middle of the brow.
void head_eyes(const face& head, eye_position where, int count, eye_spots& eyes) {
    struct pair_place {
        int along, rise, far_along, far_rise;
    };
    // Face positions are given as along and rise, for the near eye and for the far eye; front
    // keeps these defaults.
    pair_place first{14, 14, 28, 34};
    switch (where) {
        case eye_position::narrow:
            first = {22, 16, 30, 30};
            break;
        case eye_position::front:
            break;
        case eye_position::wide:
        case eye_position::all_around:
            first = {0, 4, 6, 40};
            break;
        case eye_position::stalks:
            first = {-6, 40, 6, 40};
            break;
    }
    // More than six eyes pack their pairs closer. Pair k steps back by step * k / 2, twice as far
    // all around, and odd pairs rise 12: with four front eyes, pair 1 puts its near eye at (7, 26)
    // and its far eye at (21, 28).
    const int step = count > 6 ? 11 : 15;
    for (int k = 0; k < count / 2; ++k) {
        const int back = step * k * (where == eye_position::all_around ? 2 : 1) / 2;
        const int rise = k % 2 == 0 ? 0 : 12;
        add_spot(eyes, head.at(first.along - back, first.rise + rise), false);
        add_spot(eyes, head.at(first.far_along - back, first.far_rise - rise / 2), true);
    }
    // An odd eye sits on the near side, at rise 22 when it is the only eye and at 46, on the brow,
    // otherwise.
    if (count % 2 == 1) add_spot(eyes, head.at(first.along + 2, count == 1 ? 22 : 46), false);
    if (where == eye_position::stalks) {
        for (int k = 0; k < eyes.count; ++k) {
            eye_spot& spot = eyes.spots[k];
            spot.stalk_root = spot.at;
            spot.stalked = true;
            // The stalk's root stays at the placed spot, and the eye moves 85 percent of the face
            // height away at 270 degrees plus a lean that cycles -20, -6, 8, 22.
            const int lean = (k % 4) * 14 - 20;
            spot.at = polar(spot.at, percent(head.height, 85), 270 + lean);
        }
    }
}

// Eyes on a radial crown: a ring all round it, or an arc facing the viewer.
void crown_eyes(const face& crown, eye_position where, int count, eye_spots& eyes) {
    const int ring = percent(crown.length, where == eye_position::all_around ? 30 : 38);
    // The value 360 / count stands only for all_around, since every other position sets its own
    // spread; count is never zero here, because draw_eyes returns first.
    int spread = 360 / count;
    if (where == eye_position::narrow) spread = 14;
    if (where == eye_position::front) spread = 22;
    if (where == eye_position::wide || where == eye_position::stalks) spread = 36;
    for (int k = 0; k < count; ++k) {
        // Around the ring the eyes start at azimuth 90 and step by spread; otherwise they centre
        // on 90, so three front eyes sit at 68, 90 and 112.
        const int azimuth = where == eye_position::all_around
                                ? 90 + spread * k
                                : 90 + spread * (2 * k - (count - 1)) / 2;
        // The ring's x offset becomes a percentage of the crown length for crown.at; eyes whose
        // azimuth has a negative sine count as far.
        const point at = crown.at(ring * cosine(azimuth) / unit * 100 / crown.length,
                                  -8 - 14 * sine(azimuth) / unit);
        eye_spot& spot = add_spot(eyes, at, sine(azimuth) < 0);
        if (where == eye_position::stalks) {
            spot.stalk_root = at;
            spot.stalked = true;
            // The stalk tip is 60 percent of the crown height away, leaning up to 50 degrees
            // either side of 270 according to the eye's cosine.
            spot.at = polar(at, percent(crown.height, 60), 270 + 50 * cosine(azimuth) / unit);
        }
    }
}

// An eye that senses motion only: a dark, glossy spot in a pale rim, with no iris or pupil.
void put_eyespot_symbol(svg_out& svg, std::string_view name, int radius, const palette& colours) {
    put_text(svg, "<g");
    put_id(svg, name);
    put_text(svg, "><circle");
    put_attribute(svg, "r", radius);
    put_attribute(svg, "fill", lighter(colours.body, 45));
    put_text(svg, "/><circle");
    put_attribute(svg, "r", percent(radius, 72));
    put_text(svg, " fill=\"#1d1712\"/><circle");
    put_attribute(svg, "cx", -percent(radius, 25));
    put_attribute(svg, "cy", -percent(radius, 25));
    put_attribute(svg, "r", percent(radius, 18) + 1);
    put_text(svg, " fill=\"#fff\" fill-opacity=\".7\"/></g>");
}

void put_eye_symbol(svg_out& svg, std::string_view name, int radius, const palette& colours,
                    const portrait_traits& traits, int stroke) {
    // Eyespots replace the whole eye at 85 percent of the radius, with no white, iris or pupil.
    if (traits.eyespots) {
        put_eyespot_symbol(svg, name, percent(radius, 85), colours);
        return;
    }
    put_text(svg, "<g");
    put_id(svg, name);
    put_text(svg, "><circle");
    put_attribute(svg, "r", radius);
    put_text(svg, " fill=\"#fbf6e6\"");
    put_attribute(svg, "stroke", colours.outline);
    put_attribute(svg, "stroke-width", stroke);
    put_text(svg, "/><circle");
    put_attribute(svg, "r", percent(radius, 66));
    const bool dim = traits.dim_sight;
    // Dim sight pales the iris and leaves out the pupil and the highlight.
    put_attribute(svg, "fill", dim ? lighter(colours.iris, 70) : colours.iris);
    put_text(svg, "/>");
    if (!dim) {
        put_text(svg, "<ellipse");
        int wide = percent(radius, 32);
        int tall = percent(radius, 32);
        // The pupil follows diet: carnivores get a tall slit of 14 by 52 percent of the radius,
        // herbivores a wide bar of 50 by 18, and any other diet a round 32.
        if (traits.diet == diet_type::carnivore)
            wide = percent(radius, 14), tall = percent(radius, 52);
        if (traits.diet == diet_type::herbivore)
            wide = percent(radius, 50), tall = percent(radius, 18);
        put_attribute(svg, "rx", wide);
        put_attribute(svg, "ry", tall);
        put_text(svg, " fill=\"#161210\"/><circle");
        put_attribute(svg, "cx", -percent(radius, 28));
        put_attribute(svg, "cy", -percent(radius, 30));
        put_attribute(svg, "r", percent(radius, 20) + 1);
        put_text(svg, " fill=\"#fff\"/>");
    }
    put_text(svg, "</g>");
}

void draw_stalks(portrait_drawing& drawing, std::span<const eye_spot> spots, int width) {
    svg_out& svg = drawing.svg;
    // Pass 0 strokes every stalk in the outline colour, 2 * stroke wider; pass 1 goes over it in
    // the body colour at the stalk width, leaving an outline on each side.
    for (int pass = 0; pass < 2; ++pass) {
        put_text(svg, "<path d=\"");
        for (const eye_spot& spot : spots) {
            move_to(svg, spot.stalk_root);
            quad_to(svg, between(spot.stalk_root, spot.at, 1, 2) + point{width * 2, 0}, spot.at);
        }
        const int stroke = canvas_length(svg, width);
        close_lines(drawing, pass == 0 ? drawing.colours.outline : drawing.colours.body,
                    pass == 0 ? stroke + 2 * drawing.stroke : stroke);
    }
}

}  // namespace

void put_eye_symbols(portrait_drawing& drawing) {
    if (drawing.traits.eyes == 0) return;
    const face where = face_of(drawing.plan);
    // never so small that the eye cannot be made out on a card
    const int radius = std::max(canvas_length(drawing.svg, eye_radius(drawing.traits, where)), 10);
    // The symbols' own outline is half the drawing's stroke, but at least 2.
    const int stroke = std::max(drawing.stroke / 2, 2);
    put_eye_symbol(drawing.svg, portrait_ids::eye, radius, drawing.colours, drawing.traits, stroke);
    put_eye_symbol(drawing.svg, portrait_ids::far_eye, percent(radius, 78), drawing.colours,
                   drawing.traits, stroke);
}

void draw_eyes(portrait_drawing& drawing, const face& where) {
    const portrait_traits& traits = drawing.traits;
    const int count = traits.eyes;
    if (count == 0) return;
    eye_spots eyes;
    const eye_position how = traits.eyes_at;
    if (where.crown) {
        crown_eyes(where, how, count, eyes);
    } else {
        head_eyes(where, how, count, eyes);
    }
    // Stalks go first so that each eye sits over the tip of its stalk.
    if (how == eye_position::stalks) draw_stalks(drawing, eyes.shown(), percent(where.height, 9));
    svg_out& svg = drawing.svg;
    // far eyes first, so that near ones overlap them
    for (const bool far : {true, false}) {
        for (const eye_spot& spot : eyes.shown()) {
            if (spot.far != far) continue;
            const point at = canvas_point(svg, spot.at);
            put_text(svg, "<use class=\"eye\" href=\"#");
            put_text(svg, svg.id_prefix);
            put_text(svg, far ? portrait_ids::far_eye : portrait_ids::eye);
            put_text(svg, "\"");
            put_attribute(svg, "x", at.x);
            put_attribute(svg, "y", at.y);
            put_text(svg, "/>");
        }
    }
}
