#pragma once

#include <cstddef>
#include <string>

#include "app/name_entry.hpp"

// The name given on standard input when it is not a terminal: its first line as it stands. No
// byte is taken for an editing key (a backspace or Ctrl-U in the line is part of it, and the
// name rule refuses it); the caller trims it as --name is trimmed (trimmed_name).

// The most of a line that is read: room for the longest name with white space around it.
inline constexpr std::size_t most_line_bytes = 4096;

struct piped_line {
    std::string text;    // the line without its line end, as far as it was read
    bool cut = false;    // the line went on past what `text` holds
    int read_error = 0;  // errno when standard input could not be read
};

// Reads to the end of the first line (a line feed, a carriage return, or both in that order) or
// of the input, or until the name is refused whatever follows (refused_whatever_follows), or
// until most_line_bytes are read.
piped_line read_first_line(key_reader& keys);
