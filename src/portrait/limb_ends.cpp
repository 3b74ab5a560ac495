// A foot on the ground stands flat with its toes forward, whatever its leg's slant.

#include "portrait/limb_ends.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <limits>
#include <string_view>

#include "portrait/fixed_list.hpp"
#include "portrait/ids.hpp"
#include "portrait/smooth_paths.hpp"

namespace {

// A limb end's own frame: its origin at the end of the limb, `forward` along it (or, for a
// foot, along the ground towards the toes) and `down` towards the sole or palm.
struct end_frame {
    point origin;
    point forward;  // unit vectors
    point down;
    int width = 0;  // the limb's half width at its end
    int size = 0;   // the end piece's length
    // how far towards the sole a point may lie: a foot's sole is the ground
    int floor = std::numeric_limits<int>::max();

    // `p` moved back above the floor when it lies beyond it
    point above_floor(point p) const {
        const point off = p - origin;
        const auto across =
            static_cast<int>((std::int64_t{off.x} * down.x + std::int64_t{off.y} * down.y) / unit);
        return across <= floor ? p : p - scaled(down, across - floor, unit);
    }

    point at(int along, int across) const {
        return origin + scaled(forward, along, unit) + scaled(down, std::min(across, floor), unit);
    }
};

end_frame frame_of(const limb_part& limb) {
    end_frame frame;
    const tube& shape = limb.shape;
    frame.origin = tube_end(shape);
    frame.width = shape.nodes[shape.count - 1].half_width;
    frame.size = limb.end_size;
    if (limb.on_ground) {
        // the foot's toes point away from the body's middle, forward for a bilateral species
        const bool backwards = frame.origin.x < shape.nodes[0].at.x - frame.width * 3;
        frame.forward = {backwards ? -unit : unit, 0};
        frame.down = {0, unit};
        frame.floor = frame.size;
        return frame;
    }
    frame.forward = normalised(frame.origin - shape.nodes[shape.count - 2].at);
    frame.down = quarter_turn(frame.forward);
    return frame;
}

// A paint: a colour, or the colour of the <use> that draws a shared foot (currentColor), so
// that one foot serves near and far legs alike.
struct paint {
    colour shade;
    bool of_use = false;
};

void put_paint(svg_out& svg, std::string_view name, paint value) {
    if (!value.of_use) {
        put_attribute(svg, name, value.shade);
        return;
    }
    put_text(svg, " ");
    put_text(svg, name);
    put_text(svg, "=\"currentColor\"");
}

paint fill_of(const portrait_drawing& drawing, depth layer) {
    return {layer == depth::far ? drawing.colours.far_body : drawing.colours.body};
}

void open_shape(portrait_drawing& drawing, std::string_view mark) {
    put_text(drawing.svg, "<path");
    if (!mark.empty()) {
        put_text(drawing.svg, " class=\"");
        put_text(drawing.svg, mark);
        put_text(drawing.svg, "\"");
    }
    put_text(drawing.svg, " d=\"");
}

// Ends a filled shape's element; the group of the ends around it gives the outline's stroke.
void finish_shape(portrait_drawing& drawing, paint fill) {
    put_paint(drawing.svg, "fill", fill);
    put_text(drawing.svg, "/>");
}

// Closes a filled path with the outline's stroke.
void close_shape(portrait_drawing& drawing, paint fill) {
    put_text(drawing.svg, "\"");
    finish_shape(drawing, fill);
}

void put_loop(portrait_drawing& drawing, std::span<const point> points) {
    put_smooth_loop(drawing.svg, points);
}

// Where the claws of an end go: the tips of its digits or the front of its pad.
struct claw_places {
    std::array<point, 4> tips{};
    int count = 0;
};

// Digits as round-ended strokes, outlined: `count` of them fanned from the frame's origin,
// `spread` percent of the limb's width apart.
claw_places draw_digits(portrait_drawing& drawing, const end_frame& frame, int count, int length,
                        int curl, int spread, int thickness, paint fill) {
    svg_out& svg = drawing.svg;
    claw_places places;
    for (int k = 0; k < count; ++k) {
        const int across =
            count == 1 ? 0 : (2 * k - (count - 1)) * percent(frame.width, spread) / (count - 1);
        appended(places.tips, places.count, "claws") =
            frame.at(length - percent(length, 8) * k, across * 3 / 2 + curl);
    }
    // the digits' outline, then the digits themselves over it, drawn from the same path
    const int width = canvas_length(svg, thickness);
    put_text(svg, "<g");
    put_attribute(svg, "stroke", drawing.colours.outline);
    put_attribute(svg, "stroke-width", width + 2 * drawing.stroke);
    put_text(svg, "><path");
    char name_text[12];
    const std::size_t prefix = portrait_ids::digits.copy(name_text, portrait_ids::digits.size());
    const char* const name_end =
        std::to_chars(name_text + prefix, name_text + sizeof name_text, drawing.pieces++).ptr;
    const std::string_view name{name_text, static_cast<std::size_t>(name_end - name_text)};
    put_id(svg, name);
    put_text(svg, " d=\"");
    for (int k = 0; k < count; ++k) {
        const int across =
            count == 1 ? 0 : (2 * k - (count - 1)) * percent(frame.width, spread) / (count - 1);
        move_to(svg, frame.at(percent(frame.width, 40), across));
        quad_to(svg, frame.at(length * 2 / 3, across + across / 3), places.tips[k]);
    }
    put_text(svg, "\" fill=\"none\" stroke-linecap=\"round\"/></g>");
    open_use(svg, name);
    put_paint(svg, "stroke", fill);
    put_attribute(svg, "stroke-width", width);
    put_text(svg, "/>");
    return places;
}

// Claws at the tips: small ones for small claws, hooked ones for large claws, broad ones for
// digging; each reaches along the limb and hooks towards the sole or palm.
void draw_claws(portrait_drawing& drawing, const end_frame& frame, const claw_places& places,
                int size, std::string_view mark) {
    svg_out& svg = drawing.svg;
    open_shape(drawing, mark);
    for (int k = 0; k < places.count; ++k) {
        const point base = places.tips[k];
        const point back = base - scaled(frame.forward, size / 3, unit);
        move_to(svg, frame.above_floor(back - scaled(frame.down, size / 3, unit)));
        line_to(svg, frame.above_floor(base + scaled(frame.forward, size * 3 / 4, unit) +
                                       scaled(frame.down, size, unit)));
        line_to(svg, frame.above_floor(back + scaled(frame.down, size / 4, unit)));
        put_text(svg, "Z");
    }
    put_text(svg, "\"");
    put_attribute(svg, "fill", drawing.colours.ivory);
    put_attribute(svg, "stroke-width", std::max(drawing.stroke / 2, 2));
    put_text(svg, "/>");
}

claw_places draw_hoof(portrait_drawing& drawing, const end_frame& frame, bool cloven) {
    svg_out& svg = drawing.svg;
    const int w = frame.width;
    const point sole{frame.origin.x, frame.origin.y + frame.size};
    open_shape(drawing, {});
    move_to(svg, frame.origin + point{-w, -w / 3});
    line_to(svg, frame.origin + point{w + w / 4, -w / 3});
    line_to(svg, sole + point{w * 2, 0});
    line_to(svg, sole + point{-w - w / 5, 0});
    put_text(svg, "Z");
    if (cloven) {
        move_to(svg, sole + point{w, 0});
        line_to(svg, sole + point{w * 3 / 4, -frame.size * 2 / 3});
    }
    close_shape(drawing, {drawing.colours.horn});
    claw_places places;
    appended(places.tips, places.count, "claws") = sole + point{w * 3 / 2, -frame.size / 2};
    return places;
}

// A paw as a rounded pad: flat on the ground for a foot, closed round the end for a hand.
claw_places draw_paw(portrait_drawing& drawing, const end_frame& frame, paint fill) {
    const int w = frame.width;
    const int length = frame.size + w;
    svg_out& svg = drawing.svg;
    open_shape(drawing, {});
    move_to(svg, frame.at(-w, -w / 2));
    quad_to(svg, frame.at(length, -w), frame.at(length, w / 2));
    quad_to(svg, frame.at(length, frame.size), frame.at(length / 3, frame.size));
    quad_to(svg, frame.at(-w - w / 2, frame.size), frame.at(-w, -w / 2));
    close_shape(drawing, fill);
    claw_places places;
    for (int k = 0; k < 3; ++k) {
        appended(places.tips, places.count, "claws") =
            frame.at(length - percent(w, 35) * k, w / 2 + percent(w, 20) * k);
    }
    return places;
}

claw_places draw_fluke(portrait_drawing& drawing, const end_frame& frame, paint fill) {
    const int w = frame.width;
    const int length = frame.size * 2;
    // a flipper lying back along the ground (or trailing), broad at its tip
    const point back{-frame.forward.x, -frame.forward.y};
    const auto along = [&](int share, int across) {
        return frame.origin + scaled(back, percent(length, share), unit) +
               scaled(frame.down, std::min(across, frame.floor), unit);
    };
    const std::array<point, 5> flipper{along(0, -w), along(70, -w * 2), along(100, w),
                                       along(60, frame.size), along(0, w + frame.size / 2)};
    open_shape(drawing, {});
    put_loop(drawing, flipper);
    close_shape(drawing, fill.of_use ? fill : paint{darker(fill.shade, 12)});
    claw_places places;
    appended(places.tips, places.count, "claws") = frame.origin + scaled(frame.down, w, unit);
    return places;
}

claw_places draw_hand(portrait_drawing& drawing, const end_frame& frame, limb_end end, paint fill) {
    const int w = frame.width;
    const int length = frame.size;
    switch (end) {
        case limb_end::hand: {
            const claw_places fingers =
                draw_digits(drawing, frame, 4, length, 0, 90, percent(w, 55), fill);
            draw_digits(drawing, end_frame{frame.origin, frame.down, frame.forward, w / 2, length},
                        1, length / 2, 0, 90, percent(w, 60), fill);
            return fingers;
        }
        case limb_end::crude_hand:
            return draw_digits(drawing, frame, 3, length * 3 / 4, 0, 90, percent(w, 80), fill);
        case limb_end::grasping_paw:
            return draw_digits(drawing, frame, 3, length * 3 / 4, w, 90, percent(w, 65), fill);
        default:
            return draw_paw(drawing, frame, fill);
    }
}

claw_places draw_foot(portrait_drawing& drawing, const end_frame& frame, limb_end end, paint fill) {
    const int w = frame.width;
    switch (end) {
        case limb_end::hoof:
        case limb_end::cloven_hoof:
            return draw_hoof(drawing, frame, end == limb_end::cloven_hoof);
        case limb_end::fluke:
            return draw_fluke(drawing, frame, fill);
        case limb_end::crude_hand:
        case limb_end::grasping_paw: {
            // toes lying along the ground ahead of the heel, one behind another
            const end_frame ground{frame.origin + point{0, frame.size - w / 2},
                                   frame.forward,
                                   {0, unit},
                                   w,
                                   frame.size};
            draw_paw(drawing, {frame.origin, frame.forward, frame.down, w, frame.size / 2}, fill);
            return draw_digits(drawing, ground, 3, frame.size + w,
                               end == limb_end::grasping_paw ? -w / 3 : 0, 20, percent(w, 55),
                               fill);
        }
        default:
            return draw_paw(drawing, frame, fill);
    }
}

// The claws of an end, by what it is for: digging claws, which are its weapon claws too when it
// has them, or weapon claws.
void draw_claws_of(portrait_drawing& drawing, const limb_part& limb, const end_frame& frame,
                   const claw_places& places) {
    const armament& weapons = drawing.traits.weapons;
    const int w = frame.width;
    const bool large = weapons.large_claws;
    const bool armed = limb.role != limb_role::extra && (large || weapons.small_claws);
    if (limb.digging) {
        draw_claws(drawing, frame, places, w * 2, armed ? "digging weapon claws" : "digging");
    } else if (armed) {
        draw_claws(drawing, frame, places, large ? w * 3 / 2 : w * 3 / 4, "weapon claws");
    }
}

void draw_end(portrait_drawing& drawing, const limb_part& limb) {
    const end_frame frame = frame_of(limb);
    const paint fill = fill_of(drawing, limb.layer);
    if (limb.end == limb_end::feeler) {
        svg_out& svg = drawing.svg;
        const point knob = canvas_point(svg, frame.origin);
        put_text(svg, "<circle");
        put_attribute(svg, "cx", knob.x);
        put_attribute(svg, "cy", knob.y);
        put_attribute(svg, "r", canvas_length(svg, frame.width * 2) + drawing.stroke);
        finish_shape(drawing, fill);
        return;
    }
    if (limb.end == limb_end::none) return;
    const claw_places places = limb.end == limb_end::fluke
                                   ? draw_fluke(drawing, frame, fill)
                                   : draw_hand(drawing, frame, limb.end, fill);
    draw_claws_of(drawing, limb, frame, places);
}

// The shared foot a standing limb uses: digging feet have one of their own.
std::string_view foot_name(const limb_part& limb) {
    return limb.digging ? portrait_ids::digging_foot : portrait_ids::foot;
}

// A foot standing on the ground, drawn once at the origin with its toes forward, in the colour
// of the <use> that places it: every standing foot of a species is the same foot.
void put_foot(portrait_drawing& drawing, const limb_part& limb) {
    svg_out& svg = drawing.svg;
    svg_out at_origin{svg.out, make_frame({}, svg.frame.num, svg.frame.den), svg.id_prefix};
    portrait_drawing local{at_origin,       drawing.traits, drawing.plan,
                           drawing.colours, drawing.stroke, drawing.pieces};
    end_frame frame = frame_of(limb);
    frame.origin = {};
    frame.forward = {unit, 0};
    put_text(svg, "<g");
    put_id(svg, foot_name(limb));
    put_text(svg, ">");
    const claw_places places = draw_foot(local, frame, limb.end, {{}, true});
    draw_claws_of(local, limb, frame, places);
    put_text(svg, "</g>");
    drawing.pieces = local.pieces;
}

// Where a standing limb's foot goes: at the end of the leg, mirrored when its toes point left.
void use_foot(portrait_drawing& drawing, const limb_part& limb) {
    svg_out& svg = drawing.svg;
    const end_frame frame = frame_of(limb);
    const point ankle = canvas_point(svg, frame.origin);
    open_use(svg, foot_name(limb));
    if (frame.forward.x < 0) {
        put_transform(svg, ankle, -1000);
    } else {
        put_attribute(svg, "x", ankle.x);
        put_attribute(svg, "y", ankle.y);
    }
    put_attribute(svg, "color", fill_of(drawing, limb.layer).shade);
    put_text(svg, "/>");
}

}  // namespace

