#include "report/json_renderer.hpp"

#include <array>
#include <string>

#include "report/json_writer.hpp"
#include "report/line_values.hpp"

namespace {

void put_value(json_writer& json, const report_row& row) {
    const std::string_view key = info(row.field).key;
    switch (row.kind) {
        case value_kind::text:
            put_key(json, key);
            put_text(json, row.value.text);
            return;
        case value_kind::number:
            // a number shown as a word, which is always "Many", has no number to write: its key
            // is left out and KEY_many is true in its place, so that the key keeps one type
            if (!row.value.text.empty()) {
                put_key(json, std::string(key) + "_many");
                put_bool(json, true);
                return;
            }
            put_key(json, key);
            put_number(json, std::int64_t{row.value.number});
            return;
        case value_kind::list:
            // a list without entries (an unarmed species' weapons) is an empty array
            put_key(json, key);
            begin_array(json);
            for (const std::string_view entry : row.value.items) {
                put_text(json, entry);
            }
            end_array(json);
            return;
        case value_kind::flag:
            put_key(json, key);
            put_bool(json, true);
            return;
    }
}

}  // namespace

void render_json(const report_model& model, const species_origin& origin, json_layout layout,
                 text_buffer& out) {
    std::array<const report_row*, field_count> shown{};
    for (const report_row& row : rows_of(model)) shown[static_cast<std::size_t>(row.field)] = &row;

    std::string text;
    json_writer json{
        text, layout == json_layout::indented ? json_writer::indented : json_writer::one_line};
    begin_object(json);
    put_key(json, "name");
    put_text(json, name_of(model));
    put_key(json, "seed");
    put_text(json, std::to_string(origin.seed));
    put_key(json, "version");
    put_text(json, origin.version);
    // every field in the report's order; a list the report leaves out is an empty array
    for (std::size_t i = 0; i < field_count; ++i) {
        if (static_cast<field_id>(i) == field_for("name")) continue;
        if (shown[i]) {
            put_value(json, *shown[i]);
        } else if (fields[i].kind == value_kind::list) {
            put_key(json, fields[i].key);
            begin_array(json);
            end_array(json);
        }
    }
    end_object(json);
    text += '\n';
    append(out, text);
}
