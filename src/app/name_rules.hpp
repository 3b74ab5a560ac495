#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/creature_name.hpp"

// The report file a species name names: the name followed by its format's extension
// (file_extension), Zorg.txt or Zorg.md, Zorg.json, Zorg.html. The rule a name follows, and the
// names of a batch's species, are core's (creature_name.hpp), which the web page shares.

// The report file of a species name: the name followed by `extension`.
std::string report_file_name(std::string_view name, std::string_view extension);

// "refused name 'NAME': why" when `name` cannot name a species, or empty when it can; the same
// for a name from --name and from standard input. NAME is shown printably, and a name over the
// limit only up to the limit, followed by "...".
std::string name_refusal_message(std::string_view name, std::string_view extension);
