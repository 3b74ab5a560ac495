#pragma once

#include <cstddef>
#include <string_view>

// How many single-byte insertions, deletions, substitutions or swaps of two neighbours turn
// `from` into `to` (optimal string alignment): "sede" is 1 from "seed", "sed" 1, "send" 1.
std::size_t edit_distance(std::string_view from, std::string_view to);
