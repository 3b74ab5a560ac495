/*
 * Builds the command line that remakes a species, or a batch when count isn't 1, with the name
 * shell-quoted.
 */
#include "report/origin.hpp"

#include "report/escaping.hpp"

std::string remake_command(std::string_view name, std::uint64_t seed) {
    return remake_command(name, seed, 1);
}

std::string remake_command(std::string_view name, std::uint64_t seed, std::uint64_t count) {
    std::string command = "xenogen --seed " + std::to_string(seed);
    // One species leaves out --count, so it keeps the shorter form.
    if (count != 1) command += " --count " + std::to_string(count);
    return command + " --name " + shell_quoted(name);
}
