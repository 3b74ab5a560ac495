#include "app/command_line.hpp"

#include <algorithm>
#include <limits>
#include <vector>

#include "app/name_rules.hpp"
#include "app/report_file.hpp"
#include "core/quoting.hpp"
#include "core/text.hpp"
#include "core/utf8.hpp"
#include "report/escaping.hpp"

const std::string_view usage_text =
    "Usage: xenogen [OPTION]...\n"
    "Invent a random alien species for a tabletop role-playing game and write its\n"
    "description to NAME.txt in the current directory (NAME.md, NAME.json or\n"
    "NAME.html in the other formats), or draw its portrait, NAME.svg.\n"
    "\n"
    "Examples:\n"
    "  xenogen                           generate a species, ask its name, write NAME.txt\n"
    "  xenogen --seed 42 --name Zorg     the species of seed 42, written to Zorg.txt\n"
    "  xenogen -s 1 -c 100 --stdout      100 species, seeds 1 to 100, on standard output\n"
    "  xenogen --where society=hive -c 3 the first 3 hive species, to Kesh_Species-1.txt ..\n"
    "  xenogen --stats -c 100000         how often each trait comes up in 100,000 species\n"
    "\n"
    "Options:\n"
    "  -s, --seed N     seed the dice (0 to 18446744073709551615): the same seed\n"
    "                   gives the same species, byte for byte, on every machine\n"
    "  -n, --name NAME  name the species and do not prompt; an existing NAME.txt\n"
    "                   is replaced, unless it is write-protected\n"
    "      --auto-name  name each species with its first suggested name (see\n"
    "                   --suggest) and do not prompt; a name that repeats in a\n"
    "                   batch, or whose report exists, takes -2, -3, ..., so no\n"
    "                   report is replaced\n"
    "      --suggest N  print N names that sound like the species, one a line,\n"
    "                   and write no report; with --count or --where, N names\n"
    "                   for each species, an empty line between species\n"
    "  -c, --count N    generate N species (N >= 1) from seeds SEED, SEED+1, ...;\n"
    "                   with N > 1 nothing is prompted and the species are named\n"
    "                   NAME-1 .. NAME-N and written to NAME-1.txt .. NAME-N.txt;\n"
    "                   a file that cannot be written is reported and skipped\n"
    "  -f, --format FMT write the report as text (the default, NAME.txt), markdown\n"
    "                   (NAME.md), json (NAME.json) or html (NAME.html: a card\n"
    "                   with the portrait that prints on one A4 or US-Letter\n"
    "                   page), or draw the species' portrait as svg (NAME.svg)\n"
    "      --stdout     write the report(s) to standard output instead of files,\n"
    "                   separated by one empty line (svg: one picture after\n"
    "                   another, each its own <svg> element; json: one object a\n"
    "                   line; html: one document, a card a page); nothing is\n"
    "                   prompted, and without --name the default name is used\n"
    "      --where EXPR search the seeds from SEED on for species that meet EXPR,\n"
    "                   KEY OP VALUE with OP one of = != ~ < <= > >= (society=hive,\n"
    "                   environment~aquatic, iq>=6, size>=big); = and != ignore\n"
    "                   case, ~ means contains, KEY=a|b|c meets any of a, b, c,\n"
    "                   and < <= > >= compare numbers and ordered values; repeat\n"
    "                   it for several conditions; the first --count matches are\n"
    "                   written, named as a batch is\n"
    "      --max-tries N\n"
    "                   give up a search after N seeds (default 100000000)\n"
    "  -j, --jobs N     threads that search (1 to 256; default: one a core)\n"
    "      --stats      instead of reports, print how often each key shows each\n"
    "                   value over the --count species (or --where matches;\n"
    "                   1,000,000 of them without --count)\n"
    "  -v, --verbose    at the prompt, show the species in one sentence with its\n"
    "                   seed before asking its name, and the command that makes\n"
    "                   it again after saving; otherwise print \"seed N\" for each\n"
    "                   species on standard error\n"
    "  -q, --quiet      print nothing on standard error but errors: not the line\n"
    "                   that ends a run that writes files, nor the progress line;\n"
    "                   it cannot be combined with --verbose\n"
    "  -h, --help       show this help and exit\n"
    "  -V, --version    show the version and exit\n"
    "\n"
    "A name is valid UTF-8 without control characters, noncharacters (U+FFFF and\n"
    "the like) or '/', does not start with '.', and is at most 250 bytes long, so\n"
    "that its file, NAME.txt or NAME.html in any format, fits in a 255-byte file\n"
    "name. White space around it (the no-break space too) and a byte-order mark\n"
    "before it are dropped.\n"
    "\n"
    "At the prompt, Enter alone keeps the default name, Kesh_Species. Tab fills in\n"
    "a suggested name, and Tab again the next. Backspace erases a character,\n"
    "Ctrl-W a word and Ctrl-U the whole name; Ctrl-D on an empty name cancels. On\n"
    "a terminal, the name of an existing report asks before replacing it. Run\n"
    "with -v to see the species before naming it and to keep its seed.\n"
    "When standard input is not a terminal, its first line is the name, byte for\n"
    "byte, and a name that breaks the rules ends the run as it would with --name.\n"
    "\n"
    "A run that writes files without the prompt (--name, --auto-name, --count,\n"
    "--where) ends with one line on standard error naming them and the command\n"
    "that makes them again.\n"
    "\n"
    "Exit status: 0 success; 1 a report could not be written, standard input could\n"
    "not be read, the prompt was cancelled, --verbose could not write, or a search\n"
    "found fewer than --count matches; 2 a usage error, or a name on standard\n"
    "input that breaks the rules.\n";

