#include "report/origin.hpp"

#include "report/escaping.hpp"

std::string remake_command(std::string_view name, std::uint64_t seed) {
    return "xenogen --seed " + std::to_string(seed) + " --name " + shell_quoted(name);
}
