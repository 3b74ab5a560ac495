#pragma once

#include <string>
#include <string_view>

#include "web/page_session.hpp"

// The program's rules that the page follows too, from the engine rather than copies in the
// page's script: the name rule, the default name and search length, and the formats.

// The name a species is given from what was typed: trimmed (trimmed_name), as the program trims
// --name and the prompt; the default name when nothing is left; and refused, with the
// reason, where the program would refuse it.
struct typed_name {
    std::string name;
    std::string refusal;  // empty when the name is accepted
};
typed_name name_from_typed(std::string_view typed);

// The name that the page shows and hands out in every format, or why not, in the result: the
// typed name trimmed, empty when nothing is left (the page then shows the default name), under
// the program's rule, which takes a name in every format or in none, so that a link to the
// species and every download of it is named as the program names its report.
bool page_species_name(page_session& session, std::string_view typed);

// The default name and the seeds a search tries at most, one a line.
void page_defaults(page_session& session);

// Every format, one a line: its name, extension and media type, separated by tabs.
void page_formats(page_session& session);

// The formats by name, for messages: "text, markdown, json and html".
std::string format_names();
