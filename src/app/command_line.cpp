/*
 * Parses argv into options_type in two stages. First, parse_arguments walks the words once through
 * argument_cursor and hands long options, bundled short options and stray words to their parsers.
 * Each of these parsers applies options through apply_option and returns a message on the first
 * error. Then parse_command_line fills in defaults that depend on other options and runs
 * combination_error, whose checks need every option at once. The given bitset, set for each
 * applied option at its place in option_table, lets later checks tell an option that was given
 * from one left at its default. Errors are returned as text, never thrown, and are wrapped by
 * usage_error at the end.
 */
#include "app/command_line.hpp"

#include <algorithm>
#include <limits>
#include <vector>

#include "app/name_rules.hpp"
#include "app/option_text.hpp"
#include "app/report_file.hpp"
#include "cast/cast_documents.hpp"
#include "core/quoting.hpp"
#include "core/text.hpp"
#include "core/utf8.hpp"
#include "report/escaping.hpp"

// Every usage error passes through here once, so each message ends with the same pointer to
// --help.
std::string usage_error(std::string_view message) {
    return std::string(message) + " (see xenogen --help)";
}

namespace {

// The arguments not yet read.
struct argument_cursor {
    int argc;
    char** argv;
    // Starts at 1 so argv[0], the program name, is never read as an option.
    int next = 1;

    // Hands out each word once and advances next. After the last word it returns none, which ends
    // the main loop and tells an option that its argument is missing.
    std::optional<std::string_view> take() {
        if (next >= argc) return std::nullopt;
        return argv[next++];
    }
};

// Linear scan for an exact match, so a prefix such as "se" finds nothing here; prefixes are only
// offered by suggestion.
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
    // best starts at 2, so only names that begin with typed (distance 0) or lie within two edits
    // of it are kept. A closer name clears the list, and equally close names all stay.
    std::size_t best = 2;
    std::vector<std::string_view> nearest;
    for (const option_spec& spec : option_table) {
        const std::string_view name = spec.long_name;
        const std::size_t distance = name.starts_with(typed) ? 0 : edit_distance(typed, name);
        // A distance of at least typed.size() means the whole word would be rewritten, so no
        // suggestion is made. With typed "x", a name one edit away is skipped; with typed empty,
        // every name is skipped. With typed "sed", "seed" is one edit away, which is under 3 and
        // under 2, so it is kept and best becomes 1.
        if (distance >= typed.size() || distance > best) continue;
        if (distance < best) nearest.clear();
        best = distance;
        nearest.push_back(name);
    }
    if (nearest.empty()) return {};
    std::string text = "; did you mean ";
    for (std::size_t i = 0; i < nearest.size(); ++i) {
        // Joins the names as "--a", "--a or --b" or "--a, --b or --c": only the last pair is
        // joined with " or ".
        if (i > 0) text += i + 1 == nearest.size() ? " or " : ", ";
        text += c("--", nearest[i]);
    }
    return text + "?";
}

// The argument of an option that takes a whole number, or why it is not one in the range.
std::string read_number(const option_spec& option, std::string_view argument,
                        std::uint64_t& number) {
    const std::optional<std::uint64_t> value = whole_number(argument);
    // A word that is not a whole number and a number outside [lowest, highest] get the same
    // message, which names the range.
    if (value && *value >= option.lowest && *value <= option.highest) {
        number = *value;
        return {};
    }
    return c("--", option.long_name) + " takes a whole number from " +
           std::to_string(option.lowest) + " to " + std::to_string(option.highest) + ", not " +
           quoted(argument);
}

