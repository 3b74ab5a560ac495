#pragma once

#include <cstdint>
#include <string>

#include "app/report_file.hpp"
#include "core/creature.hpp"
#include "report/report_format.hpp"

// The interactive naming step: prompts for the name on the console, asks again while the name
// is refused or its report file cannot be written, and writes the report file (NAME.txt for
// text); on a terminal it asks before replacing an existing report. Afterwards it says on
// standard error which file it wrote and how to make the species of `seed` again. Returns the
// exit status.
int name_and_save_interactively(const creature_data_type& creature, report_format format,
                                std::uint64_t seed);

// Writes the report of a named creature, made from `seed`, in `format` to `file` (its
// report_file_name); on failure returns what failed.
file_failure save_report(const std::string& file, const creature_data_type& creature,
                         report_format format, std::uint64_t seed);

// Says on standard error why the report file `file` could not be written.
void complain_about(const std::string& file, const file_failure& failure);

// Whether a failure means the disk is full, so that no further file can be written either.
bool disk_full(const file_failure& failure);
