#include "app/program.hpp"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <exception>

#include "app/clock_seed.hpp"
#include "app/command_line.hpp"
#include "app/messages.hpp"
#include "app/name_rules.hpp"
#include "app/naming.hpp"
#include "app/report_file.hpp"
#include "core/text.hpp"
#include "report/column_writer.hpp"
#include "report/model.hpp"
#include "report/text_renderer.hpp"
#include "stages/driver.hpp"

namespace {

int write_stdout(std::string_view text) {
    if (write_all(STDOUT_FILENO, text)) return 0;
    complain(c("cannot write to standard output: ", std::strerror(errno)));
    return 1;
}

bool interactive(const options_type& options) {
    return !options.name && !options.to_stdout && options.count == 1;
}

// The name of species k of the run: numbered from 1 when there are several.
std::string species_name(const options_type& options, std::uint64_t k) {
    const std::string base = options.name.value_or(null_creature.name);
    if (options.count == 1) return base;
    return numbered_name(base, k + 1);
}

// With --verbose, "seed N" on standard error. False when it was asked for and could not be
// written: the seed of a clock-seeded run would be lost without a sign.
bool tell_seed(const options_type& options, std::uint64_t seed) {
    return !options.verbose || say(c("seed ", std::to_string(seed)));
}

// Reports bound for standard output, gathered and written in large blocks.
struct stdout_batch {
    report_model model;
    text_buffer pending;
};
constexpr std::size_t flush_size = 64 * 1024;

int flush(stdout_batch& batch) {
    const int status = write_stdout(view(batch.pending));
    clear(batch.pending);
    return status;
}

int add_to_batch(stdout_batch& batch, const creature_data_type& creature, std::uint64_t k) {
    if (k > 0) end_line(batch.pending);  // one empty line between reports
    build_model(creature, batch.model);
    render_text(batch.model, batch.pending);
    return batch.pending.size >= flush_size ? flush(batch) : 0;
}

int write_all_to_stdout(const options_type& options, std::uint64_t seed) {
    stdout_batch batch;
    for (std::uint64_t k = 0; k < options.count; ++k) {
        const std::uint64_t species_seed = seed + k;  // wraps modulo 2^64
        if (!tell_seed(options, species_seed)) return 1;
        creature_data_type creature = generate_species(species_seed);
        creature.name = species_name(options, k);
        const int status = add_to_batch(batch, creature, k);
        if (status != 0) return status;
    }
    return flush(batch);
}

// Goes on past a file that cannot be written, as cp does, and fails at the end; stops at once
// when the disk is full, since every later file would fail too.
int write_all_to_files(const options_type& options, std::uint64_t seed) {
    int status = 0;
    for (std::uint64_t k = 0; k < options.count; ++k) {
        const std::uint64_t species_seed = seed + k;  // wraps modulo 2^64
        if (!tell_seed(options, species_seed)) return 1;
        creature_data_type creature = generate_species(species_seed);
        creature.name = species_name(options, k);
        const file_failure failure = save_report(creature);
        if (!failure) continue;
        complain_about(report_file_name(creature.name, report_extension), failure);
        status = 1;
        if (disk_full(failure)) break;
    }
    return status;
}

int generate_all(const options_type& options) {
    const std::uint64_t seed = options.seed ? *options.seed : clock_seed();
    if (options.to_stdout) return write_all_to_stdout(options, seed);
    remove_temporary_on_signals();
    if (!interactive(options)) return write_all_to_files(options, seed);
    if (!tell_seed(options, seed)) return 1;
    return name_and_save_interactively(generate_species(seed), seed);
}

}  // namespace

int run_program(int argc, char* argv[]) {
    const parse_result parsed = parse_command_line(argc, argv);
    if (!parsed.error.empty()) {
        complain(parsed.error);
        return 2;
    }
    const options_type& options = parsed.options;
    if (options.help) return write_stdout(usage_text);
    if (options.version) return write_stdout("xenogen " XENOGEN_VERSION "\n");
    try {
        return generate_all(options);
    } catch (const std::exception& failure) {
        complain(failure.what());
        return 1;
    }
}
