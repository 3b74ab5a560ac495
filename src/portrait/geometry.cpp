#include "portrait/geometry.hpp"

#include <algorithm>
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

// The length of `v` within 5 percent, without a root: 31/32 of the longer side and 3/8 of the
// shorter (at most 5 percent short, 4 percent long). A direction needs no more.
int rough_length(point v) {
    const int across = v.x < 0 ? -v.x : v.x;
    const int up = v.y < 0 ? -v.y : v.y;
    const std::int64_t longer = across > up ? across : up;
    const std::int64_t shorter = across > up ? up : across;
    return static_cast<int>((longer * 31 / 32) + (shorter * 3 / 8));
}

}  // namespace

int sine(int degrees) {
    // the whole circle from the quarter, once, so that a sine is a look-up
    static constexpr auto circle = [] {
        std::array<short, 360> sines{};
        for (int d = 0; d < 360; ++d) {
            const int quarter = d <= 90 ? d : (d <= 180 ? 180 - d : (d <= 270 ? d - 180 : 360 - d));
            sines[d] =
                static_cast<short>(d <= 180 ? quarter_sine[quarter] : -quarter_sine[quarter]);
        }
        return sines;
    }();
    degrees %= 360;
    return circle[degrees < 0 ? degrees + 360 : degrees];
}

int cosine(int degrees) {
    return sine(degrees + 90);
}

int angle_of(point from, point to) {
    const point v = to - from;
    const int length = distance(from, to);
    if (length == 0) return 0;
    // the angle from the x axis of the quarter the vector lies in: the last degree of the table
    // of sines at or below its rise, or the next one when that is nearer
    const auto rise = static_cast<int>(std::int64_t{v.y < 0 ? -v.y : v.y} * unit / length);
    const auto after = std::upper_bound(quarter_sine.begin(), quarter_sine.end(), rise);
    int degrees = static_cast<int>(after - quarter_sine.begin()) - 1;
    if (degrees < 90 && quarter_sine[degrees + 1] - rise < rise - quarter_sine[degrees]) ++degrees;
    if (v.x < 0) degrees = 180 - degrees;
    if (v.y < 0) degrees = 360 - degrees;
    return degrees % 360;
}

std::int64_t square_root(std::int64_t value) {
    if (value <= 0) return 0;
    // Digit by digit, two bits of the value a step, with no division: a portrait takes some
    // fifty roots, and a division costs tens of cycles. Values under 2^32, nearly all, take
    // sixteen steps, so that the loop's end is foreseen.
    auto rest = static_cast<std::uint64_t>(value);
    std::uint64_t root = 0;
    std::uint64_t bit =
        rest < (std::uint64_t{1} << 32) ? std::uint64_t{1} << 30 : std::uint64_t{1} << 62;
    while (bit != 0) {
        const std::uint64_t trial = root + bit;
        const std::uint64_t fits = rest >= trial ? ~std::uint64_t{0} : 0;
        rest -= trial & fits;
        root = (root >> 1) + (bit & fits);
        bit >>= 2;
    }
    return static_cast<std::int64_t>(root);
}

int distance(point a, point b) {
    const std::int64_t dx = b.x - a.x;
    const std::int64_t dy = b.y - a.y;
    return static_cast<int>(square_root(dx * dx + dy * dy));
}

point normalised(point v) {
    const int length = rough_length(v);
    if (length == 0) return {};
    // one division for both coordinates: v * unit / length as v * (2^44 / length) / 2^32
    const std::int64_t reciprocal = (std::int64_t{1} << 44) / length;
    return {static_cast<int>((v.x * reciprocal) >> 32), static_cast<int>((v.y * reciprocal) >> 32)};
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
