#pragma once

#include <string_view>

// Lines for the user on standard error. Messages that quote user input quote it through
// printable() (core/quoting.hpp).

// Writes all of `content` to the file descriptor; false (errno set) when any write fails.
bool write_all(int fd, std::string_view content);

// Writes `line` and a line end to standard error; false when it could not be written.
bool say(std::string_view line);

// Writes "xenogen: ", `message` and a line end to standard error. A failure to write is not
// reported further: there is nowhere left to report it.
void complain(std::string_view message);

// Writes `text` to standard output; on failure says why on standard error and returns 1.
int write_stdout(std::string_view text);
