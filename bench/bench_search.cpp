#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "search/query.hpp"
#include "search/seed_match.hpp"

// How many seeds a trait search tests a second on one thread, for the README's query, which
// matches about 1 in 840,000 species: each seed stops at the first condition it fails.

namespace {

std::vector<condition> readme_query() {
    std::vector<condition> conditions;
    for (const char* expression : {"society=solitary", "size=huge", "wealth=wealthy"}) {
        conditions.push_back(parse_condition(expression).parsed);
    }
    return conditions;
}

void search_seeds(benchmark::State& state) {
    const std::vector<condition> conditions = readme_query();
    creature_data_type creature;
    item_pool items;
    std::uint64_t seed = 1;
    std::int64_t matches = 0;
    for (auto _ : state) matches += seed_matches(seed++, conditions, creature, items);
    state.SetItemsProcessed(state.iterations());
    state.counters["matches"] = static_cast<double>(matches);
}
BENCHMARK(search_seeds);

}  // namespace
