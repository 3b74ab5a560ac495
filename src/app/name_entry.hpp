#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/terminal.hpp"

// How the reading of one answer at the prompt ended.
enum class entry_end {
    line,         // Enter; on a terminal also its end-of-file key after some text
    input_ended,  // standard input (not a terminal) ended; what was typed counts as the line
    cancelled,    // on a terminal: its end-of-file key on an empty line, or the terminal is gone
    read_failed,  // standard input could not be read; `read_error` says why
};

// An answer read at the prompt: the species name, or a reply to a question.
struct name_answer {
    std::string name;  // what was typed, trimmed (trimmed_name), or the default if that is empty
    entry_end end = entry_end::line;
    bool typed = false;     // `name` was typed, it is not the default
    bool too_long = false;  // characters past the length limit were typed and dropped
    int read_error = 0;     // errno, when the end is read_failed
};

// Standard input, read in blocks rather than a byte per system call.
struct key_reader {
    int fd = -1;
    std::array<unsigned char, 4096> buffer{};
    std::size_t next = 0;  // the next unused byte of `buffer`
    std::size_t size = 0;  // how many bytes `buffer` holds
};

// Gives back the bytes read ahead but not used by seeking back, where the input is a file, so
// that whoever reads it next starts after the last answer. On a pipe or terminal they are lost.
void return_unread(key_reader& keys);

// What the prompt asks for.
struct entry_request {
    std::string_view prompt;          // drawn again, with the text typed so far, after a stop
    std::string_view default_answer;  // the answer when nothing is typed
    std::size_t max_bytes = 0;        // the answer stops growing at this many bytes
    std::function<std::string()> suggest{};  // Tab: the next suggested name; none: Tab is ignored
};

// Reads one answer key by key from `keys`, echoing to `out_fd`; the caller has written the
// prompt. A terminal is switched to raw keys for the duration and restored on every way out.
name_answer read_answer(key_reader& keys, int out_fd, const entry_request& request);

// Where the editor is inside a multi-byte key sequence sent by an arrow or function key.
enum class key_sequence_type {
    none,           // ordinary keys
    escape,         // after ESC
    csi,            // after ESC [ : parameter and intermediate bytes until a final byte
    linux_console,  // after ESC [ [ : one more byte (function keys of the Linux console)
    ss3,            // after ESC O : one more byte
};

// The line editor behind the prompt: fed one byte at a time, it says what to echo. What it
// keeps is valid UTF-8 without control characters, at most `max_bytes` long, and made only of
// characters that were typed.
struct name_editor {
    std::size_t max_bytes = 0;
    editing_keys keys{};
    std::string typed{};                    // the name so far
    std::vector<std::size_t> char_sizes{};  // byte length of each character of `typed`
    std::string pending{};                  // start of a UTF-8 character not yet complete
    key_sequence_type sequence = key_sequence_type::none;
    bool done = false;
    bool input_ended = false;
    bool cancelled = false;
    bool too_long = false;                   // a character was dropped because it did not fit
    std::function<std::string()> suggest{};  // Tab: the next suggested name, if any
};

// The editor's steps, which read_answer drives. Used by tests.

// Takes one key byte and returns the bytes to echo; sets `done` when the answer is complete.
std::string feed_key(name_editor& editor, unsigned char key);

// Standard input has ended: completes the answer as Enter would and returns the echo.
std::string end_input(name_editor& editor);

// The terminal is gone: ends the answer as cancelled and returns the echo.
std::string cancel_input(name_editor& editor);

// The keys to draw the prompt again with the text typed so far.
std::string redraw(const name_editor& editor, std::string_view prompt);

// The answer once the editor is done.
name_answer typed_answer(const name_editor& editor, std::string_view default_answer);
