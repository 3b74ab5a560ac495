#include "app/wrote_line.hpp"

#include "core/creature.hpp"
#include "core/quoting.hpp"
#include "report/escaping.hpp"
#include "report/origin.hpp"

namespace {

// The runs a line names at most; the rest are counted.
constexpr std::size_t most_runs_named = 3;

// The command made printable, with its --format when that is not text.
std::string shown_command(const std::string& command, report_format format) {
    if (format == report_format::text) return printable_command(command);
    return printable_command(command + " --format " + std::string(format_name(format)));
}

// The command that makes every species of the run again: the batch from its first seed, or the
// search with its conditions. The names --auto-name gave come again with it, each repeat
// numbered as before, as they depend on the run from its first species.
std::string run_command(const options_type& options, std::uint64_t first_seed) {
    std::string command;
    if (options.auto_name) {
        command = "xenogen --seed " + std::to_string(first_seed);
        if (options.count != 1) command += " --count " + std::to_string(options.count);
        command += " --auto-name";
    } else {
        command = remake_command(options.name ? *options.name : null_creature.name, first_seed,
                                 options.count);
    }
    for (const condition& each : options.conditions) {
        command += " --where " + shell_quoted(each.expression);
    }
    if (options.max_tries) command += " --max-tries " + std::to_string(*options.max_tries);
    return command;
}

// What became of the reports already there that --auto-name numbered names past.
std::string kept_reports(std::uint64_t renumbered) {
    if (renumbered == 0) return {};
    return "; " + std::to_string(renumbered) +
           (renumbered == 1 ? " name took a number past a report already there, which is kept"
                            : " names took a number past reports already there, which are kept");
}

// "Zorg-1.txt (seed 5)", or "Zorg-1.txt … Zorg-3.txt (seeds 5 to 7)".
std::string run_text(const written_run& run) {
    if (run.count == 1) {
        return printable(run.first.file) + " (seed " + std::to_string(run.first.seed) + ")";
    }
    return printable(run.first.file) + " … " + printable(run.last.file) + " (seeds " +
           std::to_string(run.first.seed) + " to " + std::to_string(run.last.seed) + ")";
}

// The first few runs, and how many files the others hold.
std::string runs_text(const written_files& files) {
    std::string text;
    std::uint64_t named = 0;
    for (std::size_t i = 0; i < files.runs.size() && i < most_runs_named; ++i) {
        if (i > 0) text += ", ";
        text += run_text(files.runs[i]);
        named += files.runs[i].count;
    }
    if (named < files.written) text += " and " + std::to_string(files.written - named) + " more";
    return text;
}

// A whole batch: its first and last file, and the command that makes it again.
std::string whole_batch(const written_files& files, const options_type& options,
                        std::uint64_t first_seed) {
    const written_run& run = files.runs.front();
    return "Wrote " + printable(run.first.file) + " … " + printable(run.last.file) + " (seeds " +
           std::to_string(run.first.seed) + " to " + std::to_string(run.last.seed) + ": " +
           shown_command(run_command(options, first_seed), options.format) +
           (files.renumbered == 0 ? " makes them again" : " makes the same species again") +
           kept_reports(files.renumbered) + ")";
}

// A whole search: each file with its seed, and the command that makes the first again.
std::string whole_search(const written_files& files, const options_type& options) {
    std::string line = "Wrote ";
    for (const written_run& run : files.runs) {
        if (&run != &files.runs.front()) line += ", ";
        line += run_text(run);
    }
    const written_file& first = files.runs.front().first;
    return line + ": " + shown_command(remake_command(first.name, first.seed), options.format) +
           " makes the first again" + kept_reports(files.renumbered);
}

// A run that skipped files or stopped short: what was asked for and what was written.
std::string cut_short(const written_files& files, const options_type& options,
                      std::uint64_t first_seed) {
    const std::uint64_t missing = options.count - files.written;
    return "Wrote " + std::to_string(files.written) + " of " + std::to_string(options.count) +
           " files, " + runs_text(files) + ": " +
           shown_command(run_command(options, first_seed), options.format) +
           (missing == 1 ? " makes the missing one"
                         : " makes the " + std::to_string(missing) + " missing") +
           (files.written == 1 ? ", and that one again" : ", and these again") +
           kept_reports(files.renumbered);
}

}  // namespace

std::string wrote_one(std::string_view file, std::string_view name, std::uint64_t seed,
                      report_format format, std::string_view kept) {
    const std::string kept_note =
        kept.empty() ? std::string() : "; " + printable(kept) + " was there already and is kept";
    return "Wrote " + printable(file) + " (seed " + std::to_string(seed) + ": " +
           shown_command(remake_command(name, seed), format) + " makes it again" + kept_note + ")";
}

void count_species(written_files& files, written_file file, bool written, bool in_batch) {
    ++files.made;
    const bool follows_on = in_batch && files.last_written;
    files.last_written = written;
    if (!written) return;
    ++files.written;
    if (!file.kept.empty()) ++files.renumbered;
    if (follows_on) {
        written_run& run = files.runs.back();
        run.last = std::move(file);
        ++run.count;
    } else {
        files.runs.push_back({.first = file, .last = file, .count = 1});
    }
}

std::string wrote_line(const written_files& files, const options_type& options,
                       std::uint64_t first_seed) {
    if (files.written == 0) return {};
    if (files.written < files.made || files.stopped) return cut_short(files, options, first_seed);
    if (files.written == 1) {
        const written_file& only = files.runs.front().first;
        return wrote_one(only.file, only.name, only.seed, options.format, only.kept);
    }
    if (options.conditions.empty()) return whole_batch(files, options, first_seed);
    return whole_search(files, options);
}

std::string wrote_cast(std::string_view written, const std::string& cast_line,
                       const std::string& command) {
    return "Wrote " + printable(written) + " (" + cast_line + ": " + printable_command(command) +
           " makes it again)";
}
