#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The species name read at the prompt.
struct name_answer {
    std::string name;          // what was typed, or the default when nothing was
    bool input_ended = false;  // standard input reached its end while (or before) reading
};

// Reads one name key by key from `in_fd`, echoing to `out_fd`, and returns it, or `the_string`
// when nothing is typed. A terminal is switched to raw keys for the duration and restored on
// every way out.
name_answer get_string(int in_fd, int out_fd, std::string_view the_string);

// Where the editor is inside a multi-byte key sequence sent by an arrow or function key.
enum class key_sequence_type {
    none,           // ordinary keys
    escape,         // after ESC
    csi,            // after ESC [ : parameter and intermediate bytes until a final byte
    linux_console,  // after ESC [ [ : one more byte (function keys of the Linux console)
    ss3,            // after ESC O : one more byte
};

// The line editor behind the name prompt: fed one byte at a time, it says what to echo.
struct name_editor {
    std::string typed{};                    // the name so far, bytes as typed
    std::vector<std::size_t> char_sizes{};  // byte length of each character of `typed`
    std::string pending{};                  // start of a UTF-8 character not yet complete
    key_sequence_type sequence = key_sequence_type::none;
    int end_key = -1;  // a key that ends the input like end of file (Ctrl-D on a terminal)
    bool done = false;
    bool input_ended = false;
};

// Takes one key byte and returns the bytes to echo; sets `done` when the name is complete.
std::string feed_key(name_editor& editor, unsigned char key);

// Standard input has ended: completes the name as Enter would and returns the echo.
std::string end_input(name_editor& editor);

// The answer once the editor is done: what was typed, or `the_string` when that is empty.
name_answer typed_answer(const name_editor& editor, std::string_view the_string);
