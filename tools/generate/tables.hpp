#pragma once

#include <string>

// The field table and the option table as lines of tab-separated columns, which the checks of
// the manual page and the completions in tests/packaging read with the shell's own tools.

// One line a field: key, report line, JSON kind, "ordered" or "-", "rolled" or "given", range
// ("4 to 7", or empty), then each value it can show, in the tables' order. No label or value
// holds a tab or a line end (the field table's own checks, in fields.cpp, see to it).
std::string field_table_lines();

// One line an option: its long spelling, its short one or "-", its argument's name or "-", and
// the choices its argument completes to, separated by blanks (the formats), or "-".
std::string option_table_lines();
