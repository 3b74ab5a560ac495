/*
 * Fills in and plain-texts the option table's descriptions. option_text scans a text for {name}
 * placeholders and asks fact for each, which draws on the row's range, default or the format list
 * and throws std::logic_error for anything else. format_choices and format_alternatives walk
 * report_formats in order, and listed joins their pieces into prose.
 */
#include "app/option_text.hpp"

#include <stdexcept>
#include <vector>

#include "app/command_line.hpp"
#include "core/creature_name.hpp"
#include "core/text.hpp"

namespace {

// "a, b and c": the texts joined by commas, the last two by `last_joint` (" and ", " or ").
std::string listed(const std::vector<std::string>& texts, std::string_view last_joint) {
    std::string list;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        // Only the joint before the last text is last_joint: {"a","b","c"} with " or " gives "a, b
        // or c"; one text stands alone, and none gives "".
        if (i > 0) list += i + 1 == texts.size() ? last_joint : ", ";
        list += texts[i];
    }
    return list;
}

std::string file_of(const format_facts& format) {
    return c("*NAME*", format.extension);
}

// "**text** (the column report, *NAME*.txt; the default), **markdown** (...) ... or **svg** (...)".
std::string format_choices() {
    std::vector<std::string> choices;
    for (const format_facts& format : report_formats()) {
        choices.push_back(c("**", format.name) + "** (" + format_about(format) + ")");
    }
    return listed(choices, " or ");
}

// The fact a placeholder names, as the option's texts show it.
std::string fact(const option_spec& option, std::string_view name) {
    const bool number = option.argument == argument_kind::number;
    if (name == "lowest" && number) return std::to_string(option.lowest);
    if (name == "highest" && number) return std::to_string(option.highest);
    // A default_number of zero counts as no default, so {default} on such a row throws.
    if (name == "default" && option.default_number != 0) {
        return grouped_number(option.default_number);
    }
    if (name == "choices" && option.argument == argument_kind::format) return format_choices();
    throw std::logic_error(c(c("--", option.long_name), " has no fact {") + c(name, "}"));
}

}  // namespace

std::string option_text(const option_spec& option, std::string_view text) {
    std::string filled;
    while (!text.empty()) {
        const std::size_t open = text.find('{');
        // With no '{' left, substr(0, npos) copies the rest of the text before the loop ends.
        filled += text.substr(0, open);
        if (open == std::string_view::npos) break;
        const std::size_t close = text.find('}', open);
        if (close == std::string_view::npos) {
            throw std::logic_error(c(c("--", option.long_name), ": a '{' is not closed"));
        }
        filled += fact(option, text.substr(open + 1, close - open - 1));
        // Drops everything through the '}', so scanning resumes after it; a lone '}' is copied as
        // it stands.
        text.remove_prefix(close + 1);
    }
    return filled;
}

std::string plain_text(std::string_view markup) {
    constexpr std::string_view no_break_space = "\u00a0";
    std::string plain;
    for (std::size_t at = 0; at < markup.size(); ++at) {
        // The no-break space is two bytes in UTF-8, so `at` skips one more than the loop's own
        // step; every '*' is dropped, so bold and italic marks both vanish.
        if (markup.substr(at).starts_with(no_break_space)) {
            plain += ' ';
            at += no_break_space.size() - 1;
        } else if (markup[at] != '*') {
            plain += markup[at];
        }
    }
    return plain;
}

std::string format_alternatives() {
    std::vector<std::string> names;
    for (const format_facts& format : report_formats()) names.emplace_back(format.name);
    return listed(names, " or ");
}

std::string format_about(const format_facts& format) {
    std::string about = c(format.about, ", ") + file_of(format);
    // The default is whatever format a fresh options_type holds, so this line follows the parser's
    // default.
    if (format.name == format_name(options_type{}.format)) about += "; the default";
    return about;
}
