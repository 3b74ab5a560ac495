#include "core/quoting.hpp"

#include "core/text.hpp"
#include "core/utf8.hpp"

namespace {

std::string escaped_byte(unsigned char byte) {
    constexpr std::string_view digits = "0123456789abcdef";
    return {'\\', 'x', digits[byte >> 4], digits[byte & 0xF]};
}

// The invisible characters that change the direction text is shown in: the embeddings and
// overrides U+202A to U+202E, the isolates U+2066 to U+2069, the marks U+200E and U+200F, and
// the Arabic letter mark U+061C. Shown raw, a name holding U+202E reads backwards.
bool is_bidi_control(std::string_view character) {
    if (character == "\xD8\x9C") return true;
    if (character.size() != 3 || character[0] != '\xE2') return false;
    const auto second = static_cast<unsigned char>(character[1]);
    const auto third = static_cast<unsigned char>(character[2]);
    if (second == 0x80) return third == 0x8E || third == 0x8F || (third >= 0xAA && third <= 0xAE);
    return second == 0x81 && third >= 0xA6 && third <= 0xA9;
}

// `text` with what cannot be shown as it is escaped; a backslash doubled or not.
std::string shown(std::string_view text, bool backslash_doubled) {
    std::string result;
    while (!text.empty()) {
        const std::size_t length = first_char_length(text);
        const std::string_view character = text.substr(0, length == 0 ? 1 : length);
        if (length == 0 || is_control_char(character) || is_noncharacter(character) ||
            is_bidi_control(character)) {
            for (const char byte : character)
                result += escaped_byte(static_cast<unsigned char>(byte));
        } else if (character == "\\" && backslash_doubled) {
            result += "\\\\";
        } else {
            result += character;
        }
        text.remove_prefix(character.size());
    }
    return result;
}

}  // namespace

std::string printable(std::string_view text) {
    return shown(text, true);
}

std::string quoted(std::string_view text) {
    return c(c("'", printable(text)), "'");
}

std::string printable_command(std::string_view command) {
    return shown(command, false);
}
