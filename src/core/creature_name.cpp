#include "core/creature_name.hpp"

#include <array>
#include <charconv>
#include <limits>

#include "core/text.hpp"
#include "core/utf8.hpp"

namespace {

// What is wrong with the characters of `name`, or empty when each is a printable character.
std::string character_refusal(std::string_view name) {
    while (!name.empty()) {
        const std::size_t length = first_char_length(name);
        if (length == 0) return "a name must be valid UTF-8";
        if (is_control_char(name.substr(0, length))) {
            return "a name may not contain control characters";
        }
        name.remove_prefix(length);
    }
    return {};
}

}  // namespace

std::string name_refusal(std::string_view name, std::string_view extension) {
    if (name.empty()) return "the name is empty";
    std::string refusal = character_refusal(name);
    if (!refusal.empty()) return refusal;
    if (name.front() == '.') return "a name may not start with '.', which would hide its report";
    if (name.find('/') != std::string_view::npos) {
        return "a name may not contain '/', as the report is written in the current directory";
    }
    if (name.size() > max_name_bytes(extension)) return length_refusal(extension);
    return {};
}

std::string length_refusal(std::string_view extension) {
    return "a name may be at most " + std::to_string(max_name_bytes(extension)) +
           " bytes long, so that " + c("NAME", extension) + " fits in a file name";
}

std::string numbered_name(std::string_view name, std::uint64_t number) {
    std::string numbered;
    write_numbered_name(numbered, name, number);
    return numbered;
}

void write_numbered_name(std::string& out, std::string_view name, std::uint64_t number) {
    std::array<char, 1 + std::numeric_limits<std::uint64_t>::digits10 + 1> suffix;  // "-" digits
    suffix[0] = '-';
    const char* const end =
        std::to_chars(suffix.data() + 1, suffix.data() + suffix.size(), number).ptr;
    out.assign(name);
    out.append(suffix.data(), static_cast<std::size_t>(end - suffix.data()));
}
