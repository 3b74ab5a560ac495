/*
 * Flattens the field and option tables into tab-separated lines, one per row, each ending in a
 * line end. A field line puts each value in its own trailing column, so its column count varies.
 * An option line marks absent parts with "-", and only a format argument lists choices: the report
 * formats' names, joined by blanks.
 */
#include "generate/tables.hpp"

#include "app/option_table.hpp"
#include "generate/key_table.hpp"
#include "report/fields.hpp"
#include "report/report_format.hpp"

std::string field_table_lines() {
    std::string lines;
    for (const field_info& field : fields) {
        lines += std::string(field.key) + '\t' + report_line_of(field) + '\t' +
                 std::string(json_kind_of(field.kind)) + '\t' + (field.ordered ? "ordered" : "-") +
                 '\t' + (field.rolled ? "rolled" : "given") + '\t' + range_of(field);
        // Values follow the range column, which is empty rather than "-" for a non-number, so an
        // empty sixth column is normal.
        for (const std::string_view value : field.values) lines += '\t' + std::string(value);
        lines += '\n';
    }
    return lines;
}

std::string option_table_lines() {
    std::string lines;
    for (const option_spec& option : option_table) {
        lines += "--" + std::string(option.long_name) + '\t';
        lines +=
            option.short_name == '\0' ? std::string("-") : "-" + std::string(1, option.short_name);
        lines += '\t' + (takes_argument(option) ? std::string(option.argument_name) : "-") + '\t';
        std::string choices;
        if (option.argument == argument_kind::format) {
            for (const format_facts& format : report_formats()) {
                if (!choices.empty()) choices += ' ';
                choices += format.name;
            }
        }
        lines += (choices.empty() ? "-" : choices) + '\n';
    }
    return lines;
}
