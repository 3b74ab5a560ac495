#pragma once

#include <string>
#include <string_view>

// User text shown back to the user, made safe for where it goes.

// `text` with every byte that is not part of a printable UTF-8 character written as \xNN (a
// noncharacter such as U+FFFF is none), and a backslash as \\, so that a message quoting it can
// never move the cursor, retitle the terminal or hide what was typed. The characters that turn the
// direction of text (U+202E and the other bidirectional controls) are escaped too, so the text
// cannot be shown reversed. Reports keep them: they are part of the name there.
std::string printable(std::string_view text);

// `text` made printable and in single quotes, as messages quote what the user gave.
std::string quoted(std::string_view text);

// A shell command shown in a message for the user to copy, made safe as printable() makes text
// but with its backslashes left as they are: they belong to the command's quoting, and the
// command runs as shown. One holding a control or bidirectional character shows it escaped, and
// so no longer makes exactly the same name.
std::string printable_command(std::string_view command);
