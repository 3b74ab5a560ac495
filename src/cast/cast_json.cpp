/*
 * Writes a cast as one JSON object whose species array holds each member's own JSON report in the
 * same layout, and whose relations name members by their creature names. The whole object is built
 * in a string, then appended to the buffer with one line end.
 */
#include "cast/cast_documents.hpp"
#include "report/json_writer.hpp"
#include "report/model.hpp"
#include "report/origin.hpp"

namespace {

// The species' own JSON report, without its line end.
std::string species_json(const cast_member& member, json_layout layout, report_model& model) {
    text_buffer out;
    build_model(member.creature, model);
    render_json(model, {member.seed, XENOGEN_VERSION}, layout, out);
    std::string_view text = view(out);
    // The trailing line end is dropped so that none is left inside the array where put_json places
    // the report.
    if (text.ends_with('\n')) text.remove_suffix(1);
    return std::string(text);
}

void put_relation(json_writer& json, const species_cast& cast, const relation& r) {
    begin_object(json);
    put_key(json, "kind");
    put_text(json, kind_name(r.kind));
    put_key(json, "from");
    put_text(json, cast.members[r.from].creature.name);
    put_key(json, "to");
    // A relation with no target is written with "to" set to null.
    if (r.to) {
        put_text(json, cast.members[*r.to].creature.name);
    } else {
        put_null(json);
    }
    put_key(json, "reason");
    put_text(json, r.reason);
    end_object(json);
}

}  // namespace

void write_cast_json(const species_cast& cast, json_layout layout, text_buffer& out) {
    std::string text;
    json_writer json{
        text, layout == json_layout::indented ? json_writer::indented : json_writer::one_line};
    begin_object(json);
    put_key(json, "name");
    put_text(json, cast.sector);
    put_key(json, "seed");
    // The seed is written as a string of digits, so a 64-bit seed keeps every digit in readers
    // that hold numbers as doubles.
    put_text(json, std::to_string(cast.seed));
    put_key(json, "roles");
    begin_array(json);
    for (const std::string& role : cast.roles) put_text(json, role);
    end_array(json);
    put_key(json, "species");
    begin_array(json);
    report_model model;
    for (const cast_member& member : cast.members)
        put_json(json, species_json(member, layout, model));
    end_array(json);
    put_key(json, "relations");
    begin_array(json);
    for (const relation& r : cast.relations) put_relation(json, cast, r);
    end_array(json);
    end_object(json);
    text += '\n';
    append(out, text);
}
