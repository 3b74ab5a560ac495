#pragma once

#include <string>
#include <string_view>

// The species name read at the prompt.
struct name_answer {
    std::string name;          // what was typed, or the default when nothing was
    bool input_ended = false;  // standard input reached its end while (or before) reading
};

// Reads one name key by key from `in_fd`, echoing to `out_fd`, and returns it, or `the_string`
// when nothing is typed. A terminal is switched to raw keys for the duration and restored on
// every way out.
name_answer get_string(int in_fd, int out_fd, std::string_view the_string);
