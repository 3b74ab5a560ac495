#pragma once

#include <string>
#include <string_view>

#include "core/text_buffer.hpp"

// Each output format's own way of writing any text so that it shows exactly as it stands: a
// species name may hold <script>, |, *, _, backticks, quotes or a backslash. HTML and XML text
// are written by core/markup_escaping.hpp.

// Markdown inline text: every character that could start markup (emphasis, code, links, HTML,
// tables, headings, entities) is escaped with a backslash; control characters become numeric
// character references. Nor does GitHub's autolinking find a link in it: the '.' of "www." and
// the ':' of "://" are escaped, and an e-mail address gets an empty HTML comment before its '@'.
void put_markdown(text_buffer& out, std::string_view text);

// Markdown text that begins a block (a paragraph or a list item's content): as put_markdown,
// and a start that would open a list, quote or heading ("- ", "+ ", "> ", "1. ") is escaped too.
void put_markdown_block(text_buffer& out, std::string_view text);

// A shell command as a fenced code block that no backtick run inside it can close.
void put_markdown_shell_block(text_buffer& out, std::string_view command);

// A word that sh, bash, zsh and fish all read back as `word`: left as it is when it holds only
// letters, digits and _ - . , + : @ /, which none of them treats specially anywhere in a word;
// otherwise in single quotes, with each ' written as '\'' and each backslash as '\\' (fish
// reads \\ and \' as escapes even inside single quotes). Pasting it never runs anything: not
// zsh's =cmd, fish's %self, a ~, a brace, a glob or a comment.
std::string shell_quoted(std::string_view word);
