#pragma once

#include <string>
#include <string_view>

// Text for the manual page, which groff reads as roff: a "-" is the ASCII hyphen that is typed,
// a backslash a backslash, and no line starts with a control character.

// Plain text as roff: each line of `text` a line of roff text.
std::string roff_escaped(std::string_view text);

// The option table's markup as roff: **bold** and *italic* in groff's fonts, each line a line.
// Throws std::invalid_argument for a character it does not know how to write, or a font left
// open.
std::string roff_from_markup(std::string_view markup);
