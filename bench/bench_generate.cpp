#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "bare_die.hpp"
#include "stages/driver.hpp"

// Generation beside its floor: the same number of bare die draws. `make bench` prints, after the
// table, how many times the floor's time each form of generation takes.

namespace {

// The floor of one species: its draws, and nothing else.
void bare_die_draws(benchmark::State& state) {
    std::uint64_t seed = 0;
    for (auto _ : state) benchmark::DoNotOptimize(bare_species_draws(seed++));
}
BENCHMARK(bare_die_draws);

// The same draws, each deciding a two-way branch as a row of a table does. A die's face cannot be
// predicted, so the processor guesses the branch wrong about half the time: this shows what a die
// that decides something costs, well above the arithmetic of the die itself.
void bare_die_draws_each_deciding(benchmark::State& state) {
    std::uint64_t seed = 0;
    for (auto _ : state) {
        std::uint64_t generator = seed++;
        int sum = 0;
        for (int draw = 0; draw < draws_per_species; ++draw) {
            // the barriers keep the two arms apart, so the compiler cannot make the branch a select
            if (bare_die(generator) <= 3) {
                benchmark::ClobberMemory();
                sum += 7;
            } else {
                benchmark::ClobberMemory();
                sum ^= 5;
            }
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(bare_die_draws_each_deciding);

// Species after species into one record, as a batch or a search generates them.
void generate_into_reused_record(benchmark::State& state) {
    creature_data_type creature;
    std::uint64_t seed = 0;
    for (auto _ : state) {
        generate_species(creature, seed++);
        benchmark::DoNotOptimize(creature);
    }
}
BENCHMARK(generate_into_reused_record);

// The pure form: a new record for every species.
void generate_new_record(benchmark::State& state) {
    std::uint64_t seed = 0;
    for (auto _ : state) benchmark::DoNotOptimize(generate_species(seed++));
}
BENCHMARK(generate_new_record);

// The usual table, then each benchmark's CPU time as a multiple of the bare draws' (the fastest
// repetition of each, the one least disturbed by other work on the machine).
class ratio_reporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.error_occurred) continue;
            const std::string& name = run.run_name.function_name;
            const double time = run.GetAdjustedCPUTime();
            const auto [at, added] = fastest_.try_emplace(name, time);
            if (!added) at->second = std::min(at->second, time);
        }
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        const auto floor = fastest_.find("bare_die_draws");
        if (floor == fastest_.end()) return;
        std::printf("\nCPU time as a multiple of %d bare die draws:\n", draws_per_species);
        for (const auto& [name, time] : fastest_) {
            if (name != floor->first)
                std::printf("  %-30s %6.2fx\n", name.c_str(), time / floor->second);
        }
    }

  private:
    std::map<std::string, double> fastest_;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    ratio_reporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
