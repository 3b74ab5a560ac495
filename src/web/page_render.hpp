#pragma once

#include <string_view>

#include "web/page_session.hpp"

// The report of the species that `seed` (decimal text) makes, named `name` (by the program's
// rule, trimmed, and the default name when nothing is left), in `format` (text, markdown, json,
// html or svg) as the program writes it. Leaves the report, or why there is none (a seed, a format
// or a name the program refuses), in the session's result.
bool render_species(page_session& session, std::string_view seed, std::string_view name,
                    std::string_view format);

// The reports of several species as one stream, as `xenogen --stdout` writes a batch: Markdown
// reports separated by one empty line, JSON as JSON Lines (one object a line), and so on for
// each format. `species` holds a species a line, its seed and its name separated by a tab (a
// name holds no control character). Leaves the stream, or why there is none (the first seed,
// name or format refused), in the session's result.
bool render_species_list(page_session& session, std::string_view species, std::string_view format);
