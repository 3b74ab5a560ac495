#include "app/command_line.hpp"

#include <getopt.h>

#include <charconv>
#include <cstring>

#include "app/naming.hpp"

const char* const usage_text =
    "Usage: xenogen [OPTION]...\n"
    "Invent a random alien species for a tabletop role-playing game and write its\n"
    "description to NAME.txt in the current directory (NAME.md, NAME.json or\n"
    "NAME.html in the other formats).\n"
    "\n"
    "With no options, generate one species, prompt for its name (Enter keeps the\n"
    "default, Kesh_Species) and write NAME.txt.\n"
    "\n"
    "  -s, --seed N     seed the dice (0 .. 18446744073709551615): the same seed\n"
    "                   gives the same species, byte for byte, on every machine\n"
    "  -n, --name NAME  name the species and do not prompt\n"
    "  -c, --count N    generate N species (N >= 1) from seeds SEED, SEED+1, ...;\n"
    "                   with N > 1 nothing is prompted and the species are named\n"
    "                   NAME-1 .. NAME-N and written to NAME-1.txt .. NAME-N.txt\n"
    "  -f, --format FMT write the report as text (the default, NAME.txt), markdown\n"
    "                   (NAME.md), json (NAME.json) or html (NAME.html: a card\n"
    "                   that prints on one A4 or US-Letter page)\n"
    "      --stdout     write the report(s) to standard output instead of files,\n"
    "                   separated by one empty line (json: one object a line;\n"
    "                   html: one document, a card a page); nothing is prompted,\n"
    "                   and without --name the default name is used\n"
    "  -v, --verbose    print \"seed N\" for each species on standard error\n"
    "  -h, --help       show this help and exit\n"
    "  -V, --version    show the version and exit\n"
    "\n"
    "Exit status: 0 success, 1 a report could not be written, 2 a usage error.\n";

std::optional<std::uint64_t> parse_number(const char* text) {
    const char* end = text + std::strlen(text);
    std::uint64_t value = 0;
    if (text == end || *text < '0' || *text > '9') return std::nullopt;
    const auto [stop, error] = std::from_chars(text, end, value);
    if (error != std::errc{} || stop != end) return std::nullopt;
    return value;
}

namespace {

enum long_only_option { stdout_option = 256 };

const option long_options[] = {
    {"format", required_argument, nullptr, 'f'},
    {"seed", required_argument, nullptr, 's'},
    {"name", required_argument, nullptr, 'n'},
    {"count", required_argument, nullptr, 'c'},
    {"stdout", no_argument, nullptr, stdout_option},
    {"verbose", no_argument, nullptr, 'v'},
    {"help", no_argument, nullptr, 'h'},
    {"version", no_argument, nullptr, 'V'},
    {nullptr, 0, nullptr, 0},
};

std::string number_error(const char* option_name, const char* text) {
    return std::string("invalid number for ") + option_name + ": '" + text + "'";
}

// Applies one option; returns a usage error or empty.
std::string apply_option(options_type& options, int letter, const char* argument) {
    switch (letter) {
        case 's':
            options.seed = parse_number(argument);
            return options.seed ? "" : number_error("--seed", argument);
        case 'n': {
            const std::string refusal = name_refusal(argument);
            if (!refusal.empty()) return "refused name '" + std::string(argument) + "': " + refusal;
            options.name = argument;
            return {};
        }
        case 'c': {
            const auto count = parse_number(argument);
            if (!count) return number_error("--count", argument);
            if (*count == 0) return "--count must be at least 1";
            options.count = *count;
            return {};
        }
        case 'f': {
            const auto format = format_named(argument);
            if (!format) {
                return "unknown format '" + std::string(argument) +
                       "' for --format (text, markdown, json or html)";
            }
            options.format = *format;
            return {};
        }
        case stdout_option:
            options.to_stdout = true;
            return {};
        case 'v':
            options.verbose = true;
            return {};
        case 'h':
            options.help = true;
            return {};
        case 'V':
            options.version = true;
            return {};
        default:
            return "unknown option or missing argument (try 'xenogen --help')";
    }
}

}  // namespace

parse_result parse_command_line(int argc, char* argv[]) {
    parse_result result;
    optind = 0;  // full reset, so the parser can run more than once in a process
    opterr = 0;  // errors are reported by the caller, once, in its own words
    int letter = 0;
    while ((letter = getopt_long(argc, argv, "s:n:c:f:vhV", long_options, nullptr)) != -1) {
        if (letter == '?' || letter == ':') {
            const char* word = argv[optind - 1];
            result.error = std::string("unknown option or missing argument: '") + word +
                           "' (try 'xenogen --help')";
            return result;
        }
        result.error = apply_option(result.options, letter, optarg);
        if (!result.error.empty()) return result;
    }
    if (optind < argc) {
        result.error = std::string("unexpected argument: '") + argv[optind] + "'";
    }
    return result;
}
