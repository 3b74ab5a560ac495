#pragma once

#include "app/command_line.hpp"

// --cast N: chooses the cast's species (each --role first), reads their relations, and writes
// the cast to standard output, to SECTOR.html (.json, .svg, .txt), replaced as a report is, or
// as the notes folder SECTOR/, which is never written into. Ends with the line that says what
// was written and how to make it again, unless --quiet. Returns the exit status.
int write_cast(const options_type& options, std::uint64_t seed);
