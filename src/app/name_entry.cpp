#include "app/name_entry.hpp"

#include <unistd.h>

#include <cerrno>

#include "app/messages.hpp"
#include "core/creature_name.hpp"
#include "core/text.hpp"
#include "core/utf8.hpp"

namespace {

constexpr unsigned char tab_key = 9;
constexpr unsigned char escape_key = 27;
constexpr unsigned char backspace_key = 8;
constexpr unsigned char delete_key = 127;
constexpr std::string_view erase_one = "\b \b";  // back over a character, blank it, back again

// Keeps a whole character and echoes it, unless it is a control character or a noncharacter,
// which no name may hold, or does not fit.
std::string append_char(name_editor& editor, std::string_view character) {
    if (is_control_char(character) || is_noncharacter(character)) return {};
    if (editor.typed.size() + character.size() > editor.max_bytes) {
        editor.too_long = true;
        return {};
    }
    editor.typed += character;
    editor.char_sizes.push_back(character.size());
    return std::string(character);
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

// Removes the last character, and on the console moves back over it and blanks it.
std::string erase_last(name_editor& editor) {
    if (editor.char_sizes.empty()) return {};
    editor.typed.resize(editor.typed.size() - editor.char_sizes.back());
    editor.char_sizes.pop_back();
    return std::string(erase_one);
}

std::string erase_whole_name(name_editor& editor) {
    std::string echo;
    while (!editor.typed.empty()) echo += erase_last(editor);
    return echo;
}

// The last word and the spaces after it, as a shell's Ctrl-W erases them.
std::string erase_word(name_editor& editor) {
    std::string echo;
    while (!editor.typed.empty() && editor.typed.back() == ' ') echo += erase_last(editor);
    while (!editor.typed.empty() && editor.typed.back() != ' ') echo += erase_last(editor);
    return echo;
}

// Tab: whatever was typed gives way to the next suggested name.
std::string take_suggestion(name_editor& editor) {
    std::string echo = erase_whole_name(editor);
    for (const char letter : editor.suggest()) echo += append_char(editor, std::string(1, letter));
    return echo;
}

std::string finish_line(name_editor& editor) {
    editor.sequence = key_sequence_type::none;
    editor.pending.clear();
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

// A key outside any sequence or UTF-8 character. A byte that starts no valid UTF-8 character
// is dropped unseen, as are control keys without a meaning here.
std::string plain_key(name_editor& editor, unsigned char key) {
    if (key == '\r' || key == '\n') return finish_line(editor);
    if (key == backspace_key || key == delete_key) return erase_last(editor);
    if (key == editor.keys.erase_line) return erase_whole_name(editor);
    if (key == editor.keys.erase_word) return erase_word(editor);
    if (key == tab_key && editor.suggest) return take_suggestion(editor);
    if (key == escape_key) {
        editor.sequence = key_sequence_type::escape;
        return {};
    }
    const std::size_t length = utf8_length(key);
    if (length > 1) {
        editor.pending.assign(1, static_cast<char>(key));
        return {};
    }
    if (length == 1) return append_char(editor, std::string(1, static_cast<char>(key)));
    return {};
}

// The end-of-input key: cancels on an empty line and completes the line otherwise, as the
// terminal's own line editing does.
std::string end_of_input_key(name_editor& editor) {
    if (!editor.typed.empty()) return finish_line(editor);
    return cancel_input(editor);
}

enum class key_read { key, ended, failed, interrupted, resumed };

key_read next_key(key_reader& keys, const raw_keys_guard& raw_keys, unsigned char& key) {
    if (keys.next == keys.size) {
        if (wait_for_key(raw_keys)) return key_read::resumed;
        const ssize_t got = ::read(keys.fd, keys.buffer.data(), keys.buffer.size());
        if (got < 0) return errno == EINTR ? key_read::interrupted : key_read::failed;
        if (got == 0) return key_read::ended;
        keys.next = 0;
        keys.size = static_cast<std::size_t>(got);
    }
    key = keys.buffer[keys.next++];
    return key_read::key;
}

}  // namespace

std::string feed_key(name_editor& editor, unsigned char key) {
    if (editor.done) return {};
    if (!editor.pending.empty()) {
        if (continues_utf8(editor.pending, key)) return continue_pending(editor, key);
        editor.pending.clear();  // an unfinished character is no character
    }
    if (key == editor.keys.end_of_input) return end_of_input_key(editor);
    if (editor.sequence != key_sequence_type::none && sequence_takes(editor, key)) return {};
    return plain_key(editor, key);
}

std::string end_input(name_editor& editor) {
    if (editor.done) return {};
    editor.input_ended = true;
    return finish_line(editor);
}

std::string cancel_input(name_editor& editor) {
    if (editor.done) return {};
    editor.cancelled = true;
    return finish_line(editor);
}

std::string redraw(const name_editor& editor, std::string_view prompt) {
    return c(prompt, editor.typed);
}

name_answer typed_answer(const name_editor& editor, std::string_view default_answer) {
    const std::string_view name = trimmed_name(editor.typed);
    entry_end end = entry_end::line;
    if (editor.input_ended) end = entry_end::input_ended;
    if (editor.cancelled) end = entry_end::cancelled;
    return name_answer{
        .name = std::string(name.empty() ? default_answer : name),
        .end = end,
        .typed = !name.empty(),
        .too_long = editor.too_long,
    };
}

void return_unread(key_reader& keys) {
    const auto unread = static_cast<off_t>(keys.size - keys.next);
    if (unread > 0 && ::lseek(keys.fd, -unread, SEEK_CUR) >= 0) keys.next = keys.size;
}

name_answer read_answer(key_reader& keys, int out_fd, const entry_request& request) {
    const raw_keys_guard raw_keys(keys.fd);
    const bool terminal = raw_keys.fd >= 0;
    name_editor editor{.max_bytes = request.max_bytes,
                       .keys = editing_keys_of(raw_keys),
                       .suggest = request.suggest};
    while (!editor.done) {
        unsigned char key = 0;
        std::string echo;
        switch (next_key(keys, raw_keys, key)) {
            case key_read::key:
                echo = feed_key(editor, key);
                break;
            case key_read::resumed:
                echo = redraw(editor, request.prompt);
                break;
            case key_read::interrupted:
                break;
            case key_read::ended:
                echo = terminal ? cancel_input(editor) : end_input(editor);
                break;
            case key_read::failed:
                return name_answer{.name = {}, .end = entry_end::read_failed, .read_error = errno};
        }
        // The echo is a courtesy: a console that refuses it loses it, and reading goes on.
        write_all(out_fd, echo);
    }
    return typed_answer(editor, request.default_answer);
}
