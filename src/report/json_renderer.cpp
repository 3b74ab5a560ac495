#include "report/json_renderer.hpp"

#include <nlohmann/json.hpp>
#include <span>
#include <string>

#include "report/line_values.hpp"

namespace {

using json = nlohmann::ordered_json;

json clean_string(field_id field, std::string_view text) {
    return std::string(clean_text(field, text));
}

json value_json(const report_row& row) {
    switch (info(row.field).kind) {
        case value_kind::text:
            return clean_string(row.field, row.value.text);
        case value_kind::number:
            // a word shown in place of the number ("Many") stays a word
            if (!row.value.text.empty()) return std::string(row.value.text);
            return row.value.number;
        case value_kind::list: {
            // a list without entries ("None") is an empty array
            json entries = json::array();
            for (const std::string_view entry : row.value.items) {
                entries.push_back(clean_string(row.field, entry));
            }
            return entries;
        }
        case value_kind::flag:
            return true;
    }
    return nullptr;
}

}  // namespace

void render_json(const report_model& model, const species_origin& origin, json_layout layout,
                 text_buffer& out) {
    json species = json::object();
    species["name"] = std::string(name_of(model));
    species["seed"] = std::to_string(origin.seed);
    species["version"] = std::string(origin.version);
    for (const report_row& row : rows_of(model)) {
        if (row.field != field_for("name"))
            species[std::string(info(row.field).key)] = value_json(row);
    }
    const int indent = layout == json_layout::indented ? 2 : -1;
    // JSON is UTF-8: a name that is not shows U+FFFD where its bytes are invalid
    append(out, species.dump(indent, ' ', false, json::error_handler_t::replace));
    append(out, "\n");
}
