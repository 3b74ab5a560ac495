#include <benchmark/benchmark.h>

#include <cstdint>

#include "report/layout.hpp"
#include "stages/driver.hpp"

// One species through every stage.
static void generate_one_species(benchmark::State& state) {
    std::uint64_t seed = 0;
    for (auto _ : state) benchmark::DoNotOptimize(generate_species(seed++));
}
BENCHMARK(generate_one_species);

// One species generated and its report composed, as --stdout does for each species.
static void generate_and_report(benchmark::State& state) {
    std::uint64_t seed = 0;
    for (auto _ : state) benchmark::DoNotOptimize(report_text(generate_species(seed++)));
}
BENCHMARK(generate_and_report);

BENCHMARK_MAIN();
