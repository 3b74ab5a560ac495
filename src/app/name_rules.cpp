#include "app/name_rules.hpp"

#include "core/quoting.hpp"
#include "core/text.hpp"

std::string report_file_name(std::string_view name, std::string_view extension) {
    return c(name, extension);
}

std::string name_refusal_message(std::string_view name, std::string_view extension) {
    const std::string refusal = name_refusal(name, extension);
    if (refusal.empty()) return {};
    const std::size_t shown_bytes = max_name_bytes(extension);
    const std::string_view cut = name.size() > shown_bytes ? "..." : "";
    return "refused name '" + printable(name.substr(0, shown_bytes)) + std::string(cut) +
           "': " + refusal;
}
