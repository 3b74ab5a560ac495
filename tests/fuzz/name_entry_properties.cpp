/*
 * Checks one fuzz input against the name-entry properties. The first byte chooses whether key code
 * 4 (Ctrl-D) ends input. The remaining bytes are fed to a name_editor one key at a time, and then
 * input is ended. The typed name, the echoed text and the answer are then tested in turn. The
 * first failing check returns its reason, and an empty string means every check held.
 */
#include <string_view>

#include "app/name_entry.hpp"
#include "core/creature_name.hpp"
#include "core/utf8.hpp"
#include "properties.hpp"

namespace {

constexpr std::size_t name_limit = 251;
constexpr std::string_view default_name = "Kesh_Species";

// Why `text` is not printable UTF-8 text, apart from the bytes `allowed`, or empty.
std::string unprintable(std::string_view text, std::string_view allowed) {
    // Walks the text one UTF-8 character at a time. A length of 0 from first_char_length counts as
    // bad encoding and ends the walk, so the loop never advances by zero.
    while (!text.empty()) {
        const std::size_t length = first_char_length(text);
        if (length == 0) return "not UTF-8";
        const std::string_view character = text.substr(0, length);
        // A control character passes only if its whole byte sequence occurs in `allowed`. For the
        // echo that admits backspace and newline; for the name it admits nothing.
        if (is_control_char(character) && allowed.find(character) == std::string_view::npos) {
            return "a control character";
        }
        if (is_noncharacter(character)) return "a noncharacter";
        text.remove_prefix(length);
    }
    return {};
}

// Splits the name into characters and requires each to occur as a substring of the raw keys. The
// length is floored at 1 so that an undecodable byte still advances.
std::string typed_only_typed_characters(std::string_view name, std::string_view keys) {
    while (!name.empty()) {
        const std::size_t length = std::max<std::size_t>(first_char_length(name), 1);
        if (keys.find(name.substr(0, length)) == std::string_view::npos) {
            return "the name holds a character that was not typed";
        }
        name.remove_prefix(length);
    }
    return {};
}

}  // namespace

std::string name_entry_violation(std::span<const std::uint8_t> data) {
    // An empty input has no mode byte, so there is nothing to check.
    if (data.empty()) return {};
    // The keys skip the mode byte. For example, data {1, 'A', 'b'} gives the keys "Ab", and an odd
    // first byte makes key 4 the end of input; an even one passes -1 instead.
    const std::string_view keys(reinterpret_cast<const char*>(data.data()) + 1, data.size() - 1);
    name_editor editor{.max_bytes = name_limit,
                       .keys = {.end_of_input = (data[0] & 1) != 0 ? 4 : -1}};
    std::string echo;
    // Every key's echo is kept in order, followed by end_input's, so the echo check covers all
    // that was printed.
    for (const char key : keys) echo += feed_key(editor, static_cast<unsigned char>(key));
    echo += end_input(editor);
    const name_answer answer = typed_answer(editor, default_name);

    // Because end_input has already been called, the editor must be done whatever the keys were.
    if (!editor.done) return "the editor did not finish";
    if (editor.typed.size() > name_limit) return "the name is longer than the limit";
    if (const std::string why = unprintable(editor.typed, ""); !why.empty()) return "name: " + why;
    if (const std::string why = unprintable(echo, "\b\n"); !why.empty()) return "echo: " + why;
    if (const std::string why = typed_only_typed_characters(editor.typed, keys); !why.empty()) {
        return why;
    }
    const std::string_view kept = trimmed_name(editor.typed);
    // The answer's name must be the trimmed name, or default_name when that is empty. The answer's
    // typed flag must be true exactly when the trimmed name is non-empty.
    if (answer.name != (kept.empty() ? default_name : kept) || answer.typed == kept.empty()) {
        return "the answer is not the name trimmed, nor the default for no name";
    }
    return {};
}
