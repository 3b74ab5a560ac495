#include "report/json_writer.hpp"
#include "report/stats.hpp"

// The statistics summary as one JSON object: how many species, from which seed and after how
// many tries, then every field's key mapping each value it showed to how many species showed it.

namespace {

void put_count(json_writer& json, std::string_view value, std::uint64_t count) {
    put_key(json, value);
    put_number(json, count);
}

void put_counts(json_writer& json, const field_info& field, const field_tally& tally,
                std::uint64_t species) {
    begin_object(json);
    if (field.kind == value_kind::flag) {
        put_count(json, "yes", tally.shown);
        put_count(json, "no", species - tally.shown);
    } else {
        // an enumerated field lists every value, in the tables' order, even those no species
        // showed
        for (const auto& [text, count] : texts_in_order(field, tally)) put_count(json, text, count);
        for (const auto& [number, count] : tally.numbers) {
            put_count(json, std::to_string(number), count);
        }
    }
    end_object(json);
}

}  // namespace

std::string stats_json(const species_stats& stats, const stats_origin& origin) {
    std::string text;
    json_writer json{text};
    begin_object(json);
    put_key(json, "species");
    put_number(json, stats.species);
    put_key(json, "first_seed");
    put_text(json, std::to_string(origin.first_seed));
    put_key(json, "seeds_tried");
    put_number(json, origin.tried);
    for (std::size_t i = 0; i < field_count; ++i) {
        if (!fields[i].rolled) continue;
        put_key(json, fields[i].key);
        put_counts(json, fields[i], stats.fields[i], stats.species);
    }
    end_object(json);
    return text + "\n";
}
