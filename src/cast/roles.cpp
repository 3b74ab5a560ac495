/*
 * Turns a role's text into its conditions, keeping the text as given.
 */
#include "cast/roles.hpp"

#include "core/text.hpp"

parsed_role parse_role(std::string_view expression) {
    parsed_role result;
    result.role.expression = std::string(expression);
    // Blank text is refused before parsing.
    if (trim(expression).empty()) {
        result.error = "a role needs at least one condition";
        return result;
    }
    parsed_conditions parsed = parse_conditions(expression);
    result.role.conditions = std::move(parsed.parsed);
    result.error = std::move(parsed.error);
    return result;
}
