#pragma once

#include <string>
#include <string_view>

// User text shown back to the user, made safe for where it goes.

// `text` with every byte that is not part of a printable UTF-8 character written as \xNN, and
// a backslash as \\, so that a message quoting it can never move the cursor, retitle the
// terminal or hide what was typed.
std::string printable(std::string_view text);

// `text` made printable and in single quotes, as messages quote what the user gave.
std::string quoted(std::string_view text);
