#include "app/naming.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>

#include "app/messages.hpp"
#include "app/name_entry.hpp"
#include "app/name_rules.hpp"
#include "app/quoting.hpp"
#include "core/text.hpp"
#include "names/suggested_names.hpp"
#include "report/origin.hpp"

file_failure save_report(const std::string& file, const creature_data_type& creature,
                         report_format format, std::uint64_t seed) {
    return replace_file(file, report_document(format, creature, seed));
}

void complain_about(const std::string& file, const file_failure& failure) {
    complain(c(c(c(c("cannot ", failure.action), " "), quoted(file)), ": ") +
             std::strerror(failure.error));
}

bool disk_full(const file_failure& failure) {
    return failure && (failure.error == ENOSPC || failure.error == EDQUOT);
}

namespace {

// A reply to a yes-or-no question is short; anything longer is no "y" either.
constexpr std::size_t reply_max_bytes = 16;

// The exit status when an answer ends the naming without a name: the prompt was cancelled,
// standard input failed, or it ended after every name given was refused or failed
// (`last_failure`, the status of the last one). None when the answer holds a name to try.
std::optional<int> status_without_name(const name_answer& answer, int last_failure) {
    switch (answer.end) {
        case entry_end::read_failed:
            complain(c("cannot read standard input: ", std::strerror(answer.read_error)));
            return 1;
        case entry_end::cancelled:
            complain("cancelled");
            return 1;
        case entry_end::input_ended:
            if (answer.typed || last_failure == 0) return std::nullopt;
            complain("input ended before a name was accepted; nothing written");
            return last_failure;
        case entry_end::line:
            break;
    }
    return std::nullopt;
}

// Why the answer cannot name the species, or empty. A name piped in is refused when too long;
// on a terminal it just stopped growing at the limit.
std::string answer_refusal(const name_answer& answer, bool terminal, std::string_view extension) {
    if (answer.too_long && !terminal) return length_refusal(extension);
    return name_refusal(answer.name, extension);
}

bool exists_as_file(const std::string& path) {
    struct stat entry {};
    return ::lstat(path.c_str(), &entry) == 0 && !S_ISDIR(entry.st_mode);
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
    const name_answer reply = get_string(
        keys, STDOUT_FILENO, {.prompt = question, .the_string = "", .max_bytes = reply_max_bytes});
    return {.replace = reply.name == "y" || reply.name == "Y",
            .stop = status_without_name(reply, 0)};
}

void announce(const std::string& file, const std::string& name, std::uint64_t seed) {
    const std::string seed_text = std::to_string(seed);
    say("Wrote " + printable(file) + " (seed " + seed_text + ": " + remake_command(name, seed) +
        " makes it again)");
}

int name_until_saved(key_reader& keys, const creature_data_type& creature, report_format format,
                     std::uint64_t seed) {
    const std::string_view extension = file_extension(format);
    const bool terminal = ::isatty(keys.fd) != 0;
    const std::string prompt =
        c(c("Enter a name for the creature (default is ", creature.name), ")\n");
    // Tab goes on through the names from prompt to prompt, so a refused one does not come back.
    name_suggestions suggestions = suggested_names(creature, seed);
    int last_failure = 0;
    for (;;) {
        if (write_stdout(prompt) != 0) return 1;
        const name_answer answer =
            get_string(keys, STDOUT_FILENO,
                       {.prompt = prompt,
                        .the_string = creature.name,
                        .max_bytes = max_name_bytes(extension),
                        .suggest = [&suggestions] { return next_name(suggestions); }});
        if (const auto status = status_without_name(answer, last_failure)) return *status;
        const bool last_chance = answer.end == entry_end::input_ended;

        const std::string refusal = answer_refusal(answer, terminal, extension);
        if (!refusal.empty()) {
            const char* cut = answer.too_long ? "..." : "";
            complain("refused name '" + printable(answer.name) + cut + "': " + refusal);
            if (last_chance) return 2;
            last_failure = 2;
            continue;
        }
        const std::string file = report_file_name(answer.name, extension);
        if (terminal && exists_as_file(file)) {
            const replace_reply reply = ask_to_replace(keys, file);
            if (reply.stop) return *reply.stop;
            if (!reply.replace) continue;
        }
        creature_data_type named = creature;
        named.name = answer.name;
        const file_failure failure = save_report(file, named, format, seed);
        if (!failure) {
            announce(file, answer.name, seed);
            return 0;
        }
        complain_about(file, failure);
        if (last_chance) return 1;
        last_failure = 1;
    }
}

}  // namespace

int name_and_save_interactively(const creature_data_type& creature, report_format format,
                                std::uint64_t seed) {
    key_reader keys{.fd = STDIN_FILENO};
    const int status = name_until_saved(keys, creature, format, seed);
    return_unread(keys);
    return status;
}
