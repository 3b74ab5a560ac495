/*
 * Fills @NAME@ placeholders in a template and swaps the body of a marked section in a document.
 * fill_template copies text up to each "@". Where an uppercase-and-underscore name closes with
 * another "@", it inserts that placeholder's text, throwing when no placeholder carries the name;
 * any other "@" is copied as it stands.
 */
#include "generate/templates.hpp"

#include <stdexcept>

namespace {

// The length of the @NAME@ at the start of `text`, or 0 when it starts no placeholder.
std::size_t placeholder_length(std::string_view text) {
    std::size_t end = 1;
    while (end < text.size() && ((text[end] >= 'A' && text[end] <= 'Z') || text[end] == '_')) {
        ++end;
    }
    // "@@", or a name not closed by "@" before the end, is no placeholder; "@AB_C@" gives 6.
    if (end == 1 || end == text.size() || text[end] != '@') return 0;
    return end + 1;
}

const std::string& text_of(std::span<const placeholder> placeholders, std::string_view name) {
    for (const placeholder& one : placeholders) {
        if (one.name == name) return one.text;
    }
    throw std::invalid_argument("the template asks for @" + std::string(name) +
                                "@, which is not generated");
}

}  // namespace

std::string fill_template(std::string_view pattern, std::span<const placeholder> placeholders) {
    std::string filled;
    for (std::size_t at = 0; at < pattern.size();) {
        const std::size_t sign = pattern.find('@', at);
        // When no "@" is left, sign is npos and substr takes the rest of the pattern before the
        // loop stops.
        filled += pattern.substr(at, sign - at);
        if (sign == std::string_view::npos) break;
        const std::size_t length = placeholder_length(pattern.substr(sign));
        if (length == 0) {
            filled += '@';
            at = sign + 1;
        } else {
            filled += text_of(placeholders, pattern.substr(sign + 1, length - 2));
            at = sign + length;
        }
    }
    return filled;
}

std::string replace_section(std::string_view document, std::string_view name,
                            std::string_view lines) {
    const std::string begin = "<!-- begin " + std::string(name) + " -->\n";
    const std::string end = "<!-- end " + std::string(name) + " -->\n";
    const std::size_t first = document.find(begin);
    const std::size_t last = document.find(end);
    // A missing marker, or an end marker before the begin marker, throws; markers match with their
    // line end, and only each one's first occurrence counts.
    if (first == std::string_view::npos || last == std::string_view::npos || last < first) {
        throw std::invalid_argument("no lines \"" + begin.substr(0, begin.size() - 1) +
                                    "\" and \"" + end.substr(0, end.size() - 1) + "\"");
    }
    const std::size_t inside = first + begin.size();
    return std::string(document.substr(0, inside)) + std::string(lines) +
           std::string(document.substr(last));
}
