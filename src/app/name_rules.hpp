#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/creature_name.hpp"

// The report file a species name names: the name followed by its format's extension
// (file_extension), Zorg.txt or Zorg.md, Zorg.json, Zorg.html; and the names of a batch's
// species. The rule a name follows is core's (creature_name.hpp), which the web page shares.

// The report file of a species name: the name followed by `extension`.
std::string report_file_name(std::string_view name, std::string_view extension);

// Species `number` of a batch: the name followed by "-" and the number.
std::string numbered_name(std::string_view name, std::uint64_t number);

// The same, written into `out` (which `name` must not view): `out` keeps its buffer, so a batch
// that names every species this way does not allocate a name for each.
void write_numbered_name(std::string& out, std::string_view name, std::uint64_t number);

// "refused name 'NAME': why" when `name` cannot name a species, or empty when it can; the same
// for a name from --name and from standard input. NAME is shown printably, and a name over the
// limit only up to the limit, followed by "...". A name `cut` from a line too long to keep is
// refused as too long, and shown followed by "..." too.
std::string name_refusal_message(std::string_view name, bool cut = false);
