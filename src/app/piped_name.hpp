#pragma once

#include <cstddef>
#include <string>

#include "app/name_entry.hpp"

// The name given on standard input when it is not a terminal: its first line as it stands. No
// byte is taken for an editing key (a backspace or Ctrl-U in the line is part of it, and the
// name rule refuses it), and only the spaces around the line are dropped, as --name drops them.

struct piped_line {
    std::string text;    // the line without its surrounding spaces, kept to max_bytes + 1 bytes
    int read_error = 0;  // errno when standard input could not be read
};

// Reads to the end of the first line (a line feed, a carriage return, or both in that order) or
// of the input. A longer line than `max_bytes` is read to its end, but only `max_bytes` + 1 of
// its bytes are kept: enough to tell that it is too long and to show how it starts.
piped_line read_first_line(key_reader& keys, std::size_t max_bytes);
