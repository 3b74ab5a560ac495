#pragma once

#include <string>
#include <string_view>

// Plain concatenation: left followed by right, no separator.
std::string c(std::string_view left, std::string_view right);

// the_string without its leading and trailing blanks (space characters only).
std::string_view trim(std::string_view the_string);

// The number format used in every text and report line: 7, 0, -2 (no blank, no plus sign).
std::string number_text(long long value);
