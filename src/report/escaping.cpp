#include "report/escaping.hpp"

#include <algorithm>
#include <charconv>
#include <cstdint>

namespace {

void put_char(text_buffer& out, char letter) {
    *room(out, 1) = letter;
    advance(out, 1);
}

bool is_control(char letter) {
    const auto byte = static_cast<unsigned char>(letter);
    return byte < 0x20 || byte == 0x7f;
}

void put_character_reference(text_buffer& out, char letter) {
    char digits[4];
    const auto end = std::to_chars(digits, digits + sizeof digits,
                                   static_cast<unsigned>(static_cast<unsigned char>(letter)))
                         .ptr;
    append(out, "&#");
    append(out, {digits, static_cast<std::size_t>(end - digits)});
    put_char(out, ';');
}

// The characters that can start Markdown markup in the middle of a line (GitHub's dialect
// included: tables, strikethrough, math); '#' closes a heading.
constexpr std::string_view markdown_specials = "\\`*_[]<>|#~&$";

bool is_digit(char letter) {
    return letter >= '0' && letter <= '9';
}

bool is_letter_or_digit(char letter) {
    return (letter >= 'a' && letter <= 'z') || (letter >= 'A' && letter <= 'Z') || is_digit(letter);
}

// Whether the character at `at` would let GitHub's autolinking make a link: the ':' of "://"
// (http://, https://, ftp://) or the '.' of "www.". Escaped, the link's start no longer reads
// as one in the source, which is where those links are found.
bool opens_autolink(std::string_view text, std::size_t at) {
    if (text[at] == ':') return text.substr(at + 1).starts_with("//");
    if (text[at] != '.' || at < 3) return false;
    const std::string_view before = text.substr(at - 3, 3);
    return std::all_of(before.begin(), before.end(), [](char c) { return c == 'w' || c == 'W'; });
}

// Whether an '@' after `before` could join an e-mail address (user@host.example). Such links are
// found in the text after escapes and entities are read, so neither stops them; an empty HTML
// comment before the '@' does, as it splits the text in two, and shows nothing.
bool joins_email_address(char before) {
    return is_letter_or_digit(before) ||
           std::string_view(".+-_").find(before) != std::string_view::npos;
}

}  // namespace

void put_markdown(text_buffer& out, std::string_view text) {
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char letter = text[at];
        if (is_control(letter)) {
            put_character_reference(out, letter);
            continue;
        }
        if (letter == '@' && at > 0 && joins_email_address(text[at - 1])) append(out, "<!-- -->");
        if (markdown_specials.find(letter) != std::string_view::npos || opens_autolink(text, at)) {
            put_char(out, '\\');
        }
        put_char(out, letter);
    }
}

void put_markdown_block(text_buffer& out, std::string_view text) {
    // "-", "+" and "=" open a list or underline a heading at a block's start ('>' is always
    // escaped)
    if (!text.empty() && std::string_view("-+=").find(text.front()) != std::string_view::npos) {
        put_char(out, '\\');
    }
    // "1." and "1)" open a numbered list: escape the mark after the digits
    const auto digits = std::find_if_not(text.begin(), text.end(), is_digit) - text.begin();
    const auto mark = static_cast<std::size_t>(digits);
    if (mark > 0 && mark < text.size() && (text[mark] == '.' || text[mark] == ')')) {
        put_markdown(out, text.substr(0, mark));
        put_char(out, '\\');
        text.remove_prefix(mark);
    }
    put_markdown(out, text);
}

void put_markdown_shell_block(text_buffer& out, std::string_view command) {
    std::size_t longest_run = 0;
    std::size_t run = 0;
    for (const char letter : command) {
        run = letter == '`' ? run + 1 : 0;
        longest_run = std::max(longest_run, run);
    }
    const std::string fence(std::max<std::size_t>(3, longest_run + 1), '`');
    append(out, fence);
    append(out, "sh\n");
    append(out, command);
    append(out, "\n");
    append(out, fence);
    append(out, "\n");
}

std::string shell_quoted(std::string_view word) {
    const auto plain = [](char letter) {
        return (letter >= 'a' && letter <= 'z') || (letter >= 'A' && letter <= 'Z') ||
               is_digit(letter) ||
               std::string_view("_-.,+:@/").find(letter) != std::string_view::npos;
    };
    if (!word.empty() && std::all_of(word.begin(), word.end(), plain)) return std::string(word);
    // Outside the quotes, \' and \\ mean a quote and a backslash to all four shells; inside
    // them fish would read \\ and \' as escapes, so neither is left there.
    std::string quoted = "'";
    for (const char letter : word) {
        if (letter == '\'') {
            quoted += "'\\''";
        } else if (letter == '\\') {
            quoted += "'\\\\'";
        } else {
            quoted += letter;
        }
    }
    return quoted + "'";
}
