#include "app/name_rules.hpp"

#include <array>
#include <charconv>
#include <cstring>
#include <limits>

#include "core/quoting.hpp"
#include "core/text.hpp"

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

std::string name_refusal_message(std::string_view name, bool cut) {
    std::string refusal = name_refusal(name);
    if (refusal.empty() && cut) refusal = length_refusal();
    if (refusal.empty()) return {};
    const std::string_view more = cut || name.size() > max_name_bytes ? "..." : "";
    return "refused name '" + printable(name.substr(0, max_name_bytes)) + std::string(more) +
           "': " + refusal;
}
