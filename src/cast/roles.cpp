#include "cast/roles.hpp"

#include "core/text.hpp"

parsed_role parse_role(std::string_view expression) {
    parsed_role result;
    result.role.expression = std::string(expression);
    std::string_view rest = expression;
    for (;;) {
        const std::size_t joint = rest.find('&');
        const std::string_view part = trim(rest.substr(0, joint));
        if (part.empty()) {
            result.error = "a condition is missing before or after '&'";
            if (joint == std::string_view::npos && rest == expression) {
                result.error = "a role needs at least one condition";
            }
            return result;
        }
        parsed_condition parsed = parse_condition(part);
        if (!parsed.error.empty()) {
            result.error = std::move(parsed.error);
            return result;
        }
        result.role.conditions.push_back(std::move(parsed.parsed));
        if (joint == std::string_view::npos) break;
        rest.remove_prefix(joint + 1);
    }
    result.error = conflict_among(result.role.conditions);
    return result;
}
