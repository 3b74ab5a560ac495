#pragma once

#include <cstddef>
#include <cstring>
#include <string_view>

#include "core/text_buffer.hpp"

// The lines of the text report, written straight into a buffer.

// A label padded with blanks to column 44, then ": ": the value starts in column 47.
inline constexpr std::size_t label_width = 46;

// Starts a labelled line: the label, blanks up to column 44 and ": " in columns 45 and 46, so
// that the value written next begins in column 47. A label too long for that puts the colon and
// value on the next line, same columns. The caller writes the value and ends the line.
void start_labelled(text_buffer& out, std::string_view label);

// Ends the current line.
inline void end_line(text_buffer& out) {
    *room(out, 1) = '\n';
    advance(out, 1);
}

// A whole labelled line. Used by tests.
void put_col(text_buffer& out, std::string_view prefix, std::string_view suffix);

// A text alone on its line. Inline, so that a text known when compiling (a heading, the
// divider) is copied as a few fixed-size moves.
[[gnu::always_inline]] inline void whole_line(text_buffer& out, std::string_view text) {
    char* const at = room(out, text.size() + 1);
    std::memcpy(at, text.data(), text.size());
    at[text.size()] = '\n';
    advance(out, text.size() + 1);
}

// A heading: the text alone on its line.
[[gnu::always_inline]] inline void heading(text_buffer& out, std::string_view text) {
    whole_line(out, text);
}

// A line of 92 minus signs.
[[gnu::always_inline]] inline void divider(text_buffer& out) {
    constexpr std::string_view dashes =
        "------------------------------------------------------------------------------------------"
        "--";
    static_assert(dashes.size() == 92);
    whole_line(out, dashes);
}
