#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/creature_name.hpp"

// The names of a batch's species, and the message that refuses a name. The rule a name follows
// is core's (creature_name.hpp), which the web page shares; the file a name names is the report
// file's (report_file.hpp).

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
