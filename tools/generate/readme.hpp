#pragma once

#include <string>
#include <string_view>

// README.md with its generated part as the tables give it: the key table, between the lines
// "<!-- begin key table -->" and "<!-- end key table -->".
std::string readme(std::string_view current);
