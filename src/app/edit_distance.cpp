/*
 * Computes the optimal string alignment distance with a dynamic-programming table kept as three
 * rolling rows, so memory grows only with the length of `to`.
 */
#include "app/edit_distance.hpp"

#include <algorithm>
#include <vector>

std::size_t edit_distance(std::string_view from, std::string_view to) {
    const std::size_t columns = to.size() + 1;
    // Three rows of the table: two rows back (for a swap), the row before and this row.
    std::vector<std::size_t> before_last(columns), last(columns), row(columns);
    for (std::size_t j = 0; j < columns; ++j) last[j] = j;
    for (std::size_t i = 1; i <= from.size(); ++i) {
        row[0] = i;
        for (std::size_t j = 1; j < columns; ++j) {
            const std::size_t substitution = from[i - 1] == to[j - 1] ? 0 : 1;
            row[j] = std::min({last[j] + 1, row[j - 1] + 1, last[j - 1] + substitution});
            if (i > 1 && j > 1 && from[i - 1] == to[j - 2] && from[i - 2] == to[j - 1]) {
                // A swap of neighbours: "sede" to "seed" at i = j = 4 takes the 0 for "se" against
                // "se" from two rows back, plus 1, which gives 1.
                row[j] = std::min(row[j], before_last[j - 2] + 1);
            }
        }
        std::swap(before_last, last);
        std::swap(last, row);
    }
    // With `from` empty the loop never runs, so this is to.size().
    return last[to.size()];
}
