/*
 * Turns numbers, colours, points and path commands into SVG text appended to a text buffer. Each
 * writer reserves the most room it can need, writes characters by hand and advances past only what
 * it wrote. Model points and lengths go through the frame's fixed-point factor first. Ids, urls
 * and use references all carry the writer's id prefix.
 */
#include "portrait/svg_writer.hpp"

#include <array>

namespace {

char digit(unsigned value) {
    return static_cast<char>('0' + value);
}

// "00" to "99", for writing two digits at a time.
constexpr auto digit_pairs = [] {
    std::array<char, 200> pairs{};
    for (int k = 0; k < 100; ++k) {
        pairs[2 * k] = static_cast<char>('0' + k / 10);
        pairs[2 * k + 1] = static_cast<char>('0' + k % 10);
    }
    return pairs;
}();

void put_pair(char* at, unsigned value) {
    at[0] = digit_pairs[2 * value];
    at[1] = digit_pairs[2 * value + 1];
}

// Writes `value` at `at` and returns the end. A portrait writes some five hundred numbers, nearly
// all of them under 10,000: those are written two digits at a time, without a loop.
char* write_number(char* at, int value) {
    auto magnitude = static_cast<unsigned>(value);
    if (value < 0) {
        *at++ = '-';
        // The value is negated as unsigned, so the lowest int's magnitude of 2147483648 comes out
        // right, where negating the int would overflow.
        magnitude = 0u - magnitude;
    }
    if (magnitude < 10) {
        *at = digit(magnitude);
        return at + 1;
    }
    if (magnitude < 100) {
        put_pair(at, magnitude);
        return at + 2;
    }
    if (magnitude < 1000) {
        *at = digit(magnitude / 100);
        put_pair(at + 1, magnitude % 100);
        return at + 3;
    }
    if (magnitude < 10000) {
        put_pair(at, magnitude / 100);
        put_pair(at + 2, magnitude % 100);
        return at + 4;
    }
    // From 10,000 up, digits are collected lowest first and then written back in reverse. Ten
    // places hold any unsigned int.
    char digits[10];
    int count = 0;
    while (magnitude != 0) {
        digits[count++] = digit(magnitude % 10);
        magnitude /= 10;
    }
    while (count > 0) *at++ = digits[--count];
    return at;
}

// The room a number takes at most: a sign and ten digits.
constexpr std::size_t number_room = 11;

}  // namespace

void put_number(svg_out& svg, int value) {
    // advance_to keeps only the characters write_number actually wrote, out of the eleven
    // reserved.
    advance_to(svg.out, write_number(room(svg.out, number_room), value));
}

void put_thousandths(svg_out& svg, int thousandths) {
    // The sign is written on its own, so the whole part and the fraction are formatted from the
    // magnitude. For example, -1250 becomes '-', '1' and '.25'.
    if (thousandths < 0) {
        put_text(svg, "-");
        thousandths = -thousandths;
    }
    put_number(svg, thousandths / 1000);
    int fraction = thousandths % 1000;
    if (fraction == 0) return;
    char text[4] = {'.', static_cast<char>('0' + fraction / 100),
                    static_cast<char>('0' + fraction / 10 % 10),
                    static_cast<char>('0' + fraction % 10)};
    std::size_t length = 4;
    while (text[length - 1] == '0') --length;
    put_text(svg, {text, length});
}

namespace {

// "#rrggbb" at `at`; returns the end.
char* write_colour(char* at, colour shade) {
    constexpr std::string_view hex = "0123456789abcdef";
    at[0] = '#';
    // The high and low four bits of each channel pick the hex digits: a red of 200 gives 'c8'.
    at[1] = hex[shade.red >> 4];
    at[2] = hex[shade.red & 15];
    at[3] = hex[shade.green >> 4];
    at[4] = hex[shade.green & 15];
    at[5] = hex[shade.blue >> 4];
    at[6] = hex[shade.blue & 15];
    return at + 7;
}

}  // namespace

