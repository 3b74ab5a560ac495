#pragma once

#include <string>
#include <string_view>

#include "app/option_table.hpp"
#include "report/report_format.hpp"

// The texts that describe the options, as --help, the manual page and the shells show them. They
// are written in markup: **bold** for what is typed as it stands, *italic* for what stands for
// something else (option_table.hpp).

// One of the option's texts with the row's facts filled in for {lowest}, {highest}, {default}
// and {choices}. Throws std::logic_error for a name it does not know or a fact the row lacks.
std::string option_text(const option_spec& option, std::string_view text);

// Markup without its marks, a no-break space as a blank: what --help and the shells show.
std::string plain_text(std::string_view markup);

// "text, markdown, json, html or svg": every format's name, as --format takes it.
std::string format_alternatives();

// What a format's file holds, and its name: "the column report, *NAME*.txt; the default".
std::string format_about(const format_facts& format);

