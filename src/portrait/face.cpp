// The face: eyes as many as the record says and where it says, none for a blind species; a mouth
// that shows its teeth or fangs; horns, tusks and a spear. A bilateral species wears them on its
// head, seen from three quarters so that both eyes of a pair show; a radial one on the crown of
// its body.

#include <algorithm>
#include <array>
#include <string_view>

#include "portrait/drawing.hpp"
#include "portrait/limbs.hpp"

namespace {

enum class placement { narrow, front, wide, stalks, all_around };

placement placement_of(std::string_view text) {
    if (text.starts_with("Narrow")) return placement::narrow;
    if (text.starts_with("Front")) return placement::front;
    if (text.starts_with("Eyes on Stalks")) return placement::stalks;
    if (text.starts_with("All-Around")) return placement::all_around;
    return placement::wide;
}

int eyes_shown(const creature_data_type& creature) {
    return creature.blind ? 0 : creature.number_of_eyes;
}

// Where the face is: the head of a bilateral species, the crown of a radial one.
struct face {
    point centre;    // of the skull or the crown
    point forward;   // unit vector towards the snout (or the viewer's right)
    point up;        // unit vector towards the crown
    int length = 0;  // the head's length, or the crown's width
    int height = 0;
    bool crown = false;

    // `along` percent of the length forward of the centre, `rise` percent of the height up.
    point at(int along, int rise) const {
        return centre + scaled(forward, percent(length, along), unit) +
               scaled(up, percent(height, rise), unit);
    }
};

face face_of(const portrait_plan& plan) {
    face result;
    if (plan.head.present) {
        const head_plan& head = plan.head;
        result.forward = normalised(head.snout - head.back);
        result.up = {result.forward.y, -result.forward.x};
        result.centre = between(head.back, head.snout, 1, 2);
        result.length = distance(head.back, head.snout);
        result.height = head.height;
        return result;
    }
    const tube_node& crown = plan.parts[0].shape.nodes[plan.parts[0].shape.count - 1];
    result.centre = crown.at;
    result.forward = {unit, 0};
    result.up = {0, -unit};
    result.length = crown.half_width * 2;
    result.height = crown.half_width * 2;
    result.crown = true;
    return result;
}

// The model radius of an eye: smaller the more eyes share the face.
int eye_radius(const creature_data_type& creature, const face& where) {
    const int count = creature.number_of_eyes;
    int share = count <= 2 ? 22 : (count <= 4 ? 16 : (count <= 8 ? 12 : 10));
    if (where.crown) share = share * 2 / 3;
    if (creature.vision.starts_with("Extraordinary") ||
        creature.vision.starts_with("Astonishing")) {
        share += 2;
    }
    return percent(where.height, share);
}

struct eye_spot {
    point at;
    bool far = false;
    point stalk_root;
    bool stalked = false;
};

eye_spot spot_at(point at, bool far) {
    eye_spot spot;
    spot.at = at;
    spot.far = far;
    return spot;
}

// Eyes on a head: in pairs, the near eye of a pair on the side of the face and the far one
// showing beyond the bridge of the nose; an odd eye in the middle of the brow.
int head_eyes(const face& head, placement where, int count, std::array<eye_spot, 12>& spots) {
    struct pair_place {
        int along, rise, far_along, far_rise;
    };
    pair_place first{14, 14, 28, 34};
    switch (where) {
        case placement::narrow:
            first = {22, 16, 30, 30};
            break;
        case placement::front:
            break;
        case placement::wide:
        case placement::all_around:
            first = {0, 4, 6, 40};
            break;
        case placement::stalks:
            first = {-6, 40, 6, 40};
            break;
    }
    const int step = count > 6 ? 11 : 15;
    int shown = 0;
    for (int k = 0; k < count / 2; ++k) {
        const int back = step * k * (where == placement::all_around ? 2 : 1) / 2;
        const int rise = k % 2 == 0 ? 0 : 12;
        spots[shown++] = spot_at(head.at(first.along - back, first.rise + rise), false);
        spots[shown++] = spot_at(head.at(first.far_along - back, first.far_rise - rise / 2), true);
    }
    if (count % 2 == 1)
        spots[shown++] = spot_at(head.at(first.along + 2, count == 1 ? 22 : 46), false);
    if (where == placement::stalks) {
        for (int k = 0; k < shown; ++k) {
            eye_spot& spot = spots[k];
            spot.stalk_root = spot.at;
            spot.stalked = true;
            const int lean = (k % 4) * 14 - 20;
            spot.at = polar(spot.at, percent(head.height, 85), 270 + lean);
        }
    }
    return shown;
}

// Eyes on a radial crown: a ring all round it, or an arc facing the viewer.
int crown_eyes(const face& crown, placement where, int count, std::array<eye_spot, 12>& spots) {
    const int ring = percent(crown.length, where == placement::all_around ? 30 : 38);
    int spread = 360 / count;
    if (where == placement::narrow) spread = 14;
    if (where == placement::front) spread = 22;
    if (where == placement::wide || where == placement::stalks) spread = 36;
    for (int k = 0; k < count; ++k) {
        const int azimuth = where == placement::all_around
                                ? 90 + spread * k
                                : 90 + spread * (2 * k - (count - 1)) / 2;
        const point at = crown.at(ring * cosine(azimuth) / unit * 100 / crown.length,
                                  -8 - 14 * sine(azimuth) / unit);
        eye_spot& spot = spots[k];
        spot = spot_at(at, sine(azimuth) < 0);
        if (where == placement::stalks) {
            spot.stalk_root = at;
            spot.stalked = true;
            spot.at = polar(at, percent(crown.height, 60), 270 + 50 * cosine(azimuth) / unit);
        }
    }
    return count;
}

void put_eye_symbol(svg_out& svg, std::string_view name, int radius, const palette& colours,
                    const creature_data_type& creature, int stroke) {
    put_text(svg, "<g");
    put_id(svg, name);
    put_text(svg, "><circle");
    put_attribute(svg, "r", radius);
    put_text(svg, " fill=\"#fbf6e6\"");
    put_attribute(svg, "stroke", colours.outline);
    put_attribute(svg, "stroke-width", stroke);
    put_text(svg, "/><circle");
    put_attribute(svg, "r", percent(radius, 66));
    const bool dim = creature.vision.starts_with("Virtually Blind");
    put_attribute(svg, "fill", dim ? lighter(colours.iris, 70) : colours.iris);
    put_text(svg, "/>");
    if (!dim) {
        put_text(svg, "<ellipse");
        int wide = percent(radius, 32);
        int tall = percent(radius, 32);
        if (creature.diet == diet_type::carnivore)
            wide = percent(radius, 14), tall = percent(radius, 52);
        if (creature.diet == diet_type::herbivore)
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
    for (int pass = 0; pass < 2; ++pass) {
        put_text(svg, "<path d=\"");
        for (const eye_spot& spot : spots) {
            move_to(svg, spot.stalk_root);
            quad_to(svg, between(spot.stalk_root, spot.at, 1, 2) + point{width * 2, 0}, spot.at);
        }
        put_text(svg, "\" fill=\"none\"");
        const int stroke = canvas_length(svg, width);
        put_attribute(svg, "stroke", pass == 0 ? drawing.colours.outline : drawing.colours.body);
        put_attribute(svg, "stroke-width", pass == 0 ? stroke + 2 * drawing.stroke : stroke);
        put_text(svg, " stroke-linecap=\"round\"/>");
    }
}

void draw_eyes(portrait_drawing& drawing, const face& where) {
    const creature_data_type& creature = drawing.creature;
    const int count = eyes_shown(creature);
    if (count == 0) return;
    std::array<eye_spot, 12> spots{};
    const placement how = placement_of(creature.eye_placement);
    const int shown =
        where.crown ? crown_eyes(where, how, count, spots) : head_eyes(where, how, count, spots);
    if (how == placement::stalks) {
        draw_stalks(drawing, {spots.data(), static_cast<std::size_t>(shown)},
                    percent(where.height, 9));
    }
    svg_out& svg = drawing.svg;
    // far eyes first, so that near ones overlap them
    for (const bool far : {true, false}) {
        for (int k = 0; k < shown; ++k) {
            if (spots[k].far != far) continue;
            const point at = canvas_point(svg, spots[k].at);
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

void open_mark(portrait_drawing& drawing, std::string_view mark) {
    put_text(drawing.svg, "<path class=\"");
    put_text(drawing.svg, mark);
    put_text(drawing.svg, "\" d=\"");
}

void close_filled(portrait_drawing& drawing, colour fill) {
    svg_out& svg = drawing.svg;
    put_text(svg, "\"");
    put_attribute(svg, "fill", fill);
    put_attribute(svg, "stroke", drawing.colours.outline);
    put_attribute(svg, "stroke-width", drawing.stroke * 3 / 4);
    put_text(svg, " stroke-linejoin=\"round\"/>");
}

// A pointed tooth hanging from `at`, `length` long along `down`.
void put_tooth(svg_out& svg, point at, point along, point down, int width, int length, bool blunt) {
    const point left = at - scaled(along, width, unit);
    const point right = at + scaled(along, width, unit);
    move_to(svg, left);
    if (blunt) {
        line_to(svg, left + scaled(down, length, unit));
        line_to(svg, right + scaled(down, length, unit));
    } else {
        line_to(svg, at + scaled(down, length, unit));
    }
    line_to(svg, right);
    put_text(svg, "Z");
}

// The mouth from `corner` to `front`, with the teeth and fangs the species bears.
void draw_mouth(portrait_drawing& drawing, const face& where, point corner, point front) {
    const creature_data_type& creature = drawing.creature;
    svg_out& svg = drawing.svg;
    const point down{-where.up.x, -where.up.y};
    const point along = normalised(front - corner);
    put_text(svg, "<path d=\"");
    move_to(svg, corner);
    quad_to(svg, between(corner, front, 1, 2) + scaled(down, percent(where.height, 6), unit),
            front);
    put_text(svg, "\" fill=\"none\"");
    put_attribute(svg, "stroke", drawing.colours.outline);
    put_attribute(svg, "stroke-width", drawing.stroke);
    put_text(svg, " stroke-linecap=\"round\"/>");
    const bool sharp = has_weapon(creature, "Sharp Teeth");
    const bool blunt = has_weapon(creature, "Blunt Teeth");
    if (sharp || blunt) {
        open_mark(drawing, "weapon teeth");
        const int teeth = 5;
        for (int k = 1; k <= teeth; ++k) {
            const point at =
                between(corner, front, k, teeth + 1) + scaled(down, percent(where.height, 4), unit);
            put_tooth(svg, at, along, down, percent(where.height, 4),
                      percent(where.height, blunt ? 7 : 11), blunt);
        }
        close_filled(drawing, drawing.colours.ivory);
    }
    const bool venom =
        has_poison(creature, "Poison fangs") || has_poison(creature, "Corrosive fangs");
    if (has_weapon(creature, "Fangs") || venom) {
        open_mark(drawing, "weapon fangs");
        for (const int share : {62, 84}) {
            const point at = between(corner, front, share, 100);
            put_tooth(svg, at, along, down, percent(where.height, 6), percent(where.height, 30),
                      false);
        }
        close_filled(drawing, drawing.colours.ivory);
        if (venom) {
            const point drop =
                between(corner, front, 84, 100) + scaled(down, percent(where.height, 40), unit);
            const point at = canvas_point(svg, drop);
            put_text(svg, "<circle");
            put_attribute(svg, "cx", at.x);
            put_attribute(svg, "cy", at.y);
            put_attribute(svg, "r", canvas_length(svg, percent(where.height, 5)) + 2);
            put_text(svg, " fill=\"#9bd14a\"/>");
        }
    }
}

// A horn as a tapering, curving tube.
void put_horn(portrait_drawing& drawing, point root, int angle, int curl, int length, int width) {
    put_tube(drawing.svg, curling_tube(root, angle, curl, length, width, width / 8 + 1, 4));
}

void draw_horns(portrait_drawing& drawing, const face& where) {
    const creature_data_type& creature = drawing.creature;
    const int h = where.height;
    const int facing = angle_of({}, where.forward);
    const bool large = has_weapon(creature, "Large Horns or Tusks");
    const bool tusks = large && creature.diet != diet_type::herbivore;
    if (has_weapon(creature, "Horns") || (large && !tusks)) {
        open_mark(drawing, "weapon horns");
        const int length = percent(h, large ? 160 : 80);
        const int width = percent(h, large ? 16 : 11);
        if (where.crown) {
            // one to each side of the crown, sweeping outwards
            put_horn(drawing, where.at(-28, 36), 250, -50, length, width);
            put_horn(drawing, where.at(28, 36), 290, 50, length, width);
        } else {
            put_horn(drawing, where.at(-10, 40), facing - 110, large ? 70 : 40, length, width);
            put_horn(drawing, where.at(6, 44), facing - 100, large ? 60 : 35, length, width);
        }
        close_filled(drawing, drawing.colours.ivory);
    }
    if (has_weapon(creature, "Butting Horns")) {
        // a ram's curl beside the skull, or one at each side of a crown
        open_mark(drawing, "weapon horns");
        if (where.crown) {
            put_horn(drawing, where.at(-34, 30), 200, -250, percent(h, 80), percent(h, 14));
            put_horn(drawing, where.at(34, 30), 340, 250, percent(h, 80), percent(h, 14));
        } else {
            put_horn(drawing, where.at(-8, 40), facing - 150, 290, percent(h, 130), percent(h, 20));
        }
        close_filled(drawing, darker(drawing.colours.ivory, 18));
    }
    if (tusks) {
        open_mark(drawing, "weapon tusks");
        put_horn(drawing, where.at(34, -30), facing + 40, -150, percent(h, 110), percent(h, 12));
        close_filled(drawing, drawing.colours.ivory);
    }
    if (has_weapon(creature, "Spear")) {
        open_mark(drawing, "weapon spear");
        put_horn(drawing, where.at(40, 0), facing - 4, 0, percent(where.length, 120),
                 percent(h, 10));
        close_filled(drawing, drawing.colours.ivory);
    }
}

// A limbless species with claws bears them as pincers at its mouth.
bool has_limbs(const portrait_plan& plan) {
    for (int k = 0; k < plan.limb_count; ++k) {
        if (plan.limbs[k].role != limb_role::extra) return true;
    }
    return false;
}

void draw_pincers(portrait_drawing& drawing, const face& where, point mouth) {
    const creature_data_type& creature = drawing.creature;
    if (has_limbs(drawing.plan)) return;
    if (!has_weapon(creature, "Small Claws") && !has_weapon(creature, "Large Claws")) return;
    const int facing = angle_of({}, where.forward);
    const int size = percent(where.height, has_weapon(creature, "Large Claws") ? 90 : 55);
    open_mark(drawing, "weapon claws");
    put_horn(drawing, mouth, facing + 30, -70, size, percent(where.height, 12));
    put_horn(drawing, mouth, facing + 60, -70, size, percent(where.height, 12));
    close_filled(drawing, drawing.colours.ivory);
}

void draw_digging_plate(portrait_drawing& drawing, const face& where) {
    if (!drawing.plan.digging_snout) return;
    const int facing = angle_of({}, where.forward);
    open_mark(drawing, "digging");
    put_horn(drawing, where.at(30, 30), facing + 20, 40, percent(where.length, 50),
             percent(where.height, 22));
    close_filled(drawing, drawing.colours.horn);
}

// An energy feeder shows a mouth only for the teeth or fangs in it.
bool has_mouth(const creature_data_type& creature) {
    return creature.diet != diet_type::ergivore || has_weapon(creature, "Sharp Teeth") ||
           has_weapon(creature, "Blunt Teeth") || has_weapon(creature, "Fangs") ||
           has_poison(creature, "Poison fangs") || has_poison(creature, "Corrosive fangs");
}

}  // namespace

void put_eye_symbols(portrait_drawing& drawing) {
    if (eyes_shown(drawing.creature) == 0) return;
    const face where = face_of(drawing.plan);
    // never so small that the eye cannot be made out on a card
    const int radius =
        std::max(canvas_length(drawing.svg, eye_radius(drawing.creature, where)), 10);
    const int stroke = std::max(drawing.stroke / 2, 2);
    put_eye_symbol(drawing.svg, portrait_ids::eye, radius, drawing.colours, drawing.creature,
                   stroke);
    put_eye_symbol(drawing.svg, portrait_ids::far_eye, percent(radius, 78), drawing.colours,
                   drawing.creature, stroke);
}

void draw_face(portrait_drawing& drawing) {
    const face where = face_of(drawing.plan);
    point mouth = where.at(50, -18);
    if (where.crown) {
        mouth = where.at(0, -26);
        if (has_mouth(drawing.creature)) {
            draw_mouth(drawing, where, where.at(-18, -22), where.at(18, -22));
        }
    } else if (has_mouth(drawing.creature)) {
        const int reach = drawing.creature.diet == diet_type::carnivore ? -10 : 10;
        draw_mouth(drawing, where, where.at(reach, -16), where.at(48, -12));
    }
    draw_horns(drawing, where);
    draw_pincers(drawing, where, mouth);
    draw_digging_plate(drawing, where);
    draw_eyes(drawing, where);
}
