#pragma once

#include <string>
#include <string_view>

// README.md with its generated parts as the tables give them: the options, as --help lists
// them, between the lines "<!-- begin options -->" and "<!-- end options -->", and the key
// table between "<!-- begin key table -->" and "<!-- end key table -->".
std::string readme(std::string_view current);
