#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/creature_name.hpp"

// The message that refuses a name. The rule a name follows, and the names of a batch's species,
// are core's (creature_name.hpp), which the web page shares; the file a name names is the report
// file's (report_file.hpp).

// "refused name 'NAME': why" when `name` cannot name a species, or empty when it can; the same
// for a name from --name and from standard input. NAME is shown printably, and a name over the
// limit only up to the limit, followed by "...". A name `cut` from a line too long to keep is
// refused as too long, and shown followed by "..." too.
std::string name_refusal_message(std::string_view name, bool cut = false);
