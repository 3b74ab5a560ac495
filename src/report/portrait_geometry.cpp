#include "report/portrait_geometry.hpp"

#include <array>
#include <bit>

namespace {

// sin of 0 to 90 degrees, times 4096, rounded.
constexpr std::array<short, 91> quarter_sine{
    0,    71,   143,  214,  286,  357,  428,  499,  570,  641,  711,  782,  852,  921,  991,  1060,
    1129, 1198, 1266, 1334, 1401, 1468, 1534, 1600, 1666, 1731, 1796, 1860, 1923, 1986, 2048, 2110,
    2171, 2231, 2290, 2349, 2408, 2465, 2522, 2578, 2633, 2687, 2741, 2793, 2845, 2896, 2946, 2996,
    3044, 3091, 3138, 3183, 3228, 3271, 3314, 3355, 3396, 3435, 3474, 3511, 3547, 3582, 3617, 3650,
    3681, 3712, 3742, 3770, 3798, 3824, 3849, 3873, 3896, 3917, 3937, 3956, 3974, 3991, 4006, 4021,
    4034, 4046, 4056, 4065, 4074, 4080, 4086, 4090, 4094, 4095, 4096};
static_assert(quarter_sine.back() == unit);

}  // namespace

int sine(int degrees) {
    degrees %= 360;
    if (degrees < 0) degrees += 360;
    if (degrees <= 90) return quarter_sine[degrees];
    if (degrees <= 180) return quarter_sine[180 - degrees];
    if (degrees <= 270) return -quarter_sine[degrees - 180];
    return -quarter_sine[360 - degrees];
}

int cosine(int degrees) {
    return sine(degrees + 90);
}

int angle_of(point from, point to) {
    const point v = normalised(to - from);
    // the angle from the x axis of the quarter the vector lies in, found in the table of sines
    const int rise = v.y < 0 ? -v.y : v.y;
    int degrees = 0;
    while (degrees < 90 && quarter_sine[degrees + 1] <= rise) ++degrees;
    if (degrees < 90 && quarter_sine[degrees + 1] - rise < rise - quarter_sine[degrees]) ++degrees;
    if (v.x < 0) degrees = 180 - degrees;
    if (v.y < 0) degrees = 360 - degrees;
    return degrees % 360;
}

std::int64_t square_root(std::int64_t value) {
    if (value <= 0) return 0;
    // Newton's method from a power of two above the root: each step stays at or above the root
    // until it settles.
    const auto bits = std::bit_width(static_cast<std::uint64_t>(value));
    std::int64_t root = std::int64_t{1} << ((bits + 1) / 2);
    std::int64_t next = (root + value / root) / 2;
    while (next < root) {
        root = next;
        next = (root + value / root) / 2;
    }
    return root;
}

int distance(point a, point b) {
    const std::int64_t dx = b.x - a.x;
    const std::int64_t dy = b.y - a.y;
    return static_cast<int>(square_root(dx * dx + dy * dy));
}

point normalised(point v) {
    const int length = distance({}, v);
    if (length == 0) return {};
    return scaled(v, unit, length);
}

point middle_joint(point root, point end, int first, int second, int bend) {
    const std::int64_t reach = distance(root, end);
    const point along = normalised(end - root);
    if (reach == 0) return polar(root, first, bend > 0 ? 90 : -90);
    if (reach >= first + second) {
        return root + scaled(along, first, unit);
    }
    // The joint lies `foot` along the line from the root and `rise` off it.
    const std::int64_t a = first;
    const std::int64_t b = second;
    std::int64_t foot = (a * a - b * b + reach * reach) / (2 * reach);
    if (foot > a) foot = a;
    if (foot < -a) foot = -a;
    const auto rise = static_cast<int>(square_root(a * a - foot * foot));
    const point off = quarter_turn(along);
    return root + scaled(along, static_cast<int>(foot), unit) + scaled(off, rise * bend, unit);
}
