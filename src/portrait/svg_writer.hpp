#pragma once

#include <cstdint>
#include <string_view>

#include "core/text_buffer.hpp"
#include "portrait/colour.hpp"
#include "portrait/geometry.hpp"

// Writing the portrait's SVG: whole numbers only, each written digit by digit, so the bytes are
// the same on every machine. The species is laid out in millimetres and drawn through a frame
// that maps them onto the picture's canvas.

// The canvas: the picture's viewBox is "0 0 width height", and the whole picture is drawn in
// its units.
struct canvas_size {
    int width = 0;
    int height = 0;
};
inline constexpr canvas_size canvas{1600, 1200};

// Canvas point = origin + model point * num / den, computed as a multiplication by a fixed-point
// factor (num / den in units of 2^-16), since a thousand divisions would cost more than the rest.
struct svg_frame {
    point origin;
    int num = 1;
    int den = 1;
    std::int64_t factor = 1 << 16;
};

svg_frame make_frame(point origin, int num, int den);

// The SVG being written, and the frame its species' points go through.
struct svg_out {
    text_buffer& out;
    svg_frame frame;
    std::string_view id_prefix;  // makes each portrait's ids its own in a page of several
};

// Inline, so that a literal's length is known where it is written and its copy is a few moves:
// a portrait writes some two thousand pieces.
inline void put_text(svg_out& svg, std::string_view text) {
    advance_to(svg.out, copy_text(room(svg.out, text.size()), text));
}

void put_number(svg_out& svg, int value);
// A whole number of thousandths as a decimal: 1250 as "1.25", 5 as "0.005".
void put_thousandths(svg_out& svg, int thousandths);

// A model point through the frame, as "x y"; a model length through the frame.
void put_point(svg_out& svg, point model);
int canvas_length(const svg_out& svg, int model_length);
point canvas_point(const svg_out& svg, point model);

// A path command and its points: "M", "L" or "Q" followed by one or two points.
void move_to(svg_out& svg, point p);
void line_to(svg_out& svg, point p);
void quad_to(svg_out& svg, point control, point p);
// A path command at a canvas point, written as it is: "M", "L", "q", ... followed by "x y".
void put_canvas_command(svg_out& svg, char letter, int x, int y);

// A circular arc of `radius` to `p`, turning clockwise on the screen when `clockwise`.
void arc_to(svg_out& svg, int radius, bool clockwise, point p);

// ` transform="translate(X Y) scale(S)"`, the scale in thousandths; -1000 mirrors left to
// right.
void put_transform(svg_out& svg, point shift, int thousandths);

// ` id="PREFIXname"` and `url(#PREFIXname)`.
void put_id(svg_out& svg, std::string_view name);
void put_url(svg_out& svg, std::string_view name);
// `<use href="#PREFIXname"` with nothing closed, for the caller's attributes.
void open_use(svg_out& svg, std::string_view name);

// ` NAME="VALUE"` for a number and for a colour.
void put_attribute(svg_out& svg, std::string_view name, int value);
void put_attribute(svg_out& svg, std::string_view name, colour value);
