#pragma once

#include <string>
#include <string_view>

#include "report/field_info.hpp"

// How the key table describes a field, as the README, the manual page and the shell
// completions show it.

// The line of the text report the field comes from: its label, or for a list the words before
// the numbers, as "Special Feature 1, 2, …".
std::string report_line_of(const field_info& field);

// How JSON writes the field's value: "text", "number", "list of texts" or "true".
std::string_view json_kind_of(value_kind kind);

// A number's lowest and highest, "4 to 7"; empty for other fields.
std::string range_of(const field_info& field);

// The README's table of keys: a Markdown table with a row for each field, its key, report
// line, JSON kind and values.
std::string readme_key_table();
