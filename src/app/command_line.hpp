#pragma once

#include <bitset>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/option_table.hpp"
#include "cast/roles.hpp"
#include "report/report_format.hpp"
#include "search/query.hpp"

// What the command line asks for.
struct options_type {
    std::optional<std::uint64_t> seed;     // none: seed from the clock
    std::optional<std::string> name;       // none: prompt, or the default name
    bool auto_name = false;                // name each species with its first suggested name
    std::optional<std::uint64_t> suggest;  // print this many suggested names instead of reports
    std::uint64_t count = 1;               // with --stats and no --count, stats_default_count
    report_format format = report_format::text;  // a cast's is html unless --format says
    bool to_stdout = false;
    std::vector<condition> conditions;       // --where: search for species that meet them all
    std::optional<std::uint64_t> max_tries;  // seeds a search may try; none: default_max_tries
    std::optional<std::uint64_t> cast;       // make a cast of this many species
    std::vector<cast_role> roles;            // --role: the cast's first slots
    unsigned jobs = 0;                       // threads that search; 0: one for each core
    bool stats = false;
    bool verbose = false;
    bool quiet = false;
    bool help = false;
    bool version = false;
    std::bitset<option_table.size()> given;  // the options given, by their place in the table
};

struct parse_result {
    options_type options;
    std::string error;  // non-empty: a usage error, to be reported with exit status 2
};

// Reads the arguments after argv[0] as GNU-style options: "--seed 5", "--seed=5", "-s 5",
// "-s5", "-vs5"; "--" ends the options. Long options are written in full. Any other argument is
// an error. An error message quotes the arguments printably and ends "(see xenogen --help)".
parse_result parse_command_line(int argc, char* argv[]);

// A usage error as it is shown: `message` and a pointer to --help.
std::string usage_error(std::string_view message);
