#pragma once

#include <array>

#include "core/dice.hpp"

// A tally of the galactic-standing stage: entry i is set to i + 1 when special-case roll
// i + 1 gives the case the tally counts, so that two or three such rolls combine.
using sc_type = std::array<int, 3>;

// What the stages share besides the creature record, for one species.
struct run_state {
    dice_type dice;
    int total = 0;       // scratch roll of the current decision; no stage reads another's
    int sym_number = 0;  // symmetry threshold of the body-plan stage
    // The four tallies of the galactic-standing stage, one for each special case that combines:
    sc_type br{};   // a bad reputation (two or three make a Wolfling race)
    sc_type ctp{};  // control of a minor transfer point (two or three, of a major one)
    sc_type lmp{};  // a local military power (a regional or galaxy-wide one)
    sc_type mi{};   // influence in a minor institute (two or three, in a major one)
};
