#include "core/quoting.hpp"

#include "core/text.hpp"
#include "core/utf8.hpp"

namespace {

std::string escaped_byte(unsigned char byte) {
    constexpr std::string_view digits = "0123456789abcdef";
    return {'\\', 'x', digits[byte >> 4], digits[byte & 0xF]};
}
}  // namespace

std::string printable(std::string_view text) {
    std::string shown;
    while (!text.empty()) {
        const std::size_t length = first_char_length(text);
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

std::string quoted(std::string_view text) {
    return c(c("'", printable(text)), "'");
}
