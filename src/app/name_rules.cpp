/*
 * Formats a refusal from core's name_refusal, or from length_refusal for a cut name, quoting at
 * most max_name_bytes of the name printably.
 */
#include "app/name_rules.hpp"

#include "core/quoting.hpp"
#include "core/text.hpp"

std::string name_refusal_message(std::string_view name, bool cut) {
    std::string refusal = name_refusal(name);
    if (refusal.empty() && cut) refusal = length_refusal();
    if (refusal.empty()) return {};
    const std::string_view more = cut || name.size() > max_name_bytes ? "..." : "";
    return "refused name '" + printable(name.substr(0, max_name_bytes)) + std::string(more) +
           "': " + refusal;
}
