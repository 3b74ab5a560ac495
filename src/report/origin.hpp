#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Where a species comes from: the seed that makes it and the version of the program that made
// it. The program passes it in; the Markdown, JSON and HTML reports show it.
struct species_origin {
    std::uint64_t seed = 0;
    std::string_view version;
};

// The command that makes the named species again, with the name quoted for sh, bash, zsh and
// fish alike (shell_quoted):
// xenogen --seed 7 --name Zorg
std::string remake_command(std::string_view name, std::uint64_t seed);

// The command that makes a batch of `count` species again, from `seed` on, named after `name`
// as a batch names them: xenogen --seed 5 --count 2 --name Clock
std::string remake_command(std::string_view name, std::uint64_t seed, std::uint64_t count);
