/*
 * Rewrites the README's two marked sections: the options, as the help listing in a code fence,
 * then the key table.
 */
#include "generate/readme.hpp"

#include "app/help_text.hpp"
#include "generate/key_table.hpp"
#include "generate/templates.hpp"

std::string readme(std::string_view current) {
    const std::string options = "```\n" + option_descriptions() + "```\n";
    return replace_section(replace_section(current, "options", options), "key table",
                           readme_key_table());
}
