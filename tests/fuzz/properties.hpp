#pragma once

#include <cstdint>
#include <span>
#include <string>

// What must hold for any input, checked by the fuzz targets and replayed over their corpus by
// the tests. Each returns what does not hold, or empty.

// Name entry over arbitrary key bytes (the first byte chooses whether Ctrl-D is the
// end-of-file key): the name is valid UTF-8 without control characters, at most 251 bytes,
// made only of typed characters, and the echo can only print them, erase them or end the line.
std::string name_entry_violation(std::span<const std::uint8_t> data);

// The command-line parser over arbitrary argument vectors (the bytes split at NUL): it returns
// (the program then exits 2 on a usage error, and goes on otherwise), a usage error is printable
// text that points to --help, and what it accepts is valid: a count of at least 1, a name that
// follows the name rule.
std::string command_line_violation(std::span<const std::uint8_t> data);
