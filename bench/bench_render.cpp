#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "report/model.hpp"
#include "report/report_format.hpp"
#include "stages/driver.hpp"

// Species rendered per second in each format: the report model built and the report written
// into one buffer reused from species to species, as a --stdout batch does. Generation is left
// out; generate_into_reused_record (bench_generate.cpp) measures it. The SVG format is the
// portrait alone, which the HTML card draws too: at most 20 us a portrait.

namespace {

std::vector<creature_data_type> sample_species() {
    std::vector<creature_data_type> species;
    for (std::uint64_t seed = 0; seed < 1000; ++seed) species.push_back(generate_species(seed));
    return species;
}

void render_species(benchmark::State& state, report_format format) {
    const std::vector<creature_data_type> species = sample_species();
    report_model model;
    text_buffer out;
    std::uint64_t seed = 0;
    for (auto _ : state) {
        add_report(format, species[seed % species.size()], seed, seed == 0, model, out);
        benchmark::DoNotOptimize(out.bytes.get());
        clear(out);
        ++seed;
    }
    state.SetItemsProcessed(state.iterations());
}

}  // namespace

BENCHMARK_CAPTURE(render_species, text, report_format::text);
BENCHMARK_CAPTURE(render_species, markdown, report_format::markdown);
BENCHMARK_CAPTURE(render_species, json, report_format::json);
BENCHMARK_CAPTURE(render_species, html, report_format::html);
BENCHMARK_CAPTURE(render_species, svg, report_format::svg);

namespace {

// A batch of HTML cards as `--format html --stdout` writes it, a species at a time: generated,
// then its card (with its portrait) rendered. With the portraits on the cards it is to take at
// most twice the time a species it took before them.
void html_card_batch(benchmark::State& state) {
    creature_data_type creature;
    report_model model;
    text_buffer out;
    std::uint64_t seed = 0;
    for (auto _ : state) {
        generate_species(creature, seed);
        add_report(report_format::html, creature, seed, seed == 0, model, out);
        benchmark::DoNotOptimize(out.bytes.get());
        clear(out);
        ++seed;
    }
    state.SetItemsProcessed(state.iterations());
}

}  // namespace

BENCHMARK(html_card_batch);
