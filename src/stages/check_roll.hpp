#pragma once

#include "stages/run_state.hpp"

// A check roll: two_d (or three_d) into the shared total; true when it lies in low .. high.
bool two_d_in(run_state& run, int low, int high);
bool three_d_in(run_state& run, int low, int high);