void draw_limb_ends(portrait_drawing& drawing, depth layer) {
    const portrait_plan& plan = drawing.plan;
    const auto ends_here = [&](const limb_part& limb) {
        return limb.layer == layer && limb.end != limb_end::none;
    };
    if (std::none_of(plan.limbs.begin(), plan.limbs.begin() + plan.limb_count, ends_here)) return;
    svg_out& svg = drawing.svg;
    put_text(svg, "<g");
    put_attribute(svg, "stroke", drawing.colours.outline);
    put_attribute(svg, "stroke-width", drawing.stroke);
    put_text(svg, " stroke-linejoin=\"round\">");
    for (int k = 0; k < plan.limb_count; ++k) {
        const limb_part& limb = plan.limbs[k];
        if (limb.layer != layer) continue;
        if (limb.on_ground && limb.end != limb_end::none) {
            use_foot(drawing, limb);
        } else {
            draw_end(drawing, limb);
        }
    }
    put_text(svg, "</g>");
}

void put_feet(portrait_drawing& drawing) {
    const portrait_plan& plan = drawing.plan;
    bool drawn[2] = {false, false};
    for (int k = 0; k < plan.limb_count; ++k) {
        const limb_part& limb = plan.limbs[k];
        if (!limb.on_ground || limb.end == limb_end::none || drawn[limb.digging]) continue;
        put_foot(drawing, limb);
        drawn[limb.digging] = true;
    }
}
