/*
 * Writes SVG text into svg.out: integers, thousandths as short decimals, hex colours, path
 * commands and id, url and use references. Points and lengths come in model units. They are mapped
 * through svg.frame (canvas = origin + model × num / den) before printing. Every id, url and use
 * reference carries svg.id_prefix ahead of its name. Colours are blended channel by channel by
 * mixed, and lighter uses it to blend toward white.
 */
#include "report/portrait_svg.hpp"

namespace {

std::uint8_t channel_between(std::uint8_t from, std::uint8_t to, int percent) {
    // The difference is taken in int, so blending downward works: from 200 toward 0 at 25% gives
    // 200 + (-200)*25/100 = 150.
    return static_cast<std::uint8_t>(from + (to - from) * percent / 100);
}

// Writes the digits of `value` ending just before `end`; returns where they start.
char* digits_before(char* end, unsigned value) {
    // The loop is do-while, so zero still writes one digit, "0".
    do {
        *--end = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value != 0);
    return end;
}

}  // namespace

colour mixed(colour from, colour to, int percent) {
    return {channel_between(from.red, to.red, percent),
            channel_between(from.green, to.green, percent),
            channel_between(from.blue, to.blue, percent)};
}

colour darker(colour from, int percent) {
    return mixed(from, {}, percent);
}

colour lighter(colour from, int percent) {
    // At 100 percent this gives white, and at 0 it leaves the colour as it was.
    return mixed(from, {255, 255, 255}, percent);
}

void put_text(svg_out& svg, std::string_view text) {
    append(svg.out, text);
}

void put_number(svg_out& svg, int value) {
    // Room for a sign and the ten digits of a 32-bit int.
    char digits[12];
    char* const end = digits + sizeof digits;
    const bool negative = value < 0;
    char* start = digits_before(
        end, negative ? 0u - static_cast<unsigned>(value) : static_cast<unsigned>(value));
    if (negative) *--start = '-';
    append(svg.out, {start, static_cast<std::size_t>(end - start)});
}

void put_thousandths(svg_out& svg, int thousandths) {
    // The sign is written separately because put_number(0) would drop it. For example, -500 prints
    // "-0.5" and -1500 prints "-1.5".
    if (thousandths < 0) {
        put_text(svg, "-");
        thousandths = -thousandths;
    }
    put_number(svg, thousandths / 1000);
    int fraction = thousandths % 1000;
    if (fraction == 0) return;
    // Three digits are written, then trailing zeros are stripped: 250 gives ".250", then ".25".
    // Because fraction is non-zero, a digit always stays after the dot.
    char text[4] = {'.', static_cast<char>('0' + fraction / 100),
                    static_cast<char>('0' + fraction / 10 % 10),
                    static_cast<char>('0' + fraction % 10)};
    std::size_t length = 4;
    while (text[length - 1] == '0') --length;
    append(svg.out, {text, length});
}

void put_colour(svg_out& svg, colour shade) {
    constexpr std::string_view hex = "0123456789abcdef";
    // Each channel splits into its high and low four bits, so 200 (0xc8) prints "c8".
    const char text[7] = {'#',
                          hex[shade.red >> 4],
                          hex[shade.red & 15],
                          hex[shade.green >> 4],
                          hex[shade.green & 15],
                          hex[shade.blue >> 4],
                          hex[shade.blue & 15]};
    // sizeof text is 7, so only the written characters are appended; no terminator is needed.
    append(svg.out, {text, sizeof text});
}

point canvas_point(const svg_out& svg, point model) {
    // With origin (100,50), num 1, den 2 and model (10,-4), the canvas point is (105,48).
    return svg.frame.origin + scaled(model, svg.frame.num, svg.frame.den);
}

int canvas_length(const svg_out& svg, int model_length) {
    // The product is taken in 64 bits, so model_length × num can't overflow int before the
    // division.
    return static_cast<int>(std::int64_t{model_length} * svg.frame.num / svg.frame.den);
}

void put_point(svg_out& svg, point model) {
    const point p = canvas_point(svg, model);
    put_number(svg, p.x);
    put_text(svg, " ");
    put_number(svg, p.y);
}

void move_to(svg_out& svg, point p) {
    put_text(svg, "M");
    put_point(svg, p);
}

void line_to(svg_out& svg, point p) {
    put_text(svg, "L");
    put_point(svg, p);
}

void quad_to(svg_out& svg, point control, point p) {
    put_text(svg, "Q");
    put_point(svg, control);
    put_text(svg, " ");
    put_point(svg, p);
}

void curve_to(svg_out& svg, point first, point second, point p) {
    put_text(svg, "C");
    put_point(svg, first);
    put_text(svg, " ");
    put_point(svg, second);
    put_text(svg, " ");
    put_point(svg, p);
}

void arc_to(svg_out& svg, int radius, bool clockwise, point p) {
    const int r = canvas_length(svg, radius);
    put_text(svg, "A");
    put_number(svg, r);
    put_text(svg, " ");
    put_number(svg, r);
    // Both radii are equal. The flags are x-axis rotation 0, small arc, and a sweep of 1 for
    // clockwise on SVG's y-down canvas.
    put_text(svg, clockwise ? " 0 0 1 " : " 0 0 0 ");
    put_point(svg, p);
}

void put_id(svg_out& svg, std::string_view name) {
    put_text(svg, " id=\"");
    // The prefix goes before the name; put_url and open_use build the same reference.
    put_text(svg, svg.id_prefix);
    put_text(svg, name);
    put_text(svg, "\"");
}

void put_url(svg_out& svg, std::string_view name) {
    put_text(svg, "url(#");
    put_text(svg, svg.id_prefix);
    put_text(svg, name);
    put_text(svg, ")");
}

void open_use(svg_out& svg, std::string_view name) {
    // The tag is left open, so the caller can add attributes and then close it with "/>".
    put_text(svg, "<use href=\"#");
    put_text(svg, svg.id_prefix);
    put_text(svg, name);
    put_text(svg, "\"");
}

void put_attribute(svg_out& svg, std::string_view name, int value) {
    // The leading space lets an attribute follow a tag name or another attribute directly.
    put_text(svg, " ");
    put_text(svg, name);
    put_text(svg, "=\"");
    put_number(svg, value);
    put_text(svg, "\"");
}

void put_attribute(svg_out& svg, std::string_view name, colour value) {
    put_text(svg, " ");
    put_text(svg, name);
    put_text(svg, "=\"");
    put_colour(svg, value);
    put_text(svg, "\"");
}
