#pragma once

#include <cstdint>
#include <string>

#include "app/report_format.hpp"
#include "core/creature.hpp"

// The interactive naming step: prompts for the name on the console, asks again while the name
// is refused or its report file cannot be created, and writes the report file (NAME.txt for
// text). Returns the exit status.
int name_and_save_interactively(creature_data_type& creature, report_format format,
                                std::uint64_t seed);

// Writes the report file of a named creature, made from `seed`, in `format` (NAME.txt for
// text); returns the exit status, with a message on failure.
int save_report(const creature_data_type& creature, report_format format, std::uint64_t seed);

// Why a name cannot be used for a report file, or empty when it can.
std::string name_refusal(const std::string& name);
