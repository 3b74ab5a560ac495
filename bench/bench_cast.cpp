#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "cast/cast.hpp"
#include "cast/cast_documents.hpp"

// A campaign's cast of 12 with 3 roles, as `xenogen --cast 12 --role ... --role ... --role ...`
// makes it: the roles searched for, the species made and named, the map laid out and the
// relations read, then the cast written in one format. Each run starts from another seed, so
// that the roles' searches take as long as they take on average. The goal is 50 ms a cast.

namespace {

cast_request twelve_with_three_roles(std::uint64_t seed) {
    cast_request request{.seed = seed, .size = 12};
    for (const char* expression :
         {"society=hive & size>=big", "special_cases~military", "galactic_standing~patron"}) {
        request.roles.push_back(parse_role(expression).role);
    }
    return request;
}

void cast_of_twelve(benchmark::State& state, report_format format) {
    std::uint64_t seed = 0;
    for (auto _ : state) {
        const cast_request request = twelve_with_three_roles(seed * 1000);
        const species_cast cast =
            make_cast(request, choose_cast(request), suggested_sector(request.seed));
        if (format == report_format::markdown) {
            benchmark::DoNotOptimize(cast_notes(cast));
        } else {
            benchmark::DoNotOptimize(cast_document(cast, format));
        }
        ++seed;
    }
    state.SetItemsProcessed(state.iterations());
}

}  // namespace

BENCHMARK_CAPTURE(cast_of_twelve, html, report_format::html)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(cast_of_twelve, markdown, report_format::markdown)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(cast_of_twelve, json, report_format::json)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(cast_of_twelve, text, report_format::text)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(cast_of_twelve, svg, report_format::svg)->Unit(benchmark::kMillisecond);
