#include "app/cast_run.hpp"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>

#include "app/messages.hpp"
#include "app/name_entry.hpp"
#include "app/name_rules.hpp"
#include "app/notes_folder.hpp"
#include "app/progress_line.hpp"
#include "app/report_file.hpp"
#include "app/species_lines.hpp"
#include "app/wrote_line.hpp"
#include "cast/cast.hpp"
#include "cast/cast_documents.hpp"
#include "cast/cast_words.hpp"
#include "cast/sector_name.hpp"
#include "core/quoting.hpp"
#include "core/text.hpp"

namespace {

cast_request request_of(const options_type& options, std::uint64_t seed) {
    return {.seed = seed,
            .size = static_cast<std::size_t>(*options.cast),
            .roles = options.roles,
            .max_tries = options.max_tries.value_or(default_max_tries)};
}

// The cast's species, or none when a role was not met (said on standard error).
std::optional<cast_choice> choose(const options_type& options, const cast_request& request) {
    progress_line progress = start_progress_line(STDERR_FILENO, !options.quiet);
    const cast_choice choice = choose_cast(request, [&](std::size_t role, std::uint64_t tried) {
        update(progress, STDERR_FILENO, [&](double seconds) {
            return role_progress_text(role, request.roles.size(), request.roles[role].expression,
                                      tried, seconds);
        });
    });
    finish(progress, STDERR_FILENO);
    if (!choice.unmet) return choice;
    complain("no species for --role " + quoted(request.roles[*choice.unmet].expression) + " in " +
             grouped_number(request.max_tries) + " tries from seed " +
             std::to_string(request.seed));
    return std::nullopt;
}

// With --verbose, a line for each species of the cast: its seed, its name and its summary;
// false when that could not be written.
bool tell_species(const options_type& options, const species_cast& cast) {
    if (!options.verbose) return true;
    for (const cast_member& member : cast.members) {
        if (!say(species_in_run(member.creature, member.seed, true))) return false;
    }
    return true;
}

void say_written(const options_type& options, std::string_view written, const species_cast& cast) {
    if (!options.quiet)
        say(wrote_cast(written, cast_line(cast), cast_command(cast, options.format)));
}

// The cast on standard output, then, unless --quiet, the line that says how to print it again.
int print_cast(const options_type& options, const species_cast& cast) {
    const int status = write_stdout(cast_document(cast, options.format, json_layout::line));
    if (status == 0 && !options.quiet) {
        say(printed_cast(cast.sector, cast_line(cast), cast_command(cast, options.format)));
    }
    return status;
}

int write_one_file(const options_type& options, const species_cast& cast) {
    remove_temporary_on_signals();
    const std::string file = report_file_name(cast.sector, file_extension(options.format));
    const file_failure failure = save_document(file, cast_document(cast, options.format));
    if (failure) {
        complain_about(file, failure);
        return 1;
    }
    say_written(options, file, cast);
    return 0;
}

// Another sector name for a notes folder whose name is taken, typed at the terminal (Tab offers
// one); none when the question was cancelled or standard input failed, said on standard error.
std::optional<std::string> ask_sector_name(key_reader& keys, const std::string& taken,
                                           sector_names& suggestions) {
    const std::string prompt =
        printable(taken) + "/ exists; enter another sector name (Ctrl-D to cancel)\n";
    for (;;) {
        if (write_stdout(prompt) != 0) return std::nullopt;
        const name_answer answer =
            read_answer(keys, STDOUT_FILENO,
                        {.prompt = prompt,
                         .default_answer = "",
                         .max_bytes = max_name_bytes,
                         .suggest = [&suggestions] { return next_sector_name(suggestions); }});
        if (answer.end == entry_end::read_failed) {
            complain(c("cannot read standard input: ", std::strerror(answer.read_error)));
            return std::nullopt;
        }
        if (answer.end == entry_end::cancelled) {
            complain("cancelled");
            return std::nullopt;
        }
        if (answer.name.empty()) continue;
        std::string refusal = name_refusal_message(answer.name);
        if (refusal.empty() && !notes_folder_refusal(answer.name).empty()) {
            refusal = "refused name '" + printable(answer.name) +
                      "': " + notes_folder_refusal(answer.name);
        }
        if (refusal.empty()) return answer.name;
        complain(refusal);
    }
}

// The notes folder SECTOR/. A folder that exists is never written into: on a terminal another
// sector name is asked for, otherwise the run ends with exit status 1 and nothing written.
int write_notes(const options_type& options, species_cast& cast) {
    remove_temporary_folder_on_signals();
    key_reader keys{.fd = STDIN_FILENO};
    sector_names suggestions = sector_names_for(cast.seed);
    int status = 0;
    for (;;) {
        const std::string folder = cast.sector;
        const folder_failure failure = write_notes_folder(folder, cast_notes(cast));
        if (!failure) {
            say_written(options, folder + "/", cast);
            break;
        }
        if (failure.error != EEXIST) {
            complain_about(folder + "/", failure);
            status = 1;
            break;
        }
        if (::isatty(keys.fd) == 0) {
            complain(quoted(folder) +
                     " exists, and a notes folder is never written into: give another --name");
            status = 1;
            break;
        }
        const std::optional<std::string> other = ask_sector_name(keys, folder, suggestions);
        if (!other) {
            status = 1;
            break;
        }
        cast.sector = *other;
    }
    return_unread(keys);
    return status;
}

}  // namespace

int write_cast(const options_type& options, std::uint64_t seed) {
    const cast_request request = request_of(options, seed);
    const std::optional<cast_choice> choice = choose(options, request);
    if (!choice) return 1;
    species_cast cast =
        make_cast(request, *choice, options.name ? *options.name : suggested_sector(seed));
    if (!tell_species(options, cast)) return 1;
    if (options.to_stdout) return print_cast(options, cast);
    if (options.format == report_format::markdown) return write_notes(options, cast);
    return write_one_file(options, cast);
}
