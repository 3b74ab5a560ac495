#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "core/creature.hpp"
#include "stages/run_state.hpp"

// A run whose dice give exactly these draws; a stage that draws more throws and fails the test.
inline run_state scripted_run(std::vector<int> draws) {
    return run_state{.dice = scripted_dice(std::move(draws))};
}

// Every scripted draw was used: the stage rolled exactly what the test meant.
inline void expect_all_draws_used(const run_state& run) {
    EXPECT_EQ(draws_left(run.dice), 0u) << "the stage left scripted draws unused";
}

using oc = other_characteristic;

// The other-characteristics list as a vector, for comparing with an expected list.
inline std::vector<other_characteristic> others_of(const creature_data_type& creature) {
    return {creature.other.begin(), creature.other.begin() + creature.num_other};
}
