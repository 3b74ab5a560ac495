#include "cast/sector_layout.hpp"

#include <algorithm>
#include <cstdlib>

#include "cast/chance.hpp"

namespace {

// A new system lies a hex or two from one already placed: close enough for a neighbourhood,
// with room between systems for their names and the lines between them.
constexpr int placement_reach = 2;
// Systems in hexes that touch are neighbours.
constexpr int neighbourhood = 1;

bool occupied(const std::vector<hex>& systems, hex at) {
    return std::find(systems.begin(), systems.end(), at) != systems.end();
}

// The rows a sector of `count` systems keeps to, either side of the first system's: about half
// the square root of the count, so that the sector grows wider than it is high and fits a page
// or a screen across.
int row_reach(std::size_t count) {
    int reach = 1;
    while (4 * reach * reach < static_cast<int>(count)) ++reach;
    return reach;
}

// The free hexes within reach of `centre`, in the sector's rows.
std::vector<hex> free_hexes_around(const std::vector<hex>& systems, hex centre, int rows) {
    std::vector<hex> free;
    for (int dq = -placement_reach; dq <= placement_reach; ++dq) {
        for (int dr = -placement_reach; dr <= placement_reach; ++dr) {
            const hex at{centre.q + dq, centre.r + dr};
            const int distance = hex_distance(centre, at);
            if (distance >= 1 && distance <= placement_reach && std::abs(at.r) <= rows &&
                !occupied(systems, at)) {
                free.push_back(at);
            }
        }
    }
    return free;
}

}  // namespace

int hex_distance(hex a, hex b) {
    const int dq = a.q - b.q;
    const int dr = a.r - b.r;
    return (std::abs(dq) + std::abs(dr) + std::abs(dq + dr)) / 2;
}

std::vector<hex> place_systems(std::size_t count, dice_type& dice) {
    std::vector<hex> systems;
    if (count == 0) return systems;
    systems.push_back({0, 0});
    const int rows = row_reach(count);
    while (systems.size() < count) {
        const hex from = systems[pick_below(dice, systems.size())];
        const std::vector<hex> free = free_hexes_around(systems, from, rows);
        if (!free.empty()) systems.push_back(free[pick_below(dice, free.size())]);
    }
    return systems;
}

std::vector<std::size_t> neighbours_of(const std::vector<hex>& systems, std::size_t system) {
    std::vector<std::size_t> others;
    for (std::size_t k = 0; k < systems.size(); ++k) {
        if (k != system) others.push_back(k);
    }
    const auto distance = [&](std::size_t k) { return hex_distance(systems[k], systems[system]); };
    std::stable_sort(others.begin(), others.end(),
                     [&](std::size_t a, std::size_t b) { return distance(a) < distance(b); });
    if (others.empty()) return others;
    const int limit = std::max(neighbourhood, distance(others.front()));
    const auto beyond = std::find_if(others.begin(), others.end(),
                                     [&](std::size_t k) { return distance(k) > limit; });
    others.erase(beyond, others.end());
    return others;
}
