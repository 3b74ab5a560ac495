#pragma once

#include <cstdint>

// Plane geometry for the portrait in whole numbers only. A picture must come out as the same
// bytes natively and in the WebAssembly build, and the C libraries' sin, cos and sqrt may differ
// there in the last bit; integers cannot. Lengths are millimetres of the species' world, angles
// whole degrees (0 points right, 90 down, as on a screen whose y grows downwards), and unit
// vectors have the length `unit`.

struct point {
    int x = 0;
    int y = 0;

    friend bool operator==(point, point) = default;
};

inline constexpr int unit = 4096;

inline point operator+(point a, point b) {
    return {a.x + b.x, a.y + b.y};
}

inline point operator-(point a, point b) {
    return {a.x - b.x, a.y - b.y};
}

// `share` percent of `value`, rounded towards zero.
inline int percent(int value, int share) {
    return value * share / 100;
}

// `p` times num / den, each coordinate rounded towards zero.
inline point scaled(point p, int num, int den) {
    return {static_cast<int>(std::int64_t{p.x} * num / den),
            static_cast<int>(std::int64_t{p.y} * num / den)};
}

// The point num / den of the way from a to b.
inline point between(point a, point b, int num, int den) {
    return a + scaled(b - a, num, den);
}

// sin and cos of a whole angle in degrees, times `unit`.
int sine(int degrees);
int cosine(int degrees);

// The unit vector at `degrees`.
inline point direction(int degrees) {
    return {cosine(degrees), sine(degrees)};
}

// The point `length` away from `from` at `degrees`.
inline point polar(point from, int length, int degrees) {
    return from + scaled(direction(degrees), length, unit);
}

// The direction from `from` to `to` in whole degrees, 0 to 359 (0 right, 90 down).
int angle_of(point from, point to);

// The largest whole number whose square is at most `value` (0 for a negative value).
std::int64_t square_root(std::int64_t value);

int distance(point a, point b);

// The vector `v` at length `unit`, give or take five percent, which a direction can spare;
// the zero vector stays zero.
point normalised(point v);

// `v` turned a quarter turn clockwise on the screen: (1, 0) becomes (0, 1).
inline point quarter_turn(point v) {
    return {-v.y, v.x};
}

// The middle joint of a limb whose two bones, `first` and `second` long, run from `root` to
// `end`, bent to the side `bend` gives (+1 or -1, looking from root to end: +1 bends clockwise
// on the screen). When the limb cannot reach, the joint lies on the straight line.
point middle_joint(point root, point end, int first, int second, int bend);
