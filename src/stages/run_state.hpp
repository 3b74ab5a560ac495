#pragma once

#include <array>

#include "core/dice.hpp"

// Three tallies of the galactic-standing stage.
using sc_type = std::array<int, 3>;

// What the stages share besides the creature record, for one species.
struct run_state {
    dice_type dice;
    int total = 0;       // scratch roll of the current decision; no stage reads another's
    int sym_number = 0;  // symmetry threshold of the body-plan stage
    sc_type br{};
    sc_type ctp{};
    sc_type lmp{};
    sc_type mi{};
};