std::string usage_error(std::string_view message) {
    return std::string(message) + " (see xenogen --help)";
}

namespace {

constexpr std::uint64_t most_jobs = 256;

// The arguments not yet read.
struct argument_cursor {
    int argc;
    char** argv;
    int next = 1;

    std::optional<std::string_view> take() {
        if (next >= argc) return std::nullopt;
        return argv[next++];
    }
};

const option_spec* find_long(std::string_view name) {
    for (const option_spec& spec : option_table) {
        if (spec.long_name == name) return &spec;
    }
    return nullptr;
}

const option_spec* find_short(char letter) {
    for (const option_spec& spec : option_table) {
        if (spec.short_name == letter) return &spec;  // a letter in a word is never '\0'
    }
    return nullptr;
}

// "; did you mean --seed?" for the long options nearest to `typed`: those it begins, else
// those within two edits of it. Empty when none is near.
std::string suggestion(std::string_view typed) {
    std::size_t best = 2;
    std::vector<std::string_view> nearest;
    for (const option_spec& spec : option_table) {
        const std::string_view name = spec.long_name;
        const std::size_t distance = name.starts_with(typed) ? 0 : edit_distance(typed, name);
        if (distance >= typed.size() || distance > best) continue;
        if (distance < best) nearest.clear();
        best = distance;
        nearest.push_back(name);
    }
    if (nearest.empty()) return {};
    std::string text = "; did you mean ";
    for (std::size_t i = 0; i < nearest.size(); ++i) {
        if (i > 0) text += i + 1 == nearest.size() ? " or " : ", ";
        text += c("--", nearest[i]);
    }
    return text + "?";
}

// The whole numbers an option takes, for the options that take one.
struct number_range {
    std::uint64_t lowest = 0;
    std::uint64_t highest = 0;
};

std::optional<number_range> number_range_of(option_id id) {
    constexpr std::uint64_t largest = std::numeric_limits<std::uint64_t>::max();
    switch (id) {
        case option_id::seed:
            return number_range{0, largest};
        case option_id::count:
        case option_id::max_tries:
        case option_id::suggest:
            return number_range{1, largest};
        case option_id::jobs:
            return number_range{1, most_jobs};
        default:
            return std::nullopt;
    }
}

std::string_view long_name_of(option_id id) {
    for (const option_spec& spec : option_table) {
        if (spec.id == id) return spec.long_name;
    }
    return {};
}

// The argument of an option that takes a whole number, or why it is not one in the range.
std::string read_number(option_id id, std::string_view argument, std::uint64_t& number) {
    const number_range range = *number_range_of(id);
    const std::optional<std::uint64_t> value = whole_number(argument);
    if (value && *value >= range.lowest && *value <= range.highest) {
        number = *value;
        return {};
    }
    return c("--", long_name_of(id)) + " takes a whole number from " +
           std::to_string(range.lowest) + " to " + std::to_string(range.highest) + ", not " +
           quoted(argument);
}

// Applies one option and its argument (empty for an option without one); returns a usage error
// or empty.
std::string apply_option(options_type& options, option_id id, std::string_view argument) {
    std::uint64_t number = 0;
    if (number_range_of(id)) {
        std::string error = read_number(id, argument, number);
        if (!error.empty()) return error;
    }
    switch (id) {
        case option_id::seed:
            options.seed = number;
            return {};
        case option_id::name:
            options.name = std::string(trimmed_name(argument));
            return {};
        case option_id::auto_name:
            options.auto_name = true;
            return {};
        case option_id::suggest:
            options.suggest = number;
            return {};
        case option_id::count:
            options.count = number;
            return {};
        case option_id::format: {
            const auto format = format_named(argument);
            if (!format) {
                return "--format takes text, markdown, json, html or svg, not " + quoted(argument);
            }
            options.format = *format;
            return {};
        }
        case option_id::to_stdout:
            options.to_stdout = true;
            return {};
        case option_id::where: {
            parsed_condition parsed = parse_condition(argument);
            if (!parsed.error.empty()) return c("--where: ", printable(parsed.error));
            options.conditions.push_back(std::move(parsed.parsed));
            return {};
        }
        case option_id::max_tries:
            options.max_tries = number;
            return {};
        case option_id::jobs:
            options.jobs = static_cast<unsigned>(number);
            return {};
        case option_id::stats:
            options.stats = true;
            return {};
        case option_id::verbose:
            options.verbose = true;
            return {};
        case option_id::quiet:
            options.quiet = true;
            return {};
        case option_id::help:
            options.help = true;
            return {};
        case option_id::version:
            options.version = true;
            return {};
    }
    return {};
}

std::string missing_argument(std::string_view option) {
    return "option " + quoted(option) + " needs an argument";
}

// "--name", "--name=value" or "--name value".
std::string parse_long(std::string_view word, argument_cursor& rest, options_type& options) {
    const std::string_view body = word.substr(2);
    const std::size_t equals = body.find('=');
    const std::string_view name = body.substr(0, equals);
    const option_spec* spec = find_long(name);
    if (spec == nullptr) return "unknown option " + quoted(c("--", name)) + suggestion(name);
    if (!spec->takes_argument) {
        if (equals != std::string_view::npos) {
            return "option " + quoted(c("--", name)) + " takes no argument";
        }
        return apply_option(options, spec->id, {});
    }
    std::optional<std::string_view> argument;
    if (equals != std::string_view::npos) {
        argument = body.substr(equals + 1);
    } else {
        argument = rest.take();
    }
    if (!argument) return missing_argument(c("--", name));
    return apply_option(options, spec->id, *argument);
}

// "-v", "-vh", "-s5", "-s 5", "-vs5": letters until one that takes an argument, which is the
// rest of the word or else the next argument.
std::string parse_short(std::string_view word, argument_cursor& rest, options_type& options) {
    for (std::size_t at = 1; at < word.size(); ++at) {
        const option_spec* spec = find_short(word[at]);
        if (spec == nullptr) {
            const std::size_t length = std::max<std::size_t>(first_char_length(word.substr(at)), 1);
            return "unknown option " + quoted(c("-", word.substr(at, length)));
        }
        if (!spec->takes_argument) {
            std::string error = apply_option(options, spec->id, {});
            if (!error.empty()) return error;
            continue;
        }
        std::optional<std::string_view> argument = word.substr(at + 1);
        if (argument->empty()) argument = rest.take();
        if (!argument) return missing_argument(c("-", word.substr(at, 1)));
        return apply_option(options, spec->id, *argument);
    }
    return {};
}

// The first option given that only matters to reports, or empty.
std::string_view report_option(const options_type& options) {
    if (options.name) return "--name";
    if (options.auto_name) return "--auto-name";
    if (options.to_stdout) return "--stdout";
    if (options.format != report_format::text) return "--format";
    return {};
}

// The checks that need every option: options that only make sense with others, the name and
// the file names it leads to.
std::string combination_error(const options_type& options) {
    const std::string conflict = conflict_among(options.conditions);
    if (!conflict.empty()) return c("--where: ", printable(conflict));
    if (options.quiet && options.verbose) return "--quiet and --verbose contradict each other";
    if (options.max_tries && options.conditions.empty()) {
        return "--max-tries limits a --where search; there is no --where";
    }
    if (options.name && options.auto_name) {
        return "--name and --auto-name both name the species; give one";
    }
    if (options.stats && options.suggest) return "--stats and --suggest both replace the reports";
    if (options.stats && (options.name || options.auto_name)) {
        return c("--stats prints a summary, not reports: it takes no ",
                 options.name ? "--name" : "--auto-name");
    }
    if (options.suggest) {
        const std::string_view for_reports = report_option(options);
        if (!for_reports.empty()) {
            return c("--suggest prints names, not reports: it takes no ", for_reports);
        }
    }
    if (options.stats && options.format != report_format::text &&
        options.format != report_format::json) {
        return "--stats prints its summary as text or json";
    }
    if (!options.name) return {};
    const std::string& name = *options.name;
    std::string refusal = name_refusal_message(name);
    if (!refusal.empty()) return refusal;
    if (options.count > 1 && !options.to_stdout) {
        return batch_file_refusal(name, options.count, file_extension(options.format));
    }
    return {};
}

// An argument that is no option, with what it may have been meant as: a number a seed, a word
// that could name a species a name.
std::string unexpected_argument(std::string_view word) {
    const std::string message = "unexpected argument " + quoted(word);
    if (whole_number(word)) return c(message, "; did you mean --seed ") + c(word, "?");
    const std::string_view name = trimmed_name(word);
    if (name.starts_with('-') || !name_refusal(name).empty()) {
        return message;
    }
    return c(message, "; did you mean --name ") + c(printable_command(shell_quoted(name)), "?");
}

// Reads every argument; --count is left 0 when it is not given.
std::string parse_arguments(argument_cursor& rest, options_type& options) {
    options.count = 0;  // --count 0 is refused, so 0 can only mean that none was given
    while (const auto word = rest.take()) {
        if (*word == "--") {
            const auto operand = rest.take();
            if (operand) return unexpected_argument(*operand);
            break;
        }
        std::string error;
        if (word->starts_with("--")) {
            error = parse_long(*word, rest, options);
        } else if (word->size() > 1 && word->front() == '-') {
            error = parse_short(*word, rest, options);
        } else {
            error = unexpected_argument(*word);
        }
        if (!error.empty()) return error;
    }
    return {};
}

}  // namespace

parse_result parse_command_line(int argc, char* argv[]) {
    parse_result result;
    argument_cursor rest{.argc = argc, .argv = argv};
    options_type& options = result.options;
    result.error = parse_arguments(rest, options);
    if (options.count == 0) options.count = options.stats ? stats_default_count : 1;
    if (result.error.empty()) result.error = combination_error(options);
    if (!result.error.empty()) result.error = usage_error(result.error);
    return result;
}
