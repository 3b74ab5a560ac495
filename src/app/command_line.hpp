#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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
    bool format_given = false;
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
};

enum class option_id {
    seed,
    name,
    auto_name,
    suggest,
    count,
    format,
    to_stdout,
    where,
    max_tries,
    cast,
    role,
    jobs,
    stats,
    verbose,
    quiet,
    help,
    version
};

// One option as it is written on the command line.
struct option_spec {
    std::string_view long_name;  // after "--"
    char short_name;             // after "-", or '\0' when there is none
    bool takes_argument;
    option_id id;
};

// Every option, in the order --help lists them. Adding one takes an entry here and its case in
// apply_option (command_line.cpp).
inline constexpr std::array option_table{
    option_spec{"seed", 's', true, option_id::seed},
    option_spec{"name", 'n', true, option_id::name},
    option_spec{"auto-name", '\0', false, option_id::auto_name},
    option_spec{"suggest", '\0', true, option_id::suggest},
    option_spec{"count", 'c', true, option_id::count},
    option_spec{"format", 'f', true, option_id::format},
    option_spec{"stdout", '\0', false, option_id::to_stdout},
    option_spec{"where", '\0', true, option_id::where},
    option_spec{"max-tries", '\0', true, option_id::max_tries},
    option_spec{"cast", '\0', true, option_id::cast},
    option_spec{"role", '\0', true, option_id::role},
    option_spec{"jobs", 'j', true, option_id::jobs},
    option_spec{"stats", '\0', false, option_id::stats},
    option_spec{"verbose", 'v', false, option_id::verbose},
    option_spec{"quiet", 'q', false, option_id::quiet},
    option_spec{"help", 'h', false, option_id::help},
    option_spec{"version", 'V', false, option_id::version},
};

// The species --stats takes without --count.
inline constexpr std::uint64_t stats_default_count = 1000000;

struct parse_result {
    options_type options;
    std::string error;  // non-empty: a usage error, to be reported with exit status 2
};

// Reads the arguments after argv[0] as GNU-style options: "--seed 5", "--seed=5", "-s 5",
// "-s5", "-vs5"; "--" ends the options. Long options are written in full. Any other argument is
// an error. An error message quotes the arguments printably and ends "(see xenogen --help)".
parse_result parse_command_line(int argc, char* argv[]);

// The --help text: a usage line, examples, then the options.
extern const std::string_view usage_text;

// A usage error as it is shown: `message` and a pointer to --help.
std::string usage_error(std::string_view message);
