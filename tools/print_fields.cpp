// Prints the field table for the build, which writes the manual page's KEYS and the shell
// completions' keys and values from it (cmake/field_lists.cmake). One line a field, its columns
// separated by tabs:
//   key, report line, JSON kind, "ordered" or "-", "rolled" or "given", range ("4 to 7", or
//   empty), then each value it can show, in the tables' order.
// No label or value holds a tab or a line end (the table's own checks, in fields.cpp, see to it).

#include <iostream>

#include "report/fields.hpp"
#include "report/key_table.hpp"

int main() {
    for (const field_info& field : fields) {
        std::cout << field.key << '\t' << report_line_of(field) << '\t' << json_kind_of(field.kind)
                  << '\t' << (field.ordered ? "ordered" : "-") << '\t'
                  << (field.rolled ? "rolled" : "given") << '\t' << range_of(field);
        for (const std::string_view value : field.values) std::cout << '\t' << value;
        std::cout << '\n';
    }
    return std::cout.flush() ? 0 : 1;
}
