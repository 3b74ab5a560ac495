/*
 * Builds the two JSON Schema documents that the checked-in schema files must match, streaming each
 * through one json_writer in the order its keys must appear. Small put_ helpers each write a key
 * and its value. begin_property opens an object that the caller must close with end_object, so
 * every sequence of calls has to stay balanced. species_schema describes one species: the fixed
 * name, seed and version, then a property for each rolled field, typed by its kind. stats_schema
 * describes the summary: for each rolled field a reference into $defs (counts for most fields,
 * yes_no for flags), with the definitions written after the properties.
 */
#include "generate/schemas.hpp"

#include <cstdint>
#include <string_view>
#include <vector>

#include "core/text.hpp"
#include "report/fields.hpp"
#include "report/json_writer.hpp"

namespace {

// The meta-schema that put_heading names as each document's $schema.
constexpr std::string_view draft = "https://json-schema.org/draft/2020-12/schema";

// A field's description as the schema shows it: its trimmed label, or, for a list whose label is
// empty, a fixed heading for its numbered lines.
std::string description_of(const field_info& field) {
    const std::string_view label = trim(field.label);
    if (field.kind == value_kind::list) {
        return label.empty() ? "OTHER CHARACTERISTICS 1, 2, …" : c(label, " 1, 2, …");
    }
    return std::string(label);
}

void put_text_member(json_writer& json, std::string_view key, std::string_view text) {
    put_key(json, key);
    put_text(json, text);
}

void put_number_member(json_writer& json, std::string_view key, std::int64_t number) {
    put_key(json, key);
    put_number(json, number);
}

// "const": true, a member that only shows when it holds.
void put_const_true(json_writer& json) {
    put_key(json, "const");
    put_bool(json, true);
}

// "key": {"description": description, ... : the members that follow, until end_object.
void begin_property(json_writer& json, std::string_view key, std::string_view description) {
    put_key(json, key);
    begin_object(json);
    put_text_member(json, "description", description);
}

// "key": [ "text", ... ]
template <typename Texts>
void put_texts(json_writer& json, std::string_view key, const Texts& texts) {
    put_key(json, key);
    begin_array(json);
    for (const auto& text : texts) put_text(json, text);
    end_array(json);
}

// A seed in decimal digits, as a text: seeds pass the 2^53 a JavaScript number holds exactly.
void put_seed(json_writer& json, std::string_view key, std::string_view description) {
    begin_property(json, key, description);
    put_text_member(json, "type", "string");
    // Digits only, with no leading zero, so "0" passes and "007" does not.
    put_text_member(json, "pattern", "^(0|[1-9][0-9]*)$");
    end_object(json);
}

// A count's schema: any integer from 0 up, used for each value a counts map holds and for yes and
// no.
void put_count(json_writer& json) {
    begin_object(json);
    put_text_member(json, "type", "integer");
    put_number_member(json, "minimum", 0);
    end_object(json);
}

// Writes one field's property, with its JSON type and bounds chosen by kind; a text or list field
// with no listed values takes any text instead of an enum, and a list's items must not be empty
// strings.
void put_species_property(json_writer& json, const field_info& field) {
    begin_property(json, field.key, description_of(field));
    switch (field.kind) {
        case value_kind::text:
            put_text_member(json, "type", "string");
            if (!field.values.empty()) put_texts(json, "enum", field.values);
            break;
        case value_kind::number:
            put_text_member(json, "type", "integer");
            put_number_member(json, "minimum", field.lowest);
            put_number_member(json, "maximum", field.highest);
            break;
        case value_kind::list:
            put_text_member(json, "type", "array");
            put_key(json, "items");
            begin_object(json);
            put_text_member(json, "type", "string");
            put_number_member(json, "minLength", 1);
            if (!field.values.empty()) put_texts(json, "enum", field.values);
            end_object(json);
            break;
        case value_kind::flag:
            put_const_true(json);
            break;
    }
    end_object(json);
    // A number shown as a word (Many) is left out, and KEY_many says so.
    if (field.kind == value_kind::number && !field.values.empty()) {
        begin_property(json, c(field.key, "_many"),
                       c(field.label, ": Many, where the number is left out"));
        put_const_true(json);
        end_object(json);
    }
}

// A summary property refers to a shared definition instead of repeating it; a field with listed
// values also requires each of them as a key, so a value no species showed must still appear.
void put_stats_property(json_writer& json, const field_info& field) {
    begin_property(json, field.key, description_of(field));
    if (field.kind == value_kind::flag) {
        put_text_member(json, "$ref", "#/$defs/yes_no");
    } else {
        put_text_member(json, "$ref", "#/$defs/counts");
        if (!field.values.empty()) put_texts(json, "required", field.values);
    }
    end_object(json);
}

void put_heading(json_writer& json, std::string_view title, std::string_view description) {
    put_text_member(json, "$schema", draft);
    put_text_member(json, "title", title);
    put_text_member(json, "description", description);
    put_text_member(json, "type", "object");
}

}  // namespace

