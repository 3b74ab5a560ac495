#include "app/program.hpp"

#include <unistd.h>

#include <exception>
#include <iostream>

#include "app/clock_seed.hpp"
#include "app/command_line.hpp"
#include "app/naming.hpp"
#include "app/report_file.hpp"
#include "core/text.hpp"
#include "report/layout.hpp"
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

int generate_all(const options_type& options) {
    const std::uint64_t seed = options.seed ? *options.seed : clock_seed();
    creature_data_type creature;  // one record for the whole batch: its texts keep their buffers
    for (std::uint64_t k = 0; k < options.count; ++k) {
        const std::uint64_t species_seed = seed + k;  // wraps modulo 2^64
        if (options.verbose) std::cerr << "seed " << species_seed << std::endl;
        generate_species(creature, species_seed);
        if (interactive(options)) return name_and_save_interactively(creature);

        creature.name = species_name(options, k);
        const int status = options.to_stdout
                               ? write_stdout(c(k > 0 ? "\n" : "", report_text(creature)))
                               : save_report(creature);
        if (status != 0) return status;
    }
    return 0;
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
