#pragma once

#include "core/dice.hpp"
#include "stages/run_state.hpp"

// A check roll: two_d (or three_d) into the shared total; true when it lies in low .. high.
// Inline, like the dice, because nearly every table row makes one.
inline bool two_d_in(run_state& run, int low, int high) {
    run.total = two_d(run.dice);
    return low <= run.total && run.total <= high;
}

inline bool three_d_in(run_state& run, int low, int high) {
    run.total = three_d(run.dice);
    return low <= run.total && run.total <= high;
}
