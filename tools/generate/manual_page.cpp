#include "generate/manual_page.hpp"

#include <string>

#include "app/option_table.hpp"
#include "app/option_text.hpp"
#include "core/creature_name.hpp"
#include "generate/key_table.hpp"
#include "generate/roff.hpp"
#include "report/fields.hpp"

namespace {

// An option's item: its names, as they are typed, then what it does.
//   .TP
//   \fB\-s\fR, \fB\-\-seed\fR \fIN\fR
//   Seed the dice with ...
std::string option_item(const option_spec& option) {
    std::string names;
    if (option.short_name != '\0') names = "**-" + std::string(1, option.short_name) + "**, ";
    names += "**--" + std::string(option.long_name) + "**";
    if (takes_argument(option)) names += " *" + std::string(option.argument_name) + "*";
    return ".TP\n" + roff_from_markup(names) + "\n" +
           roff_from_markup(option_text(option, option.manual));
}

std::string option_items() {
    std::string items;
    for (const option_spec& option : option_table) {
        if (!items.empty()) items += '\n';
        items += option_item(option);
    }
    return items;
}

// A field's item: its key, the report line it comes from, how JSON writes it, and its range
// and values.
//   .TP
//   .B size
//   \&Report line \(lqSize\(rq; JSON: text.
//   .br
//   Values, in order: \fBTiny\fR, \fBSmall\fR, ...
std::string key_item(const field_info& field) {
    const std::string_view json = json_kind_of(field.kind);
    std::string item = ".TP\n.B " + roff_escaped(field.key) + "\n\\&Report line \\(lq" +
                       roff_escaped(report_line_of(field)) +
                       "\\(rq; JSON: " + (json == "true" ? "\\fBtrue\\fR" : std::string(json)) +
                       ".";
    std::string listed = range_of(field);
    for (const std::string_view value : field.values) {
        if (!listed.empty()) listed += ", ";
        listed += value.empty() ? "(empty)" : "\\fB" + roff_escaped(value) + "\\fR";
    }
    if (!listed.empty()) {
        item += field.ordered ? "\n.br\nValues, in order: " : "\n.br\nValues: ";
        item += listed;
    }
    return item;
}

std::string key_items() {
    std::string items;
    for (const field_info& field : fields) {
        if (!items.empty()) items += '\n';
        items += key_item(field);
    }
    return items;
}

}  // namespace

std::vector<placeholder> manual_page_placeholders(std::string_view version,
                                                  std::string_view release_date) {
    return {
        {"XENOGEN_VERSION", std::string(version)},
        {"XENOGEN_RELEASE_DATE", std::string(release_date)},
        {"XENOGEN_OPTION_ITEMS", option_items()},
        {"XENOGEN_KEY_ITEMS", key_items()},
        {"XENOGEN_NAME_MAX", std::to_string(max_name_bytes)},
        {"XENOGEN_FILE_NAME_MAX", std::to_string(file_name_max)},
    };
}
