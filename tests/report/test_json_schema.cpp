#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "core/text.hpp"
#include "program_runner.hpp"
#include "report/fields.hpp"

// The JSON Schemas shipped in schemas/ are the field table written out, as the README's key
// table is: a key added, renamed or retyped here and not there fails these tests, which print
// the schema as it must stand. tests/checks/json-schema validates the program's JSON with them.

namespace {

using json = nlohmann::ordered_json;

const json seed_digits = {{"type", "string"}, {"pattern", "^(0|[1-9][0-9]*)$"}};

std::string description_of(const field_info& field) {
    const std::string_view label = trim(field.label);
    if (field.kind == value_kind::list) {
        return label.empty() ? "OTHER CHARACTERISTICS 1, 2, …" : std::string(label) + " 1, 2, …";
    }
    return std::string(label);
}

json values_of(const field_info& field) {
    json values = json::array();
    for (const std::string_view value : field.values) values.push_back(std::string(value));
    return values;
}

json species_property(const field_info& field) {
    json property = {{"description", description_of(field)}};
    switch (field.kind) {
        case value_kind::text:
            property["type"] = "string";
            if (!field.values.empty()) property["enum"] = values_of(field);
            break;
        case value_kind::number:
            property["type"] = "integer";
            property["minimum"] = field.lowest;
            property["maximum"] = field.highest;
            break;
        case value_kind::list:
            property["type"] = "array";
            property["items"] = {{"type", "string"}, {"minLength", 1}};
            if (!field.values.empty()) property["items"]["enum"] = values_of(field);
            break;
        case value_kind::flag:
            property["const"] = true;
            break;
    }
    return property;
}

json species_schema() {
    json properties = {
        {"name", {{"description", "KESH-CREATURE NAME"}, {"type", "string"}}},
        {"seed", json{{"description", "The seed that makes the species again, in decimal"}}},
        {"version", {{"description", "The version of xenogen that made it"}, {"type", "string"}}},
    };
    properties["seed"].update(seed_digits);
    json required = {"name", "seed", "version"};
    for (const field_info& field : fields) {
        if (field.key == "name") continue;
        properties[std::string(field.key)] = species_property(field);
        if (field.kind == value_kind::list) required.push_back(std::string(field.key));
        if (field.kind == value_kind::number && !field.values.empty()) {
            properties[std::string(field.key) + "_many"] = {
                {"description", std::string(field.label) + ": Many, where the number is left out"},
                {"const", true}};
        }
    }
    return {
        {"$schema", "https://json-schema.org/draft/2020-12/schema"},
        {"title", "A xenogen species"},
        {"description",
         "One species as xenogen --format json writes it: every field of the report under its "
         "key, each with one type. A list is always there, empty where the species has none; "
         "another field is left out where the report leaves its line out."},
        {"type", "object"},
        {"required", required},
        {"additionalProperties", false},
        {"properties", properties},
    };
}

json stats_schema() {
    json properties = {
        {"species",
         {{"description", "How many species were counted"}, {"type", "integer"}, {"minimum", 0}}},
        {"first_seed", json{{"description", "The first seed tried, in decimal"}}},
        {"seeds_tried",
         {{"description", "How many seeds were tried to find the species"},
          {"type", "integer"},
          {"minimum", 0}}},
    };
    properties["first_seed"].update(seed_digits);
    json required = {"species", "first_seed", "seeds_tried"};
    for (const field_info& field : fields) {
        if (field.key == "name") continue;
        json property = {{"description", description_of(field)}};
        if (field.kind == value_kind::flag) {
            property["$ref"] = "#/$defs/yes_no";
        } else {
            property["$ref"] = "#/$defs/counts";
            if (!field.values.empty()) property["required"] = values_of(field);
        }
        properties[std::string(field.key)] = property;
        required.push_back(std::string(field.key));
    }
    const json count = {{"type", "integer"}, {"minimum", 0}};
    return {
        {"$schema", "https://json-schema.org/draft/2020-12/schema"},
        {"title", "xenogen --stats --format json"},
        {"description",
         "How often each field of the report showed each value: every key maps the values it "
         "showed (an enumerated field every value it can show) to how many species showed "
         "them; a flag counts yes and no."},
        {"type", "object"},
        {"required", required},
        {"additionalProperties", false},
        {"properties", properties},
        {"$defs",
         {{"counts", {{"type", "object"}, {"additionalProperties", count}}},
          {"yes_no",
           {{"type", "object"},
            {"required", {"yes", "no"}},
            {"additionalProperties", false},
            {"properties", {{"yes", count}, {"no", count}}}}}}},
    };
}

void expect_shipped(const std::string& file, const json& schema) {
    const std::string path = std::string(XENOGEN_SCHEMAS) + "/" + file;
    const json shipped = json::parse(read_file(path), nullptr, false);
    EXPECT_EQ(shipped, schema) << path << " must read:\n" << schema.dump(2) << "\n";
}

}  // namespace

TEST(JsonSchema, SpeciesSchemaIsTheFieldTable) {
    expect_shipped("creature.schema.json", species_schema());
}

TEST(JsonSchema, StatsSchemaIsTheFieldTable) {
    expect_shipped("stats.schema.json", stats_schema());
}

// A number shown as a word is written as KEY_many: the word must be Many, and KEY_many must not
// be the key of a field.
TEST(JsonSchema, ManyKeysNameNoField) {
    for (const field_info& field : fields) {
        if (field.kind == value_kind::number && !field.values.empty()) {
            EXPECT_EQ(std::vector<std::string_view>(field.values.begin(), field.values.end()),
                      std::vector<std::string_view>{"Many"})
                << field.key;
            EXPECT_FALSE(field_named(std::string(field.key) + "_many")) << field.key;
        }
    }
}
