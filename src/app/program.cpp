#include "app/program.hpp"

#include <exception>
#include <functional>
#include <optional>
#include <vector>

#include "app/cast_run.hpp"
#include "app/command_line.hpp"
#include "app/creature_source.hpp"
#include "app/help_text.hpp"
#include "app/messages.hpp"
#include "app/name_rules.hpp"
#include "app/naming.hpp"
#include "app/report_file.hpp"
#include "app/species_lines.hpp"
#include "app/wrote_line.hpp"
#include "core/clock_seed.hpp"
#include "core/text.hpp"
#include "names/auto_names.hpp"
#include "names/suggested_names.hpp"
#include "report/model.hpp"
#include "report/report_format.hpp"
#include "report/stats.hpp"
#include "stages/driver.hpp"

namespace {

bool interactive(const options_type& options) {
    return !options.name && !options.auto_name && !options.to_stdout && options.count == 1;
}

// Writes the name of species k of the run into `name`: numbered from 1 when there are several.
void name_species(std::string& name, const options_type& options, std::uint64_t k) {
    const std::string_view base = options.name ? *options.name : null_creature.name;
    if (options.count == 1) {
        name.assign(base);
    } else {
        write_numbered_name(name, base, k + 1);
    }
}

// A species of the run, made and named in one record that keeps its buffers from species to
// species; with --auto-name, `auto_named` holds the names given so far.
struct made_species {
    creature_data_type creature;
    auto_names auto_named;
};

// Species k of the run, from its seed, named in place.
void make_species(made_species& made, const options_type& options, std::uint64_t species_seed,
                  std::uint64_t k) {
    generate_species(made.creature, species_seed);
    if (options.auto_name) {
        write_auto_name(made.creature.name, made.auto_named, made.creature, species_seed);
    } else {
        name_species(made.creature.name, options, k);
    }
}

std::string species_name(const options_type& options, std::uint64_t k) {
    std::string name;
    name_species(name, options, k);
    return name;
}

// With --verbose, the species' seed, name and summary on standard error. False when it was asked
// for and could not be written: the seed of a clock-seeded run would be lost without a sign.
bool tell_species(const options_type& options, made_species& made, std::uint64_t seed) {
    if (!options.verbose) return true;
    const bool named = !options.stats && !options.suggest;
    return say(species_in_run(made.creature, seed, named));
}

// What a run does with each of its species, made and named; false stops the run.
using made_species_handler =
    std::function<bool(made_species& made, std::uint64_t seed, std::uint64_t k)>;

// Goes through the run's species, each made, named and then told with --verbose. A species
// that cannot be told stops the run and sets `status` to 1.
species_run for_each_made_species(const options_type& options, std::uint64_t seed, int& status,
                                  const made_species_handler& each) {
    made_species made;
    return for_each_species(options, seed, [&](std::uint64_t species_seed, std::uint64_t k) {
        make_species(made, options, species_seed, k);
        if (!tell_species(options, made, species_seed)) {
            status = 1;
            return false;
        }
        return each(made, species_seed, k);
    });
}

// Reports bound for standard output, gathered and written in large blocks.
struct stdout_batch {
    report_model model;
    text_buffer pending;
};
constexpr std::size_t flush_size = 64 * 1024;

int flush(text_buffer& pending) {
    const int status = write_stdout(view(pending));
    clear(pending);
    return status;
}

int add_to_batch(stdout_batch& batch, const options_type& options,
                 const creature_data_type& creature, std::uint64_t seed, std::uint64_t k) {
    add_report(options.format, creature, seed, k == 0, batch.model, batch.pending);
    return batch.pending.size >= flush_size ? flush(batch.pending) : 0;
}

// The title of a stream of reports (an HTML document's): "Zorg", or "Zorg-1 to Zorg-3". Names
// chosen by --auto-name are not known before the species are made.
std::string stream_title(const options_type& options) {
    if (options.auto_name) return "Species named by xenogen";
    if (options.count == 1) return species_name(options, 0);
    return species_name(options, 0) + " to " + species_name(options, options.count - 1);
}

// Ends by saying on standard error which species it printed and how to make them again, unless
// --quiet; not when standard output failed, which has been said instead.
int write_all_to_stdout(const options_type& options, std::uint64_t seed) {
    stdout_batch batch;
    printed_reports printed;
    start_reports(options.format, stream_title(options), batch.pending);
    int status = 0;
    const species_run run = for_each_made_species(
        options, seed, status,
        [&](const made_species& made, std::uint64_t species_seed, std::uint64_t k) {
            status = add_to_batch(batch, options, made.creature, species_seed, k);
            count_printed(printed, made.creature.name, species_seed);
            return status == 0;
        });
    end_reports(options.format, batch.pending);
    if (status == 0) status = flush(batch.pending);
    if (status != 0) return status;
    const std::string line = printed_line(printed, options, seed);
    if (!options.quiet && !line.empty()) say(line);
    return run.status;
}

// Writes the report of species made and named for a run to files: with --auto-name under a name
// no entry has yet, otherwise replacing what is there.
file_failure save_species(made_species& made, const options_type& options, std::uint64_t seed,
                          saved_report& saved) {
    if (options.auto_name) {
        return save_auto_named_report(made.creature, made.auto_named, options.format, seed, saved);
    }
    saved.file = report_file_name(made.creature.name, file_extension(options.format));
    return save_report(saved.file, made.creature, options.format, seed);
}

// Goes on past a file that cannot be written, as cp does, and fails at the end; stops at once
// when the disk is full, since every later file would fail too. Ends by saying on standard
// error which files it wrote and how to make them again, unless --quiet.
int write_all_to_files(const options_type& options, std::uint64_t seed) {
    written_files written;
    int status = 0;
    const species_run run = for_each_made_species(
        options, seed, status, [&](made_species& made, std::uint64_t species_seed, std::uint64_t) {
            saved_report saved;
            const file_failure failure = save_species(made, options, species_seed, saved);
            if (failure) {
                complain_about(saved.file, failure);
                status = 1;
                written.stopped = disk_full(failure);
            }
            count_species(written,
                          {.file = std::move(saved.file),
                           .name = made.creature.name,
                           .seed = species_seed,
                           .kept = std::move(saved.kept)},
                          !failure, options.conditions.empty());
            return !written.stopped;
        });
    const std::string line = wrote_line(written, options, seed);
    if (!options.quiet && !line.empty()) say(line);
    return status != 0 ? status : run.status;
}

// One species, named at the prompt: with --where, the first that meets the conditions. A run
// given any option says after saving what it wrote and how to make it again, unless --quiet;
// the plain program writes nothing but the prompt and the echo of the keys.
int write_interactively(const options_type& options, std::uint64_t seed) {
    std::optional<std::uint64_t> chosen;
    const species_run run =
        for_each_species(options, seed, [&](std::uint64_t match, std::uint64_t) {
            chosen = match;
            return true;
        });
    if (!chosen) return run.status;
    const creature_data_type creature = generate_species(*chosen);
    if (options.verbose && !say(species_before_prompt(creature, *chosen))) return 1;
    return name_and_save_interactively(creature,
                                       {.format = options.format,
                                        .seed = *chosen,
                                        .say_written = options.given.any() && !options.quiet});
}

// --stats: how often each field shows each value over the run's species.
int write_stats(const options_type& options, std::uint64_t seed) {
    species_stats stats;
    item_pool scratch;
    int status = 0;
    const species_run run = for_each_made_species(
        options, seed, status, [&](const made_species& made, std::uint64_t, std::uint64_t) {
            add_species(stats, made.creature, scratch);
            return true;
        });
    if (status != 0) return status;
    const stats_origin origin{
        .first_seed = seed, .tried = run.tried, .searched = !options.conditions.empty()};
    status = write_stdout(options.format == report_format::json ? stats_json(stats, origin)
                                                                : stats_text(stats, origin));
    return status != 0 ? status : run.status;
}

// --suggest N: N suggested names for each of the run's species, one a line, with an empty line
// between one species' names and the next's.
int write_suggestions(const options_type& options, std::uint64_t seed) {
    text_buffer pending;
    int status = 0;
    const species_run run = for_each_made_species(
        options, seed, status,
        [&](const made_species& made, std::uint64_t species_seed, std::uint64_t k) {
            if (k > 0) append(pending, "\n");
            name_suggestions suggestions = suggested_names(made.creature, species_seed);
            for (std::uint64_t i = 0; i < *options.suggest && status == 0; ++i) {
                append(pending, next_name(suggestions));
                append(pending, "\n");
                if (pending.size >= flush_size) status = flush(pending);
            }
            return status == 0;
        });
    if (status == 0) status = flush(pending);
    return status != 0 ? status : run.status;
}

int generate_all(const options_type& options) {
    const std::uint64_t seed = options.seed ? *options.seed : clock_seed();
    if (options.cast) return write_cast(options, seed);
    if (options.stats) return write_stats(options, seed);
    if (options.suggest) return write_suggestions(options, seed);
    if (options.to_stdout) return write_all_to_stdout(options, seed);
    remove_temporary_on_signals();
    if (!interactive(options)) return write_all_to_files(options, seed);
    return write_interactively(options, seed);
}

}  // namespace

int run_program(int argc, char* argv[]) {
    const parse_result parsed = parse_command_line(argc, argv);
    if (!parsed.error.empty()) {
        complain(parsed.error);
        return 2;
    }
    const options_type& options = parsed.options;
    if (options.help) return write_stdout(help_text());
    if (options.version) return write_stdout("xenogen " XENOGEN_VERSION "\n");
    try {
        return generate_all(options);
    } catch (const std::exception& failure) {
        complain(failure.what());
        return 1;
    }
}
