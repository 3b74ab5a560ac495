#include "app/naming.hpp"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>

#include "app/command_line.hpp"
#include "app/messages.hpp"
#include "app/name_entry.hpp"
#include "app/name_rules.hpp"
#include "app/piped_name.hpp"
#include "app/report_file.hpp"
#include "app/wrote_line.hpp"
#include "core/quoting.hpp"
#include "core/text.hpp"
#include "names/suggested_names.hpp"

namespace {

// A reply to a yes-or-no question is short; anything longer is no "y" either.
constexpr std::size_t reply_max_bytes = 16;

// The exit status when an answer at the terminal ends the naming without a name: the prompt was
// cancelled or standard input failed. None when the answer holds a name to try.
std::optional<int> status_without_name(const name_answer& answer) {
    switch (answer.end) {
        case entry_end::read_failed:
            complain(c("cannot read standard input: ", std::strerror(answer.read_error)));
            return 1;
        case entry_end::cancelled:
            complain("cancelled");
            return 1;
        case entry_end::input_ended:
        case entry_end::line:
            break;
    }
    return std::nullopt;
}

// The reply to "Replace it?": replace the file, or ask for another name, or stop with an exit
// status because the question was cancelled or standard input failed.
struct replace_reply {
    bool replace = false;
    std::optional<int> stop;
};

replace_reply ask_to_replace(key_reader& keys, const std::string& file) {
    const std::string question = printable(file) + " exists. Replace it? [y/N] ";
    if (!write_all(STDOUT_FILENO, question)) return {};
    const name_answer reply =
        read_answer(keys, STDOUT_FILENO,
                    {.prompt = question, .default_answer = "", .max_bytes = reply_max_bytes});
    return {.replace = reply.name == "y" || reply.name == "Y", .stop = status_without_name(reply)};
}

std::string prompt_for(const creature_data_type& creature) {
    return c(c("Enter a name for the creature (default is ", creature.name), ")\n");
}

// Writes the report under `name`; with --verbose, says so and how to make it again. Returns
// whether it was written; on failure it has said why.
bool save_named(const creature_data_type& creature, const std::string& name,
                const naming_request& request) {
    const std::string file = report_file_name(name, file_extension(request.format));
    creature_data_type named = creature;
    named.name = name;
    const file_failure failure = save_report(file, named, request.format, request.seed);
    if (failure) {
        complain_about(file, failure);
        return false;
    }
    if (request.verbose) say(wrote_one(file, name, request.seed, request.format));
    return true;
}

// At a terminal: asks again while the name is refused, its report is write-protected or its
// file cannot be written, and asks before replacing an existing report.
int name_at_terminal(key_reader& keys, const creature_data_type& creature,
                     const naming_request& request) {
    const std::string_view extension = file_extension(request.format);
    const std::string prompt = prompt_for(creature);
    // Tab goes on through the names from prompt to prompt, so a refused one does not come back.
    name_suggestions suggestions = suggested_names(creature, request.seed);
    for (;;) {
        if (write_stdout(prompt) != 0) return 1;
        const name_answer answer =
            read_answer(keys, STDOUT_FILENO,
                        {.prompt = prompt,
                         .default_answer = creature.name,
                         .max_bytes = max_name_bytes,
                         .suggest = [&suggestions] { return next_name(suggestions); }});
        if (const auto status = status_without_name(answer)) return *status;
        const std::string refusal = name_refusal_message(answer.name);
        if (!refusal.empty()) {
            complain(refusal);
            continue;
        }
        const std::string file = report_file_name(answer.name, extension);
        if (const file_failure refusal = replace_refusal(file)) {
            complain_about(file, refusal);
            continue;
        }
        if (report_exists(file)) {
            const replace_reply reply = ask_to_replace(keys, file);
            if (reply.stop) return *reply.stop;
            if (!reply.replace) continue;
        }
        if (save_named(creature, answer.name, request)) return 0;
    }
}

// From standard input that is not a terminal: its first line names the species, or ends the run
// as --name would when it breaks the name rule (exit status 2) or its file cannot be written
// (1). The line is echoed once it is accepted.
int name_from_first_line(key_reader& keys, const creature_data_type& creature,
                         const naming_request& request) {
    if (write_stdout(prompt_for(creature)) != 0) return 1;
    const piped_line line = read_first_line(keys);
    if (line.read_error != 0) {
        complain(c("cannot read standard input: ", std::strerror(line.read_error)));
        return 1;
    }
    const std::string typed(trimmed_name(line.text));
    const std::string& name = typed.empty() && !line.cut ? creature.name : typed;
    const std::string refusal = name_refusal_message(name, line.cut);
    // The echo is a courtesy, as at the prompt: a console that refuses it loses it.
    write_all(STDOUT_FILENO, refusal.empty() ? typed + "\n" : "\n");
    if (!refusal.empty()) {
        complain(usage_error(refusal));
        return 2;
    }
    return save_named(creature, name, request) ? 0 : 1;
}

}  // namespace

int name_and_save_interactively(const creature_data_type& creature, const naming_request& request) {
    key_reader keys{.fd = STDIN_FILENO};
    const int status = ::isatty(keys.fd) != 0 ? name_at_terminal(keys, creature, request)
                                              : name_from_first_line(keys, creature, request);
    return_unread(keys);
    return status;
}
