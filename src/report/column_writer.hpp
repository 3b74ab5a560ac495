#pragma once

#include <ostream>
#include <string_view>

// A labelled line: the label, blanks up to column 44, ": " in columns 45 and 46, the value from
// column 47. A label too long for that puts the colon and value on the next line, same columns.
void put_col(std::ostream& out, std::string_view prefix, std::string_view suffix);

// A line of 92 minus signs.
void divider(std::ostream& out);

// A personality line: "trait, Name score", or "Name score" when there is no trait text.
void put_trait(std::ostream& out, std::string_view name, std::string_view trait, int value);