// Lists are required because a species always carries them, even when empty; the other fields stay
// optional since the report can leave their lines out, and additionalProperties false rejects any
// key not among the properties.
std::string species_schema() {
    std::vector<std::string_view> required{"name", "seed", "version"};
    for (const field_info& field : fields) {
        if (field.kind == value_kind::list) required.push_back(field.key);
    }
    std::string out;
    json_writer json{out, json_writer::indented};
    begin_object(json);
    put_heading(json, "A xenogen species",
                "One species as xenogen --format json writes it: every field of the report under "
                "its key, each with one type. A list is always there, empty where the species has "
                "none; another field is left out where the report leaves its line out.");
    put_texts(json, "required", required);
    put_key(json, "additionalProperties");
    put_bool(json, false);
    put_key(json, "properties");
    begin_object(json);
    begin_property(json, "name", "KESH-CREATURE NAME");
    put_text_member(json, "type", "string");
    end_object(json);
    put_seed(json, "seed", "The seed that makes the species again, in decimal");
    begin_property(json, "version", "The version of xenogen that made it");
    put_text_member(json, "type", "string");
    end_object(json);
    for (const field_info& field : fields) {
        if (field.rolled) put_species_property(json, field);
    }
    // Closes properties, then the root object; each begin_object needs its end_object in this
    // nesting.
    end_object(json);
    end_object(json);
    // The trailing line end is part of what check compares byte for byte against the checked-in
    // file.
    return out + '\n';
}

namespace {

// "$defs": what the properties of the summary refer to: a field's counts by value, and a flag's
// counts of yes and no.
void put_stats_definitions(json_writer& json) {
    put_key(json, "$defs");
    begin_object(json);
    put_key(json, "counts");
    begin_object(json);
    put_text_member(json, "type", "object");
    put_key(json, "additionalProperties");
    put_count(json);
    end_object(json);
    put_key(json, "yes_no");
    begin_object(json);
    put_text_member(json, "type", "object");
    // Both yes and no must be present, even when a count is 0, and no other key may appear.
    put_texts(json, "required", std::vector<std::string_view>{"yes", "no"});
    put_key(json, "additionalProperties");
    put_bool(json, false);
    put_key(json, "properties");
    begin_object(json);
    put_key(json, "yes");
    put_count(json);
    put_key(json, "no");
    put_count(json);
    end_object(json);
    end_object(json);
    end_object(json);
}

}  // namespace

// Every rolled field is required in the summary, beside the three run-wide members.
std::string stats_schema() {
    std::vector<std::string_view> required{"species", "first_seed", "seeds_tried"};
    for (const field_info& field : fields) {
        if (field.rolled) required.push_back(field.key);
    }
    std::string out;
    json_writer json{out, json_writer::indented};
    begin_object(json);
    put_heading(json, "xenogen --stats --format json",
                "How often each field of the report showed each value: every key maps the values "
                "it showed (an enumerated field every value it can show) to how many species "
                "showed them; a flag counts yes and no.");
    put_texts(json, "required", required);
    put_key(json, "additionalProperties");
    put_bool(json, false);
    put_key(json, "properties");
    begin_object(json);
    begin_property(json, "species", "How many species were counted");
    put_text_member(json, "type", "integer");
    put_number_member(json, "minimum", 0);
    end_object(json);
    put_seed(json, "first_seed", "The first seed tried, in decimal");
    begin_property(json, "seeds_tried", "How many seeds were tried to find the species");
    put_text_member(json, "type", "integer");
    put_number_member(json, "minimum", 0);
    end_object(json);
    for (const field_info& field : fields) {
        if (field.rolled) put_stats_property(json, field);
    }
    end_object(json);
    // The definitions go after properties closes, at the root, where the "#/$defs/..." references
    // point.
    put_stats_definitions(json);
    end_object(json);
    return out + '\n';
}
