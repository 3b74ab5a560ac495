#include "app/wrote_line.hpp"

#include <algorithm>

#include "core/quoting.hpp"
#include "report/origin.hpp"

namespace {

// The command made printable, with its --format when that is not text.
std::string shown_command(const std::string& command, report_format format) {
    if (format == report_format::text) return printable_command(command);
    return printable_command(command + " --format " + std::string(format_name(format)));
}

// The command that makes the batch again; the names --auto-name gave come again with it, each
// repeat numbered as before, as they depend on the batch from its first species.
std::string batch_command(const written_batch& batch) {
    if (!batch.auto_named) return remake_command(batch.base_name, batch.first_seed, batch.made);
    return "xenogen --seed " + std::to_string(batch.first_seed) + " --count " +
           std::to_string(batch.made) + " --auto-name";
}

// What became of the reports already there that --auto-name numbered names past.
std::string kept_reports(std::uint64_t renumbered) {
    if (renumbered == 0) return {};
    return "; " + std::to_string(renumbered) +
           (renumbered == 1 ? " name took a number past a report already there, which is kept"
                            : " names took a number past reports already there, which are kept");
}

}  // namespace

std::string wrote_one(std::string_view file, std::string_view name, std::uint64_t seed,
                      report_format format, std::string_view kept) {
    const std::string kept_note =
        kept.empty() ? std::string() : "; " + printable(kept) + " was there already and is kept";
    return "Wrote " + printable(file) + " (seed " + std::to_string(seed) + ": " +
           shown_command(remake_command(name, seed), format) + " makes it again" + kept_note + ")";
}

std::string wrote_batch(const written_batch& batch, report_format format) {
    if (batch.written == 0) return {};
    if (batch.made == 1) {
        return wrote_one(batch.first_file, batch.first_name, batch.first_seed, format,
                         batch.first_kept);
    }
    std::string line = "Wrote ";
    if (batch.written < batch.made) {
        line += std::to_string(batch.written) + " of " + std::to_string(batch.made) + " files, ";
    }
    const std::uint64_t last_seed = batch.first_seed + (batch.made - 1);  // wraps modulo 2^64
    return line + printable(batch.first_file) + " … " + printable(batch.last_file) + " (seeds " +
           std::to_string(batch.first_seed) + " to " + std::to_string(last_seed) + ": " +
           shown_command(batch_command(batch), format) +
           (batch.renumbered == 0 ? " makes them again" : " makes the same species again") +
           kept_reports(batch.renumbered) + ")";
}

std::string wrote_matches(const std::vector<written_match>& matches, report_format format) {
    if (matches.empty()) return {};
    const written_match& first = matches.front();
    if (matches.size() == 1) {
        return wrote_one(first.file, first.name, first.seed, format, first.kept);
    }
    const auto renumbered = static_cast<std::uint64_t>(
        std::count_if(matches.begin(), matches.end(),
                      [](const written_match& match) { return !match.kept.empty(); }));
    std::string line = "Wrote ";
    for (const written_match& match : matches) {
        if (&match != &first) line += ", ";
        line += printable(match.file) + " (seed " + std::to_string(match.seed) + ")";
    }
    return line + ": " + shown_command(remake_command(first.name, first.seed), format) +
           " makes the first again" + kept_reports(renumbered);
}
