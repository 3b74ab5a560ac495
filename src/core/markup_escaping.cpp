/*
 * Escapes text into a text_buffer. For HTML it escapes byte by byte; for XML it first replaces
 * forbidden control bytes, then HTML-escapes the runs between them.
 */
#include "core/markup_escaping.hpp"

namespace {

// Writes one byte unescaped through room and advance, so the buffer grows only when it has no
// space left.
void put_char(text_buffer& out, char letter) {
    *room(out, 1) = letter;
    advance(out, 1);
}

}  // namespace

void put_html(text_buffer& out, std::string_view text) {
    for (const char letter : text) {
        switch (letter) {
            case '&':
                append(out, "&amp;");
                break;
            case '<':
                append(out, "&lt;");
                break;
            case '>':
                append(out, "&gt;");
                break;
            case '"':
                append(out, "&quot;");
                break;
            case '\'':
                append(out, "&#39;");
                break;
            default:
                put_char(out, letter);
        }
    }
}

void put_xml(text_buffer& out, std::string_view text) {
    constexpr std::string_view replacement = "\xEF\xBF\xBD";  // U+FFFD in UTF-8
    std::size_t start = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const auto byte = static_cast<unsigned char>(text[at]);
        // Bytes from 0x20 up pass through, including DEL and every byte of a multibyte UTF-8
        // character.
        if (byte >= 0x20 || byte == '\t' || byte == '\n' || byte == '\r') continue;
        // The run before the control byte is escaped in one call; for "a\x01b" this writes a, then
        // U+FFFD, then b.
        put_html(out, text.substr(start, at - start));
        append(out, replacement);
        start = at + 1;
    }
    put_html(out, text.substr(start));
}
