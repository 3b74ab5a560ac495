#include "generate/completions.hpp"

#include <algorithm>
#include <cctype>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>

#include "app/option_table.hpp"
#include "app/option_text.hpp"
#include "core/text.hpp"
#include "report/fields.hpp"
#include "report/report_format.hpp"

namespace {

// `text` in single quotes, as the shell reads it back.
std::string quoted(shell_kind shell, std::string_view text) {
    std::string quoted = "'";
    for (const char letter : text) {
        if (shell == shell_kind::fish && (letter == '\\' || letter == '\'')) {
            quoted += '\\';
            quoted += letter;
        } else if (shell != shell_kind::fish && letter == '\'') {
            quoted += "'\\''";
        } else {
            quoted += letter;
        }
    }
    return quoted + "'";
}

std::string joined(const std::vector<std::string>& texts, std::string_view between) {
    std::string text;
    for (const std::string& one : texts) {
        if (!text.empty()) text += between;
        text += one;
    }
    return text;
}

// --- The field table: what a search condition names and compares with.

std::string where_keys() {
    std::vector<std::string> keys;
    for (const field_info& field : fields) {
        if (field.rolled) keys.emplace_back(field.key);
    }
    return joined(keys, " ");
}

// "KEY) values=('a' 'b') ;;" for bash and zsh, "case KEY / set values 'a' 'b'" for fish: what a
// condition on the key compares with, its values or yes and no for a flag, in lower case.
std::string where_values(shell_kind shell) {
    std::vector<std::string> branches;
    for (const field_info& field : fields) {
        if (!field.rolled) continue;
        std::vector<std::string> values;
        if (field.kind == value_kind::flag) values = {"yes", "no"};
        for (const std::string_view value : field.values) {
            if (!value.empty()) values.push_back(quoted(shell, lower_case(value)));
        }
        if (values.empty()) continue;
        const std::string key(field.key);
        if (shell == shell_kind::fish) {
            branches.push_back("        case " + key + "\n            set values " +
                               joined(values, " "));
        } else {
            branches.push_back("        " + key + ") values=(" + joined(values, " ") + ") ;;");
        }
    }
    return joined(branches, "\n");
}

// --- The option table.

std::string short_spelling(const option_spec& option) {
    return option.short_name == '\0' ? std::string() : "-" + std::string(1, option.short_name);
}

std::string long_spelling(const option_spec& option) {
    return "--" + std::string(option.long_name);
}

// "-s | --seed | -n | --name": the spellings of the options whose argument is of one of the
// kinds, as the patterns of a case branch.
std::string case_patterns(std::initializer_list<argument_kind> kinds) {
    std::vector<std::string> patterns;
    for (const option_spec& option : option_table) {
        if (std::find(kinds.begin(), kinds.end(), option.argument) == kinds.end()) continue;
        if (option.short_name != '\0') patterns.push_back(short_spelling(option));
        patterns.push_back(long_spelling(option));
    }
    // An empty pattern would leave the template's case statement without one: bash refuses it.
    if (patterns.empty())
        throw std::logic_error("no option's argument is of a kind a case asks for");
    return joined(patterns, " | ");
}

// The argument's range, as the shells show it beside the option: "1 or more", "1 .. 256".
std::string range_shown(const option_spec& option) {
    if (option.highest == largest_number && option.lowest > 0) {
        return std::to_string(option.lowest) + " or more";
    }
    return std::to_string(option.lowest) + " .. " + std::to_string(option.highest);
}

std::vector<placeholder> bash_placeholders() {
    std::vector<std::string> longs;
    std::vector<std::string> shorts;
    for (const option_spec& option : option_table) {
        longs.push_back(long_spelling(option));
        if (option.short_name != '\0') shorts.push_back(short_spelling(option));
    }
    std::vector<std::string> formats;
    for (const format_facts& format : report_formats()) formats.emplace_back(format.name);
    return {
        {"XENOGEN_OPTIONS", joined(longs, " ") + " " + joined(shorts, " ")},
        {"XENOGEN_FREE_ARGUMENT_OPTIONS",
         case_patterns({argument_kind::number, argument_kind::name})},
        {"XENOGEN_FORMAT_OPTIONS", case_patterns({argument_kind::format})},
        {"XENOGEN_FORMATS", joined(formats, " ")},
        {"XENOGEN_CONDITION_OPTIONS", case_patterns({argument_kind::condition})},
    };
}

// Text inside one of _arguments' option descriptions, where "[", "]" and ":" would end a part.
std::string zsh_spec_text(std::string_view text) {
    std::string escaped;
    for (const char letter : text) {
        if (letter == '[' || letter == ']' || letter == ':' || letter == '\\') escaped += '\\';
        escaped += letter;
    }
    return escaped;
}

// The options _arguments offers no more once this one is on the line: its other spelling, the
// options it contradicts or that contradict it; every option after one that stands alone.
// (_arguments offers an option once anyway, unless its description starts with "*".)
std::string zsh_exclusions(const option_spec& option) {
    if (option.stands_alone) return "(- *)";
    std::vector<std::string> excluded;
    for (const option_spec& other : option_table) {
        // One that repeats is offered again, so it leaves its own spellings out.
        const bool itself = &other == &option && !option.repeats;
        if (!itself && option.contradicts != other.id && other.contradicts != option.id) continue;
        if (other.short_name != '\0') excluded.push_back(short_spelling(other));
        excluded.push_back(long_spelling(other));
    }
    if (excluded.size() < 2) return {};  // only its one spelling
    return "(" + joined(excluded, " ") + ")";
}

// What zsh completes the argument with: nothing for a number or a name (its message alone).
std::string zsh_action(const option_spec& option) {
    switch (option.argument) {
        case argument_kind::format:
            return "(($formats))";
        case argument_kind::condition:
            return "_xenogen_condition";
        default:
            return " ";
    }
}

//   '(-s --seed)'{-s+,--seed=}'[seed the dice]:seed (0 .. 18446744073709551615): '
//   '*--where=[search for ...]:condition:_xenogen_condition'
std::string zsh_spec(const option_spec& option) {
    std::string described = "[" + zsh_spec_text(option.summary) + "]";
    if (takes_argument(option)) {
        std::string message(option.argument_about);
        if (option.argument == argument_kind::number) message += " (" + range_shown(option) + ")";
        described += ":" + zsh_spec_text(message) + ":" + zsh_action(option);
    }
    const std::string_view argument_mark = takes_argument(option) ? "=" : "";
    std::string lead = zsh_exclusions(option);
    if (option.repeats) lead += "*";
    if (option.short_name == '\0') {
        return quoted(shell_kind::zsh,
                      lead + long_spelling(option) + std::string(argument_mark) + described);
    }
    // Both spellings, by the shell's brace expansion: {-s+,--seed=} ("+": -s5 or -s 5).
    const std::string_view short_mark = takes_argument(option) ? "+" : "";
    return (lead.empty() ? "" : quoted(shell_kind::zsh, lead)) + "{" + short_spelling(option) +
           std::string(short_mark) + "," + long_spelling(option) + std::string(argument_mark) +
           "}" + quoted(shell_kind::zsh, described);
}

std::vector<placeholder> zsh_placeholders() {
    std::vector<std::string> specs;
    for (const option_spec& option : option_table) specs.push_back("  " + zsh_spec(option));
    std::vector<std::string> formats;
    for (const format_facts& format : report_formats()) {
        formats.push_back("  " + quoted(shell_kind::zsh, zsh_spec_text(format.name) + ":" +
                                                             plain_text(format_about(format))));
    }
    return {
        {"XENOGEN_OPTION_SPECS", joined(specs, " \\\n")},
        {"XENOGEN_FORMATS", joined(formats, "\n")},
    };
}

// fish's -a list of the formats: name\t"what its file holds", the description in double quotes.
std::string fish_format_choices() {
    std::vector<std::string> choices;
    for (const format_facts& format : report_formats()) {
        std::string described;
        for (const char letter : plain_text(format_about(format))) {
            if (letter == '"' || letter == '\\' || letter == '$') described += '\\';
            described += letter;
        }
        choices.push_back(std::string(format.name) + "\\t\"" + described + "\"");
    }
    return joined(choices, " ");
}

// complete -c xenogen -s s -l seed -x -d 'Seed the dice (0 .. 18446744073709551615)'
std::string fish_completion(const option_spec& option) {
    std::string line = "complete -c xenogen";
    if (option.short_name != '\0') line += " -s " + std::string(1, option.short_name);
    line += " -l " + std::string(option.long_name);
    if (takes_argument(option)) line += " -x";
    if (option.argument == argument_kind::format) {
        line += " -a " + quoted(shell_kind::fish, fish_format_choices());
    }
    if (option.argument == argument_kind::condition) line += " -a '(__fish_xenogen_where)'";
    std::string description(option.summary);
    description.front() = static_cast<char>(std::toupper(description.front()));
    if (option.argument == argument_kind::number) description += " (" + range_shown(option) + ")";
    return line + " -d " + quoted(shell_kind::fish, description);
}

std::vector<placeholder> fish_placeholders() {
    std::vector<std::string> lines;
    for (const option_spec& option : option_table) lines.push_back(fish_completion(option));
    return {{"XENOGEN_OPTION_COMPLETIONS", joined(lines, "\n")}};
}

}  // namespace

std::vector<placeholder> completion_placeholders(shell_kind shell) {
    std::vector<placeholder> placeholders{
        {"XENOGEN_WHERE_KEYS", where_keys()},
        {"XENOGEN_WHERE_VALUES", where_values(shell)},
    };
    std::vector<placeholder> options;
    switch (shell) {
        case shell_kind::bash:
            options = bash_placeholders();
            break;
        case shell_kind::zsh:
            options = zsh_placeholders();
            break;
        case shell_kind::fish:
            options = fish_placeholders();
            break;
    }
    placeholders.insert(placeholders.end(), options.begin(), options.end());
    return placeholders;
}
