#include "generate/roff.hpp"

#include <array>
#include <stdexcept>
#include <utility>

namespace {

// The characters roff reads otherwise, and those beyond ASCII that the texts use, with how
// groff writes them.
constexpr std::array<std::pair<std::string_view, std::string_view>, 9> special_characters{{
    {"\\", "\\(rs"},
    {"-", "\\-"},
    {"~", "\\(ti"},
    {"^", "\\(ha"},
    {"\u2026", "..."},    // an ellipsis
    {"\u2265", "\\(>="},  // greater than or equal
    {"\u201c", "\\(lq"},  // left double quote
    {"\u201d", "\\(rq"},  // right double quote
    {"\u00a0", "\\~"},    // a no-break space
}};

// Appends the character at the start of `text` as roff; returns how many bytes it took.
std::size_t append_character(std::string& roff, std::string_view text) {
    for (const auto& [character, written] : special_characters) {
        if (text.starts_with(character)) {
            roff += written;
            return character.size();
        }
    }
    if (static_cast<unsigned char>(text.front()) >= 0x80) {
        throw std::invalid_argument("no roff for the character at the start of \"" +
                                    std::string(text.substr(0, 20)) + "\"");
    }
    // A line that starts with "." or "'" would be a request: a zero-width space goes before it.
    if ((text.front() == '.' || text.front() == '\'') && (roff.empty() || roff.back() == '\n')) {
        roff += "\\&";
    }
    roff += text.front();
    return 1;
}

}  // namespace

std::string roff_escaped(std::string_view text) {
    std::string roff;
    for (std::size_t at = 0; at < text.size();) at += append_character(roff, text.substr(at));
    return roff;
}

std::string roff_from_markup(std::string_view markup) {
    std::string roff;
    std::string_view font;  // the mark that opened the font in use, or empty
    for (std::size_t at = 0; at < markup.size();) {
        const std::string_view rest = markup.substr(at);
        if (!rest.starts_with('*')) {
            at += append_character(roff, rest);
            continue;
        }
        const std::string_view mark = rest.starts_with("**") ? "**" : "*";
        if (font.empty()) {
            font = mark;
            roff += mark == "**" ? "\\fB" : "\\fI";
        } else if (font == mark) {
            font = {};
            roff += "\\fR";
        } else {
            throw std::invalid_argument("a font opened inside another: " + std::string(markup));
        }
        at += mark.size();
    }
    if (!font.empty()) throw std::invalid_argument("a font left open: " + std::string(markup));
    return roff;
}