// Applies one option and its argument (empty for an option without one); returns a usage error
// or empty.
std::string apply_option(options_type& options, const option_spec& option,
                         std::string_view argument) {
    std::uint64_t number = 0;
    // The number is read before the option is marked given, so a refused argument leaves given
    // unchanged.
    if (option.argument == argument_kind::number) {
        std::string error = read_number(option, argument, number);
        if (!error.empty()) return error;
    }
    // Marked for every option, flags included, so contradiction_among and the combination checks
    // can tell that it was given.
    options.given.set(place_of(option.id));
    switch (option.id) {
        case option_id::seed:
            options.seed = number;
            return {};
        case option_id::name:
            // Stored trimmed; the name rule is checked later, in combination_error or cast_error,
            // because which check applies depends on other options.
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
                return "--format takes " + format_alternatives() + ", not " + quoted(argument);
            }
            options.format = *format;
            return {};
        }
        case option_id::to_stdout:
            options.to_stdout = true;
            return {};
        case option_id::where: {
            // Each --where adds one condition. Conflicts between conditions can only be seen once
            // all of them are read, in combination_error.
            parsed_condition parsed = parse_condition(argument);
            if (!parsed.error.empty()) return c("--where: ", printable(parsed.error));
            options.conditions.push_back(std::move(parsed.parsed));
            return {};
        }
        case option_id::max_tries:
            options.max_tries = number;
            return {};
        case option_id::cast:
            options.cast = number;
            return {};
        case option_id::role: {
            // Each --role adds one role in order; that a cast exists and has room for them is
            // checked after reading.
            parsed_role parsed = parse_role(argument);
            if (!parsed.error.empty()) return c("--role: ", printable(parsed.error));
            options.roles.push_back(std::move(parsed.role));
            return {};
        }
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
    // With no '=', find returns npos and substr(0, npos) takes the whole body as the name. With
    // '=', the argument may be empty: "--name=" gives an empty argument, not a missing one.
    const std::string_view body = word.substr(2);
    const std::size_t equals = body.find('=');
    const std::string_view name = body.substr(0, equals);
    const option_spec* spec = find_long(name);
    // Unknown names get the nearest long options appended, or nothing when none is near.
    if (spec == nullptr) return "unknown option " + quoted(c("--", name)) + suggestion(name);
    if (!takes_argument(*spec)) {
        if (equals != std::string_view::npos) {
            return "option " + quoted(c("--", name)) + " takes no argument";
        }
        return apply_option(options, *spec, {});
    }
    std::optional<std::string_view> argument;
    if (equals != std::string_view::npos) {
        argument = body.substr(equals + 1);
    } else {
        // Without '=', the next word is taken whatever it looks like, so "--name -x" names "-x".
        argument = rest.take();
    }
    if (!argument) return missing_argument(c("--", name));
    return apply_option(options, *spec, *argument);
}

// "-v", "-vh", "-s5", "-s 5", "-vs5": letters until one that takes an argument, which is the
// rest of the word or else the next argument.
std::string parse_short(std::string_view word, argument_cursor& rest, options_type& options) {
    // at walks the letters after '-'. In "-vs5", v is applied and s takes "5", the rest of the
    // word.
    for (std::size_t at = 1; at < word.size(); ++at) {
        const option_spec* spec = find_short(word[at]);
        if (spec == nullptr) {
            // The unknown letter is quoted with its whole first UTF-8 character, at least one
            // byte, so a multi-byte character is not cut in the message.
            const std::size_t length = std::max<std::size_t>(first_char_length(word.substr(at)), 1);
            return "unknown option " + quoted(c("-", word.substr(at, length)));
        }
        if (!takes_argument(*spec)) {
            std::string error = apply_option(options, *spec, {});
            if (!error.empty()) return error;
            continue;
        }
        std::optional<std::string_view> argument = word.substr(at + 1);
        // An empty rest of the word means the argument is the next word, as in "-s 5".
        if (argument->empty()) argument = rest.take();
        if (!argument) return missing_argument(c("-", word.substr(at, 1)));
        // An option that takes an argument consumes the rest of the word, so nothing after it is
        // read as more letters.
        return apply_option(options, *spec, *argument);
    }
    return {};
}

// The first option given that only matters to reports, or empty.
std::string_view report_option(const options_type& options) {
    // The order of these checks decides which option is named when several are given.
    if (options.name) return "--name";
    if (options.auto_name) return "--auto-name";
    if (options.to_stdout) return "--stdout";
    if (options.format != report_format::text) return "--format";
    return {};
}

// Two options given together of which one contradicts the other, or empty.
std::string contradiction_among(const options_type& options) {
    for (const option_spec& option : option_table) {
        // The first option, in table order, that is given and whose contradicted option is also
        // given is reported. Only the contradicts field of given options is consulted.
        if (!option.contradicts || !options.given[place_of(option.id)]) continue;
        if (options.given[place_of(*option.contradicts)]) {
            return c("--", option.long_name) + " and --" +
                   std::string(option_of(*option.contradicts).long_name) + " contradict each other";
        }
    }
    return {};
}

bool given(const options_type& options, option_id id) {
    return options.given[place_of(id)];
}

// The first option given that a cast does not take, as it makes its own species and names
// them itself, or empty.
std::string_view option_a_cast_refuses(const options_type& options) {
    // An empty long_name is never returned for a given option, as option_of finds it in the table.
    for (const option_id refused : {option_id::count, option_id::where, option_id::suggest,
                                    option_id::stats, option_id::auto_name, option_id::jobs}) {
        if (given(options, refused)) return option_of(refused).long_name;
    }
    return {};
}

