#pragma once

#include <cstdint>
#include <string>

#include "core/creature.hpp"
#include "report/report_format.hpp"

// What the naming step writes: the report of the species of `seed` in `format`; with
// `verbose`, the line that says so and how to make it again.
struct naming_request {
    report_format format = report_format::text;
    std::uint64_t seed = 0;
    bool verbose = false;
};

// The interactive naming step: prompts for the name on the console and writes the report file
// (NAME.txt for text). On a terminal it asks again while the name is refused or its report file
// cannot be written, and asks before replacing an existing report. When standard input is not a
// terminal, its first line is the name as it stands, and a refusal or a failed write ends the
// run. Returns the exit status.
int name_and_save_interactively(const creature_data_type& creature, const naming_request& request);
