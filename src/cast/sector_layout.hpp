#pragma once

#include <cstddef>
#include <vector>

#include "core/dice.hpp"

// Where a cast's home systems lie: one system a hex on a hex grid, grown as a neighbourhood from
// the first system outwards, each next one a hex or two from one already placed, so that every
// system has a neighbour and the sector stays in one piece.

// A hex in axial coordinates: q counts hexes east, r rows south (each row half a hex further
// east), so that a hex's six neighbours differ by (1, 0), (1, -1), (0, -1), (-1, 0), (-1, 1),
// (0, 1).
struct hex {
    int q = 0;
    int r = 0;
    friend bool operator==(hex, hex) = default;
};

// How many steps from hex to hex lead from `a` to `b`.
int hex_distance(hex a, hex b);

// The hexes of `count` systems, in the cast's slot order, from the cast's own dice for its map.
std::vector<hex> place_systems(std::size_t count, dice_type& dice);

// A system's neighbours: the systems in the hexes that touch its own, or, where none is that
// close, the nearest; in slot order among those as near.
std::vector<std::size_t> neighbours_of(const std::vector<hex>& systems, std::size_t system);
