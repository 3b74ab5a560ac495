#include "core/creature_name.hpp"

#include <array>
#include <charconv>
#include <cstring>
#include <limits>

#include "core/text.hpp"
#include "core/utf8.hpp"

namespace {

constexpr std::string_view byte_order_mark = "\xEF\xBB\xBF";  // U+FEFF

// What is wrong with the characters of `name`, or empty when each is a printable character.
std::string character_refusal(std::string_view name) {
    while (!name.empty()) {
        const std::size_t length = first_char_length(name);
        if (length == 0) return "a name must be valid UTF-8";
        const std::string_view character = name.substr(0, length);
        if (is_control_char(character)) return "a name may not contain control characters";
        if (is_noncharacter(character)) {
            return "a name may not contain noncharacters such as U+FFFF";
        }
        name.remove_prefix(length);
    }
    return {};
}

// The length of the character that ends `text`, or 0 when no valid one does.
std::size_t last_char_length(std::string_view text) {
    for (std::size_t length = 1; length <= 4 && length <= text.size(); ++length) {
        if (first_char_length(text.substr(text.size() - length)) == length) return length;
    }
    return 0;
}

}  // namespace

std::string_view trimmed_name(std::string_view typed) {
    for (;;) {
        const std::size_t length = first_char_length(typed);
        const std::string_view first = typed.substr(0, length);
        if (length == 0 || (first != byte_order_mark && !is_white_space(first))) break;
        typed.remove_prefix(length);
    }
    for (;;) {
        const std::size_t length = last_char_length(typed);
        if (length == 0 || !is_white_space(typed.substr(typed.size() - length))) break;
        typed.remove_suffix(length);
    }
    return typed;
}

std::string name_refusal(std::string_view name) {
    if (name.empty()) return "the name is empty";
    std::string refusal = character_refusal(name);
    if (!refusal.empty()) return refusal;
    if (name.front() == '.') return "a name may not start with '.', which would hide its report";
    if (name.find('/') != std::string_view::npos) {
        return "a name may not contain '/', as the report is written in the current directory";
    }
    if (name.size() > max_name_bytes) return length_refusal();
    return {};
}

bool refused_whatever_follows(std::string_view start) {
    // Each check of the rule holds for a longer name too once it holds for the name so far,
    // trimmed: what follows adds to its end, and white space there may still be trimmed.
    const std::string_view whole = start.substr(0, start.size() - unfinished_char_length(start));
    const std::string_view name = trimmed_name(whole);
    return !name.empty() && !name_refusal(name).empty();
}

std::string length_refusal() {
    return "a name may be at most " + std::to_string(max_name_bytes) +
           " bytes long, so that NAME.json and NAME.html fit in a file name";
}

std::string numbered_name(std::string_view name, std::uint64_t number) {
    std::string numbered;
    write_numbered_name(numbered, name, number);
    return numbered;
}

// The name and its suffix are copied into the name's own buffer once it has their size, which
// it keeps from species to species: assigned and then appended, a text batch took some 50 more
// instructions a species.
void write_numbered_name(std::string& out, std::string_view name, std::uint64_t number) {
    std::array<char, 1 + std::numeric_limits<std::uint64_t>::digits10 + 1> suffix;  // "-" digits
    suffix[0] = '-';
    const char* const end =
        std::to_chars(suffix.data() + 1, suffix.data() + suffix.size(), number).ptr;
    const auto suffix_size = static_cast<std::size_t>(end - suffix.data());
    out.resize(name.size() + suffix_size);
    name.copy(out.data(), name.size());
    std::memcpy(out.data() + name.size(), suffix.data(), suffix_size);
}
