#include "app/name_entry.hpp"

#include <unistd.h>

#include <cerrno>

#include "app/report_file.hpp"
#include "app/terminal.hpp"

namespace {

constexpr unsigned char escape_key = 27;
constexpr unsigned char backspace_key = 8;
constexpr unsigned char delete_key = 127;

// Space, the printable ASCII characters and the upper half of the 8-bit set.
bool is_graphic(unsigned char key) {
    return (key >= 32 && key <= 126) || key >= 160;
}

// How many bytes a UTF-8 character starting with `lead` has, or 0 when `lead` starts none.
std::size_t utf8_length(unsigned char lead) {
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

// Whether `next` may follow `so_far` inside one valid UTF-8 character: no overlong forms, no
// surrogates, nothing beyond U+10FFFF.
bool continues_utf8(std::string_view so_far, unsigned char next) {
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (so_far.size() == 1) {
        switch (static_cast<unsigned char>(so_far.front())) {
            case 0xE0:
                low = 0xA0;
                break;
            case 0xED:
                high = 0x9F;
                break;
            case 0xF0:
                low = 0x90;
                break;
            case 0xF4:
                high = 0x8F;
                break;
            default:
                break;
        }
    }
    return next >= low && next <= high;
}

std::string append_char(name_editor& editor, std::string_view character) {
    editor.typed += character;
    editor.char_sizes.push_back(character.size());
    return std::string(character);
}

// One byte on its own: a graphic byte is appended and echoed, any other is dropped unseen.
std::string append_byte(name_editor& editor, unsigned char key) {
    if (!is_graphic(key)) return {};
    return append_char(editor, std::string(1, static_cast<char>(key)));
}

// The start of a UTF-8 character that was not completed counts byte by byte.
std::string flush_pending(name_editor& editor) {
    std::string echo;
    for (const char byte : editor.pending) {
        echo += append_byte(editor, static_cast<unsigned char>(byte));
    }
    editor.pending.clear();
    return echo;
}

// Takes one more byte of the pending UTF-8 character, which the caller checked continues it.
std::string continue_pending(name_editor& editor, unsigned char key) {
    editor.pending += static_cast<char>(key);
    if (editor.pending.size() < utf8_length(static_cast<unsigned char>(editor.pending.front()))) {
        return {};
    }
    std::string echo = append_char(editor, editor.pending);
    editor.pending.clear();
    return echo;
}

// Removes the last character, and on the console moves back over it, blanks it and moves back.
std::string erase_last(name_editor& editor) {
    if (editor.char_sizes.empty()) return {};
    editor.typed.resize(editor.typed.size() - editor.char_sizes.back());
    editor.char_sizes.pop_back();
    return "\b \b";
}

std::string finish_line(name_editor& editor) {
    editor.sequence = key_sequence_type::none;
    editor.done = true;
    return "\n";
}

// Arrow and function keys arrive as ESC [ parameters final-byte (final byte 0x40 to 0x7E),
// ESC [ [ x on the Linux console, or ESC O x. Such a sequence is taken whole and adds nothing.
// After a lone ESC, any byte other than [ or O is a key of its own: the ESC is dropped and the
// byte handled as usual (so Alt+letter, sent as ESC letter, types the letter, and ESC followed
// by Enter still ends the name). A control byte inside a sequence abandons the sequence and is
// then handled as usual, so a broken sequence can never swallow Enter or Backspace.
// Returns whether `key` belonged to the sequence.
bool sequence_takes(name_editor& editor, unsigned char key) {
    using enum key_sequence_type;
    const bool printable = key >= 0x20 && key <= 0x7E;
    const key_sequence_type now = editor.sequence;
    editor.sequence = none;
    if (!printable) return false;
    switch (now) {
        case escape:
            if (key == '[') editor.sequence = csi;
            if (key == 'O') editor.sequence = ss3;
            return editor.sequence != none;
        case csi:
            if (key == '[')
                editor.sequence = linux_console;
            else if (key < 0x40)
                editor.sequence = csi;
            return true;
        case linux_console:
        case ss3:
            return true;
        case none:
            break;
    }
    return false;
}

// A key outside any sequence or UTF-8 character.
std::string plain_key(name_editor& editor, unsigned char key) {
    if (key == '\r' || key == '\n') return finish_line(editor);
    if (key == backspace_key || key == delete_key) return erase_last(editor);
    if (key == escape_key) {
        editor.sequence = key_sequence_type::escape;
        return {};
    }
    if (utf8_length(key) > 0) {
        editor.pending.assign(1, static_cast<char>(key));
        return {};
    }
    return append_byte(editor, key);
}

// One key byte from `fd`; false at the end of input or on a read error.
bool read_key(int fd, unsigned char& key) {
    for (;;) {
        const ssize_t got = read(fd, &key, 1);
        if (got == 1) return true;
        if (got < 0 && errno == EINTR) continue;
        return false;
    }
}

}  // namespace

std::string feed_key(name_editor& editor, unsigned char key) {
    if (editor.done) return {};
    if (!editor.pending.empty()) {
        if (continues_utf8(editor.pending, key)) return continue_pending(editor, key);
        std::string echo = flush_pending(editor);
        return echo + feed_key(editor, key);
    }
    if (key == editor.end_key) return end_input(editor);
    if (editor.sequence != key_sequence_type::none && sequence_takes(editor, key)) return {};
    return plain_key(editor, key);
}

std::string end_input(name_editor& editor) {
    if (editor.done) return {};
    std::string echo = flush_pending(editor);
    editor.input_ended = true;
    return echo + finish_line(editor);
}

name_answer typed_answer(const name_editor& editor, std::string_view the_string) {
    return name_answer{
        .name = editor.typed.empty() ? std::string(the_string) : editor.typed,
        .input_ended = editor.input_ended,
    };
}

name_answer get_string(int in_fd, int out_fd, std::string_view the_string) {
    const raw_keys_guard raw_keys(in_fd);
    name_editor editor{.end_key = end_of_input_key(raw_keys)};
    while (!editor.done) {
        unsigned char key = 0;
        const std::string echo = read_key(in_fd, key) ? feed_key(editor, key) : end_input(editor);
        // The echo is a courtesy: a console that refuses it loses it, and reading goes on.
        write_all(out_fd, echo);
    }
    return typed_answer(editor, the_string);
}
