/*
 * Turns fuzzer bytes into a command line and checks properties of parse_command_line. Accepted
 * options must have a nonzero count and a name that passes the name rule. A refusal must end with
 * the pointer to --help and be printable text. The result is an empty string when every property
 * holds, and otherwise a short description of the broken one.
 */
#include <string_view>
#include <vector>

#include "app/command_line.hpp"
#include "app/name_rules.hpp"
#include "core/utf8.hpp"
#include "properties.hpp"

namespace {

constexpr std::string_view see_help = " (see xenogen --help)";

// The data as argument words: the program name, then the bytes split at each NUL.
std::vector<std::string> words_of(std::span<const std::uint8_t> data) {
    // The empty word after the program name is where the first bytes go, so empty data still gives
    // one empty argument.
    std::vector<std::string> words{"xenogen", ""};
    for (const std::uint8_t byte : data) {
        if (byte == 0) {
            words.emplace_back();
        } else {
            words.back() += static_cast<char>(byte);
        }
    }
    return words;
}

bool printable_text(std::string_view text) {
    while (!text.empty()) {
        const std::size_t length = first_char_length(text);
        // A zero length counts as unprintable, and stopping there also keeps remove_prefix(0) from
        // looping forever.
        if (length == 0 || is_control_char(text.substr(0, length))) return false;
        text.remove_prefix(length);
    }
    return true;
}

std::string accepted_violation(const options_type& options) {
    if (options.count == 0) return "a count of 0 was accepted";
    if (options.name && !name_refusal(*options.name).empty()) {
        return "a name that breaks the name rule was accepted";
    }
    return {};
}

}  // namespace

std::string command_line_violation(std::span<const std::uint8_t> data) {
    std::vector<std::string> words = words_of(data);
    std::vector<char*> argv;
    for (auto& word : words) argv.push_back(word.data());
    // argv ends with a null pointer like a real argument vector, while the count passed leaves
    // that pointer out.
    argv.push_back(nullptr);
    const parse_result result = parse_command_line(static_cast<int>(words.size()), argv.data());

    // An accepted command line is judged by its options, and a refused one by its message.
    if (result.error.empty()) return accepted_violation(result.options);
    if (!result.error.ends_with(see_help)) return "a usage error without the pointer to --help";
    if (!printable_text(result.error)) return "a usage error that is not printable text";
    return {};
}
