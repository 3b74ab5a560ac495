#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "app/report_format.hpp"

// What the command line asks for.
struct options_type {
    std::optional<std::uint64_t> seed;  // none: seed from the clock
    std::optional<std::string> name;    // none: prompt, or the default name
    std::uint64_t count = 1;
    report_format format = report_format::text;
    bool to_stdout = false;
    bool verbose = false;
    bool help = false;
    bool version = false;
};

struct parse_result {
    options_type options;
    std::string error;  // non-empty: a usage error, to be reported with exit status 2
};

parse_result parse_command_line(int argc, char* argv[]);

// A decimal number from 0 to 2^64 - 1: digits only, no sign, no blanks.
std::optional<std::uint64_t> parse_number(const char* text);

extern const char* const usage_text;
