/*
 * Check-roll definitions: each overwrites run.total with its roll, then tests the inclusive band.
 */
#include "stages/check_roll.hpp"

bool two_d_in(run_state& run, int low, int high) {
    run.total = two_d(run.dice);
    return low <= run.total && run.total <= high;
}

bool three_d_in(run_state& run, int low, int high) {
    run.total = three_d(run.dice);
    return low <= run.total && run.total <= high;
}
