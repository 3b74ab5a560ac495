#include "generate/readme.hpp"

#include "generate/key_table.hpp"
#include "generate/templates.hpp"

std::string readme(std::string_view current) {
    return replace_section(current, "key table", readme_key_table());
}
