/*
 * Checks and measures UTF-8. utf8_length classes a lead byte and continues_utf8 bounds each byte
 * after it. first_char_length and unfinished_char_length apply both checks to the start or the end
 * of a text. The other functions decode or test one character that those checks have accepted.
 */
#include "core/utf8.hpp"

std::size_t utf8_length(unsigned char lead) {
    if (lead < 0x80) return 1;
    // C0, C1 and F5 upward could only start overlong forms or code points past U+10FFFF, so they
    // give 0, as continuation bytes do.
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

bool continues_utf8(std::string_view so_far, unsigned char next) {
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    // Only a second byte is narrowed: A0 or more after E0, at most 9F after ED (no surrogates), 90
    // or more after F0, and at most 8F after F4.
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

std::size_t first_char_length(std::string_view text) {
    if (text.empty()) return 0;
    const std::size_t length = utf8_length(static_cast<unsigned char>(text.front()));
    if (length == 0 || length > text.size()) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        // ED A0 80 fails here on A0, which is above ED's bound of 9F, and gives 0.
        if (!continues_utf8(text.substr(0, i), static_cast<unsigned char>(text[i]))) return 0;
    }
    return length;
}

std::size_t unfinished_char_length(std::string_view text) {
    // Tails of 1 to 3 bytes are tried, shortest first. For a text ending F0 9F, the tail 9F is
    // skipped because its length is 0. The tail F0 9F returns 2, since F0 needs 4 bytes and 9F
    // lies within F0's bounds.
    for (std::size_t length = 1; length < 4 && length <= text.size(); ++length) {
        const std::string_view tail = text.substr(text.size() - length);
        if (utf8_length(static_cast<unsigned char>(tail.front())) <= length) continue;
        bool continues = true;
        for (std::size_t i = 1; i < length && continues; ++i) {
            continues = continues_utf8(tail.substr(0, i), static_cast<unsigned char>(tail[i]));
        }
        if (continues) return length;
    }
    return 0;
}

bool is_control_char(std::string_view character) {
    if (character.size() == 1) {
        const auto byte = static_cast<unsigned char>(character.front());
        return byte < 0x20 || byte == 0x7F;
    }
    return character.size() == 2 && static_cast<unsigned char>(character[0]) == 0xC2 &&
           static_cast<unsigned char>(character[1]) <= 0x9F;
}

char32_t code_point(std::string_view character) {
    const auto lead = static_cast<unsigned char>(character.front());
    if (character.size() == 1) return lead;
    // The lead byte keeps 7 - length bits of the code point, each continuation byte 6.
    char32_t point = lead & (0x7Fu >> character.size());
    for (const char next : character.substr(1)) {
        point = (point << 6) | (static_cast<unsigned char>(next) & 0x3Fu);
    }
    return point;
}

bool is_noncharacter(std::string_view character) {
    const char32_t point = code_point(character);
    // The mask keeps the low 16 bits except bit 0, so U+1FFFE and U+1FFFF both give 0xFFFE.
    return (point >= 0xFDD0 && point <= 0xFDEF) || (point & 0xFFFE) == 0xFFFE;
}

bool is_white_space(std::string_view character) {
    const char32_t point = code_point(character);
    return (point >= 0x09 && point <= 0x0D) || point == 0x20 || point == 0x85 || point == 0xA0 ||
           point == 0x1680 || (point >= 0x2000 && point <= 0x200A) || point == 0x2028 ||
           point == 0x2029 || point == 0x202F || point == 0x205F || point == 0x3000;
}