// What is wrong with the options of a cast, or empty.
std::string cast_error(const options_type& options) {
    const std::string_view refused = option_a_cast_refuses(options);
    if (!refused.empty()) {
        return c("--cast makes a cast of its own species: it takes no --", refused);
    }
    // More roles than slots is refused: --cast 2 with three --role options gives "--cast 2 has 2
    // slots for 3 roles".
    if (options.roles.size() > *options.cast) {
        return "--cast " + std::to_string(*options.cast) + " has " + std::to_string(*options.cast) +
               " slots for " + std::to_string(options.roles.size()) + " roles";
    }
    // A Markdown cast is written as a folder, which cannot go to standard output.
    if (options.to_stdout && options.format == report_format::markdown) {
        return "a cast in Markdown is a folder of notes: --stdout writes html, json, svg or text";
    }
    if (!options.name) return {};
    const std::string refusal = name_refusal_message(*options.name);
    // For other formats the name rule alone decides. A Markdown cast's name also names its notes
    // folder, so notes_folder_refusal must pass too.
    if (!refusal.empty() || options.format != report_format::markdown) return refusal;
    const std::string broken = notes_folder_refusal(*options.name);
    if (broken.empty()) return {};
    return "refused name " + quoted(*options.name) + ": " + broken;
}

// The checks that need every option: options that only make sense with others, the name and
// the file names it leads to.
std::string combination_error(const options_type& options) {
    // The checks run in order and return the first failure, so when several problems exist, the
    // order decides which one is reported.
    const std::string conflict = conflict_among(options.conditions);
    if (!conflict.empty()) return c("--where: ", printable(conflict));
    const std::string contradiction = contradiction_among(options);
    if (!contradiction.empty()) return contradiction;
    if (!options.roles.empty() && !options.cast) {
        return "--role fills a slot of a cast; there is no --cast";
    }
    // max_tries is given only when the option was, so its default never triggers this check.
    if (options.max_tries && options.conditions.empty() && options.roles.empty()) {
        return "--max-tries limits a --where search or the search for a --role; there is "
               "neither";
    }
    // A cast returns here, so the checks below, which are for runs of species, never apply to it.
    if (options.cast) return cast_error(options);
    if (options.name && options.auto_name) {
        return "--name and --auto-name both name the species; give one";
    }
    // --suggest and --stats are compared by presence: any given --suggest value counts, since 0 is
    // not an empty optional.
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
    // Runs only after the checks on names and --suggest, so those messages take precedence.
    if (options.stats && options.format != report_format::text &&
        options.format != report_format::json) {
        return "--stats prints its summary as text or json";
    }
    if (!options.name) return {};
    const std::string& name = *options.name;
    std::string refusal = name_refusal_message(name);
    if (!refusal.empty()) return refusal;
    // Several species written to files need distinct file names from one name; batch_file_refusal
    // judges this from the count and the extension. With --stdout, no file is named.
    if (options.count > 1 && !options.to_stdout) {
        return batch_file_refusal(name, options.count, file_extension(options.format));
    }
    return {};
}

// An argument that is no option, with what it may have been meant as: a number a seed, a word
// that could name a species a name.
std::string unexpected_argument(std::string_view word) {
    const std::string message = "unexpected argument " + quoted(word);
    // A whole number is taken as a likely seed: "42" gives "; did you mean --seed 42?".
    if (whole_number(word)) return c(message, "; did you mean --seed ") + c(word, "?");
    const std::string_view name = trimmed_name(word);
    // No --name is offered for a word that starts with '-' after trimming or that breaks the name
    // rule.
    if (name.starts_with('-') || !name_refusal(name).empty()) {
        return message;
    }
    // The name is shell-quoted, then made printable, so the suggestion can be typed back at a
    // shell.
    return c(message, "; did you mean --name ") + c(printable_command(shell_quoted(name)), "?");
}

// Reads every argument; --count is left 0 when it is not given.
std::string parse_arguments(argument_cursor& rest, options_type& options) {
    options.count = 0;  // --count 0 is refused, so 0 can only mean that none was given
    while (const auto word = rest.take()) {
        // A word after "--" is refused as unexpected; with no word after it, parsing stops without
        // error.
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
    // Filled even after an error, so options always holds a count: stats_default_count with
    // --stats, otherwise 1.
    if (options.count == 0) options.count = options.stats ? stats_default_count : 1;
    // Tests whether --format was given rather than its value, so an explicit --format text still
    // stands for a cast.
    if (options.cast && !given(options, option_id::format)) options.format = report_format::html;
    // The combination checks run only when reading succeeded, so at most one error is reported.
    if (result.error.empty()) result.error = combination_error(options);
    if (!result.error.empty()) result.error = usage_error(result.error);
    return result;
}
