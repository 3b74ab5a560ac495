#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "report/model.hpp"

// The lines of a report as the Markdown and HTML reports show them: a row with the rows joined
// to it, its value composed as the text report composes it ("Curious, Curiosity 1", "Seashore
// surrounded by Forest") but without the label that the text report repeats before a value.

struct report_line {
    const report_row* row;
    std::span<const report_row> joined;  // the rows shown on this line after it
};

// The lines of a section's rows, in order.
std::vector<report_line> lines_in(std::span<const report_row> rows);

// A line's value with its joined rows; for a list with entries, empty (see entry_text).
std::string line_text(const report_line& line);

// One entry of a list line with the line's joined rows: "Sting with Potency 3".
std::string entry_text(const report_line& line, std::string_view entry);

// The species' name, from the report's first line.
std::string_view name_of(const report_model& model);

// The sections after the name's: those a card or a note shows under the name as its title.
std::span<const report_section> body_sections(const report_model& model);

// A section that is one line named by the section's title ("Home Environment", "Other
// Characteristics"): the line's label is left out, since the title says what the value is.
bool named_by_title(const report_section& section, std::span<const report_line> lines);