svg_frame make_frame(point origin, int num, int den) {
    // The factor is num / den in units of 2^-16, taken once per frame. For example, num 3 and den
    // 4 give 196608 / 4 = 49152.
    return {origin, num, den, (std::int64_t{num} << 16) / den};
}

int canvas_length(const svg_out& svg, int model_length) {
    // A length is multiplied by the factor and shifted back down. 100 with factor 49152 gives
    // 4915200 >> 16 = 75. The shift rounds down, so -101 gives -76 while 101 gives 75.
    return static_cast<int>((model_length * svg.frame.factor) >> 16);
}

point canvas_point(const svg_out& svg, point model) {
    return svg.frame.origin + point{canvas_length(svg, model.x), canvas_length(svg, model.y)};
}

void put_canvas_command(svg_out& svg, char letter, int x, int y) {
    // The reserved room covers a letter, two numbers and the space between them. The letter '\0'
    // writes a bare point.
    char* at = room(svg.out, 2 * number_room + 2);
    if (letter != '\0') *at++ = letter;
    at = write_number(at, x);
    *at++ = ' ';
    advance_to(svg.out, write_number(at, y));
}

namespace {

// A command letter (or none) and a model point through the frame, written at once.
void put_command(svg_out& svg, char letter, point model) {
    const point p = canvas_point(svg, model);
    put_canvas_command(svg, letter, p.x, p.y);
}

}  // namespace

void put_point(svg_out& svg, point model) {
    put_command(svg, '\0', model);
}

void move_to(svg_out& svg, point p) {
    put_command(svg, 'M', p);
}

void line_to(svg_out& svg, point p) {
    put_command(svg, 'L', p);
}

void quad_to(svg_out& svg, point control, point p) {
    put_command(svg, 'Q', control);
    // The end point uses a space in place of a letter, giving "Q cx cy ex ey".
    put_command(svg, ' ', p);
}

void arc_to(svg_out& svg, int radius, bool clockwise, point p) {
    const int r = canvas_length(svg, radius);
    put_text(svg, "A");
    // The radius is scaled like any model length and written twice, as a circle's two radii. It is
    // followed by rotation 0, the small-arc flag 0, and a sweep flag of 1 for clockwise.
    put_number(svg, r);
    put_text(svg, " ");
    put_number(svg, r);
    put_text(svg, clockwise ? " 0 0 1 " : " 0 0 0 ");
    put_point(svg, p);
}

void put_transform(svg_out& svg, point shift, int thousandths) {
    put_text(svg, " transform=\"translate(");
    put_number(svg, shift.x);
    put_text(svg, " ");
    put_number(svg, shift.y);
    // -1000 is written as "scale(-1 1)", which flips x only. Any other value scales both axes by
    // the same factor.
    if (thousandths == -1000) {
        put_text(svg, ") scale(-1 1)\"");
        return;
    }
    put_text(svg, ") scale(");
    put_thousandths(svg, thousandths);
    put_text(svg, ")\"");
}

void put_id(svg_out& svg, std::string_view name) {
    put_text(svg, " id=\"");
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
    put_text(svg, "<use href=\"#");
    put_text(svg, svg.id_prefix);
    put_text(svg, name);
    put_text(svg, "\"");
}

void put_attribute(svg_out& svg, std::string_view name, int value) {
    // The space, the equals sign and the two quotes take four bytes beyond the name and the
    // number.
    char* at = room(svg.out, name.size() + number_room + 4);
    *at++ = ' ';
    at = copy_text(at, name);
    *at++ = '=';
    *at++ = '"';
    at = write_number(at, value);
    *at++ = '"';
    advance_to(svg.out, at);
}

void put_attribute(svg_out& svg, std::string_view name, colour value) {
    char* at = room(svg.out, name.size() + 11);
    *at++ = ' ';
    at = copy_text(at, name);
    *at++ = '=';
    *at++ = '"';
    at = write_colour(at, value);
    *at++ = '"';
    advance_to(svg.out, at);
}
