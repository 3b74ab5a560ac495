// A species' values, under the keys and with the values of its JSON report.

#include <array>

#include "api/requests.hpp"
#include "report/model.hpp"
#include "stages/driver.hpp"

namespace {

xenogen::value value_of(const report_row& row) {
    const std::string_view key = info(row.field).key;
    xenogen::value value{.key = std::string(key)};
    switch (row.kind) {
        case value_kind::text:
            value.text = row.value.text;
            return value;
        case value_kind::number:
            // a number shown as a word, "Many", is the flag KEY_many, as in the JSON report
            if (!row.value.text.empty()) {
                value.key += "_many";
                value.kind = xenogen::value_kind::flag;
                return value;
            }
            value.kind = xenogen::value_kind::number;
            value.number = row.value.number;
            return value;
        case value_kind::list:
            value.kind = xenogen::value_kind::list;
            for (const std::string_view entry : row.value.items) {
                value.list.emplace_back(entry);
            }
            return value;
        case value_kind::flag:
            value.kind = xenogen::value_kind::flag;
            return value;
    }
    return value;
}

}  // namespace

const xenogen::value* xenogen::species::find(std::string_view key) const {
    for (const value& each : values) {
        if (each.key == key) return &each;
    }
    return nullptr;
}

xenogen::species xenogen::describe(std::uint64_t seed, std::string_view name) {
    creature_data_type creature;
    generate_species(creature, seed);
    creature.name = species_name(name);
    report_model model;
    build_model(creature, model);

    std::array<const report_row*, field_count> shown{};
    for (const report_row& row : rows_of(model)) shown[static_cast<std::size_t>(row.field)] = &row;
    species described{.name = creature.name, .seed = seed, .values = {}};
    // every field in the report's order; a list the report leaves out is empty
    for (std::size_t i = 0; i < field_count; ++i) {
        if (static_cast<field_id>(i) == field_for("name")) continue;
        if (shown[i]) {
            described.values.push_back(value_of(*shown[i]));
        } else if (fields[i].kind == ::value_kind::list) {
            described.values.push_back(
                {.key = std::string(fields[i].key), .kind = xenogen::value_kind::list});
        }
    }
    return described;
}
