/*
 * Turns text into a form fit to show or to paste into a shell. printable keeps valid characters as
 * they are, doubles a backslash, and writes each byte of a control character or invalid sequence
 * as \xHH. shell_word leaves a word bare when every byte is literal to the shell, and otherwise
 * wraps it in single quotes.
 */
#include "app/quoting.hpp"

#include "app/utf8.hpp"

namespace {

std::string escaped_byte(unsigned char byte) {
    constexpr std::string_view digits = "0123456789abcdef";
    // High nibble, then low: byte 0x1B becomes "\x1b".
    return {'\\', 'x', digits[byte >> 4], digits[byte & 0xF]};
}

bool literal_in_shell(unsigned char byte) {
    constexpr std::string_view plain = "_@%+=:,./-";
    return (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') ||
           (byte >= '0' && byte <= '9') || byte >= 0x80 || plain.find(byte) != plain.npos;
}

}  // namespace

std::string printable(std::string_view text) {
    std::string shown;
    while (!text.empty()) {
        const std::size_t length = first_char_length(text);
        // A length of 0 marks a byte that starts no valid character; it is taken alone so that the
        // loop still advances.
        const std::string_view character = text.substr(0, length == 0 ? 1 : length);
        if (length == 0 || is_control_char(character)) {
            for (const char byte : character)
                shown += escaped_byte(static_cast<unsigned char>(byte));
        } else if (character == "\\") {
            shown += "\\\\";
        } else {
            shown += character;
        }
        text.remove_prefix(character.size());
    }
    return shown;
}

std::string shell_word(std::string_view text) {
    // An empty word is never literal, so it comes out as '' and still counts as an argument.
    bool literal = !text.empty();
    for (const char byte : text)
        literal = literal && literal_in_shell(static_cast<unsigned char>(byte));
    if (literal) return std::string(text);
    std::string quoted = "'";
    for (const char byte : text)
        quoted += byte == '\'' ? std::string("'\\''") : std::string(1, byte);
    return quoted + "'";
}
