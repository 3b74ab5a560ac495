#include "app/program.hpp"

#include <unistd.h>

#include <exception>
#include <iostream>

#include "app/clock_seed.hpp"
#include "app/command_line.hpp"
#include "app/naming.hpp"
#include "app/report_file.hpp"
#include "app/report_format.hpp"
#include "core/text.hpp"
#include "report/column_writer.hpp"
#include "report/model.hpp"
#include "stages/driver.hpp"

namespace {

int write_stdout(std::string_view text) {
    if (write_all(STDOUT_FILENO, text)) return 0;
    std::cerr << "xenogen: cannot write to standard output" << std::endl;
    return 1;
}

bool interactive(const options_type& options) {
    return !options.name && !options.to_stdout && options.count == 1;
}

// The name of species k of the run: numbered when there are several.
std::string species_name(const options_type& options, std::uint64_t k) {
    const std::string base = options.name.value_or(null_creature.name);
    if (options.count == 1) return base;
    return c(c(base, "-"), std::to_string(k + 1));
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

int add_to_batch(stdout_batch& batch, const options_type& options,
                 const creature_data_type& creature, std::uint64_t seed, std::uint64_t k) {
    build_model(creature, batch.model);
    add_report(options.format, batch.model, seed, k == 0, batch.pending);
    return batch.pending.size >= flush_size ? flush(batch) : 0;
}

// The title of a stream of reports (an HTML document's): "Zorg", or "Zorg-1 to Zorg-3".
std::string stream_title(const options_type& options) {
    if (options.count == 1) return species_name(options, 0);
    return c(c(species_name(options, 0), " to "), species_name(options, options.count - 1));
}

int generate_all(const options_type& options) {
    const std::uint64_t seed = options.seed ? *options.seed : clock_seed();
    stdout_batch batch;
    if (options.to_stdout) start_reports(options.format, stream_title(options), batch.pending);
    for (std::uint64_t k = 0; k < options.count; ++k) {
        const std::uint64_t species_seed = seed + k;  // wraps modulo 2^64
        if (options.verbose) std::cerr << "seed " << species_seed << std::endl;
        creature_data_type creature = generate_species(species_seed);
        if (interactive(options)) {
            return name_and_save_interactively(creature, options.format, species_seed);
        }
        creature.name = species_name(options, k);
        const int status = options.to_stdout
                               ? add_to_batch(batch, options, creature, species_seed, k)
                               : save_report(creature, options.format, species_seed);
        if (status != 0) return status;
    }
    if (!options.to_stdout) return 0;
    end_reports(options.format, batch.pending);
    return flush(batch);
}

}  // namespace

int run_program(int argc, char* argv[]) {
    const parse_result parsed = parse_command_line(argc, argv);
    if (!parsed.error.empty()) {
        std::cerr << "xenogen: " << parsed.error << std::endl;
        return 2;
    }
    const options_type& options = parsed.options;
    if (options.help) return write_stdout(usage_text);
    if (options.version) return write_stdout("xenogen " XENOGEN_VERSION "\n");
    try {
        return generate_all(options);
    } catch (const std::exception& failure) {
        std::cerr << "xenogen: " << failure.what() << std::endl;
        return 1;
    }
}
