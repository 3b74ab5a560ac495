#include <nlohmann/json.hpp>

#include "report/stats.hpp"

// The statistics summary as one JSON object: how many species, from which seed and after how
// many tries, then every field's key mapping each value it showed to how many species showed it.

namespace {

using json = nlohmann::ordered_json;

json counts_of(const field_info& field, const field_tally& tally, std::uint64_t species) {
    json counts = json::object();
    if (field.kind == value_kind::flag) {
        counts["yes"] = tally.shown;
        counts["no"] = species - tally.shown;
        return counts;
    }
    // an enumerated field lists every value, in the tables' order, even those no species showed
    for (const std::string_view value : field.values) counts[std::string(value)] = 0;
    for (const auto& [text, count] : tally.texts) counts[text] = count;
    for (const auto& [number, count] : tally.numbers) counts[std::to_string(number)] = count;
    return counts;
}

}  // namespace

std::string stats_json(const species_stats& stats, const stats_origin& origin) {
    json summary = json::object();
    summary["species"] = stats.species;
    summary["first_seed"] = std::to_string(origin.first_seed);
    summary["seeds_tried"] = origin.tried;
    for (std::size_t i = 0; i < field_count; ++i) {
        if (!fields[i].rolled) continue;
        summary[std::string(fields[i].key)] = counts_of(fields[i], stats.fields[i], stats.species);
    }
    return summary.dump(-1, ' ', false, json::error_handler_t::replace) + "\n";
}
