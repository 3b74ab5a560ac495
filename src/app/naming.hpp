#pragma once

#include <cstdint>
#include <string>

#include "app/report_file.hpp"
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

// What becomes of an entry that is at a report's file already.
enum class existing_report {
    replace,  // the report replaces it
    keep,     // it stays, and the report is not written: the failure is "create" with EEXIST
};

// Writes the report of a named creature, made from `seed`, in `format` to `file` (its
// report_file_name); on failure returns what failed.
file_failure save_report(const std::string& file, const creature_data_type& creature,
                         report_format format, std::uint64_t seed,
                         existing_report existing = existing_report::replace);

// Says on standard error why the report file `file` could not be written.
void complain_about(const std::string& file, const file_failure& failure);

// Whether a failure means the disk is full, so that no further file can be written either.
bool disk_full(const file_failure& failure);
