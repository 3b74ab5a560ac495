#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

#include "cast/choice.hpp"
#include "search/seed_match.hpp"

// Every option the program takes, declared once: the parser reads the table, and `--help`, the
// manual page's OPTIONS and the bash, zsh and fish completions are written from it
// (help_text.cpp, tools/generate). Adding an option takes a row here, its id, and the code that
// acts on it (apply_option in command_line.cpp).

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

// What an option's argument is: how it is read, and what the shells complete it with.
enum class argument_kind : std::uint8_t {
    none,       // a switch: --stdout
    number,     // a whole number from `lowest` to `highest`: --count 3
    name,       // a species name, typed freely: --name Zorg
    format,     // the name of a report format (report_formats): --format json
    condition,  // a search condition over the field table, KEY OP VALUE: --where society=hive
};

// One option. Its texts may cite the row's facts, which are filled in where they are shown:
// {lowest} and {highest}, a number's range; {default}, `default_number` with its thousands
// grouped; {choices}, the formats with their files. The manual page's text is one sentence a
// line, with **bold** for what is typed as it stands and *italic* for what stands for something
// else; --help shows it without the marks.
struct option_spec {
    std::string_view long_name;  // after "--"
    char short_name = '\0';      // after "-", or '\0' when there is none
    option_id id;
    argument_kind argument = argument_kind::none;
    std::string_view argument_name{};   // as --help and the manual page show it: "N", "NAME"
    std::string_view argument_about{};  // what the shells say it is: "number of species"
    std::uint64_t lowest = 0;           // the range of a number
    std::uint64_t highest = 0;
    std::uint64_t default_number = 0;  // the number its texts cite as {default}
    bool repeats = false;       // each time it is given adds to the last rather than replacing it
    bool stands_alone = false;  // it shows something and exits: nothing else is completed after it
    std::optional<option_id> contradicts{};  // given together with it, a usage error
    std::string_view summary{};              // a few words, for the shells' completions
    std::string_view help{};                 // --help's description
    std::string_view manual{};               // the manual page's description
};

constexpr bool takes_argument(const option_spec& option) {
    return option.argument != argument_kind::none;
}

// The species --stats takes without --count.
inline constexpr std::uint64_t stats_default_count = 1000000;

// The most threads a search runs on.
inline constexpr std::uint64_t most_jobs = 256;

inline constexpr std::uint64_t largest_number = std::numeric_limits<std::uint64_t>::max();

// Every option, in the order --help lists them.
inline constexpr std::array option_table{
    option_spec{
        .long_name = "seed",
        .short_name = 's',
        .id = option_id::seed,
        .argument = argument_kind::number,
        .argument_name = "N",
        .argument_about = "seed",
        .lowest = 0,
        .highest = largest_number,
        .summary = "seed the dice",
        .help = "seed the dice ({lowest} to {highest}): the same seed gives the same species, "
                "byte for byte, on every machine",
        .manual = "Seed the dice with *N*, a whole number from {lowest} to {highest}: the same "
                  "seed gives the same species, byte for byte, on every machine.\n"
                  "With **--where**, the seed the search starts from.",
    },
    option_spec{
        .long_name = "name",
        .short_name = 'n',
        .id = option_id::name,
        .argument = argument_kind::name,
        .argument_name = "NAME",
        .argument_about = "species name",
        .summary = "name the species and do not prompt",
        .help = "name the species and do not prompt; an existing NAME.txt is replaced, unless "
                "it is write-protected; with --cast, the sector's name",
        .manual = "Name the species *NAME* and do not prompt; an existing report of that name is "
                  "replaced, unless it is write-protected (see **Report files**).\n"
                  "*NAME* follows the rules under **Names**.\n"
                  "With **--cast**, the sector's name.",
    },
    option_spec{
        .long_name = "auto-name",
        .id = option_id::auto_name,
        .summary = "name each species with its first suggested name",
        .help = "name each species with its first suggested name (see --suggest) and do not "
                "prompt; a name that repeats in a batch, or whose report exists, takes -2, -3, "
                "..., so no report is replaced",
        .manual = "Name each species with its first suggested name (see **Suggested names**) and "
                  "do not prompt.\n"
                  "In a batch or a search each species takes its own name, and a name that comes "
                  "again takes **-2**, **-3**, ... in the order the species come.\n"
                  "No report is replaced: a name whose report is there already, from another run "
                  "or anything else, takes the next number free, and the closing line says so.\n"
                  "Each name given is kept in memory until the run ends.\n"
                  "It takes no **--name**.",
    },
    option_spec{
        .long_name = "suggest",
        .id = option_id::suggest,
        .argument = argument_kind::number,
        .argument_name = "N",
        .argument_about = "number of names",
        .lowest = 1,
        .highest = largest_number,
        .summary = "print this many suggested names instead of reports",
        .help = "print N names that sound like the species, one a line, and write no report; "
                "with --count or --where, N names for each species, an empty line between "
                "species",
        .manual = "Print *N* suggested names for the species on standard output, one a line, and "
                  "write no report.\n"
                  "With **--seed** they are the names of that seed's species (without it, of a "
                  "species from a clock seed, whose seed **-v** shows); with **--where** of the "
                  "first match; with **--count** or **--where** and **--count**, *N* names for "
                  "each species, with an empty line between one species' names and the next's.\n"
                  "It takes no **--name**, **--auto-name**, **--stdout**, **--format** or "
                  "**--stats**.",
    },
    option_spec{
        .long_name = "count",
        .short_name = 'c',
        .id = option_id::count,
        .argument = argument_kind::number,
        .argument_name = "N",
        .argument_about = "number of species",
        .lowest = 1,
        .highest = largest_number,
        .summary = "generate this many species",
        .help = "generate N species (N >= {lowest}) from seeds SEED, SEED+1, ...; with N > 1 "
                "nothing is prompted and the species are named NAME-1 .. NAME-N and written to "
                "NAME-1.txt .. NAME-N.txt; a file that cannot be written is reported and skipped",
        .manual = "Generate *N* species (*N* ≥ {lowest}) from the seeds *SEED*, *SEED*+1, ... "
                  "(modulo 2^64).\n"
                  "With *N* > 1 nothing is prompted; species *k* is named *NAME*-*k* and written "
                  "to *NAME*-*k*.txt (*k*\u00a0= 1 .. *N*).\n"
                  "A file that cannot be written is reported and skipped.\n"
                  "With **--where**, the number of matches to find.",
    },
    option_spec{
        .long_name = "format",
        .short_name = 'f',
        .id = option_id::format,
        .argument = argument_kind::format,
        .argument_name = "FMT",
        .argument_about = "format",
        .summary = "write the report in this format",
        .help = "write the report in FMT: {choices}",
        .manual = "Write the report in *FMT*: {choices}; see **Formats**.",
    },
    option_spec{
        .long_name = "stdout",
        .id = option_id::to_stdout,
        .summary = "write the reports to standard output instead of files",
        .help = "write the report(s) to standard output instead of files, separated by one empty "
                "line (svg: one picture after another, each its own <svg> element; json: one "
                "object a line; html: one document, a card a page); nothing is prompted, and "
                "without --name the default name is used",
        .manual = "Write the reports to standard output instead of files, separated by exactly "
                  "one empty line (svg: one picture after another, each its own **<svg>** "
                  "element; json: one object a line; html: one document, a card a page).\n"
                  "Nothing is prompted; without **--name** the default name is used.",
    },
    option_spec{
        .long_name = "where",
        .id = option_id::where,
        .argument = argument_kind::condition,
        .argument_name = "EXPR",
        .argument_about = "condition",
        .repeats = true,
        .summary = "search for species that meet a condition, KEY OP VALUE",
        .help = "search the seeds from SEED on for species that meet EXPR, KEY OP VALUE with OP "
                "one of = != ~ < <= > >= (society=hive, environment~aquatic, iq>=6, size>=big); "
                "=\u00a0and\u00a0!= ignore case, ~ means contains, KEY=a|b|c meets any of a, b, c, "
                "and < "
                "<= > >= compare numbers and ordered values; repeat it for several conditions; "
                "the first --count matches are written, named as a batch is",
        .manual = "Search the seeds from *SEED* on for species that meet *EXPR*, a condition "
                  "*KEY OP VALUE* with *OP* one of **=**, **!=**, **~**, **<**, **<=**, **>** "
                  "and **>=** (for example **society=hive**, **environment~aquatic**, "
                  "**iq>=6**, **size>=big**); see **Searching for traits** and **KEYS**.\n"
                  "Repeat it for several conditions, all of which must hold.\n"
                  "The first **--count** matches are written, named as a batch is.",
    },
    option_spec{
        .long_name = "max-tries",
        .id = option_id::max_tries,
        .argument = argument_kind::number,
        .argument_name = "N",
        .argument_about = "number of seeds",
        .lowest = 1,
        .highest = largest_number,
        .default_number = default_max_tries,
        .summary = "give up a search after this many seeds",
        .help = "give up a search, or the search for a --role, after N seeds (default {default})",
        .manual = "Give up a search, or the search for a cast's **--role**, after *N* seeds "
                  "(*N* ≥ {lowest}; the default is {default}).\n"
                  "It needs **--where** or **--role**.",
    },
    option_spec{
        .long_name = "cast",
        .id = option_id::cast,
        .argument = argument_kind::number,
        .argument_name = "N",
        .argument_about = "number of species",
        .lowest = smallest_cast,
        .highest = largest_cast,
        .summary = "make a campaign's cast of this many species",
        .help = "make a campaign's cast: N species ({lowest} to {highest}) from seeds SEED, "
                "SEED+1, ..., each named with its first suggested name, their relations "
                "(patrons, alliances, trade, rivals, distrust) and a map of their sector, "
                "written to SECTOR.html (a cover with the map and an index, then each species' "
                "card), SECTOR.json, SECTOR.txt, SECTOR.svg (the map), or with markdown to a new "
                "folder of notes SECTOR/; SECTOR is --name or a name made from the seed",
        .manual = "Make a campaign's cast of *N* species ({lowest} to {highest}), their "
                  "relations and their sector map, and write it to *SECTOR*.html or, with "
                  "**--format**, *SECTOR*.json, *SECTOR*.txt, *SECTOR*.svg or the notes folder "
                  "*SECTOR*/; see **Casts**.\n"
                  "It takes no **--count**, **--where**, **--suggest**, **--stats**, "
                  "**--auto-name** or **--jobs**.",
    },
    option_spec{
        .long_name = "role",
        .id = option_id::role,
        .argument = argument_kind::condition,
        .argument_name = "EXPR",
        .argument_about = "conditions joined by &",
        .repeats = true,
        .summary = "fill a slot of the cast with the first species that meets conditions",
        .help = "fill the cast's next slot with the first species from SEED on that meets "
                "EXPR: conditions as --where takes them, joined by '&' (society=hive & "
                "size>=big); repeatable",
        .manual = "Fill the cast's next slot with the first species from *SEED* on that meets "
                  "*EXPR*, conditions as **--where** takes them, joined by **&**; repeatable, "
                  "once for each slot, and only with **--cast**.",
    },
    option_spec{
        .long_name = "jobs",
        .short_name = 'j',
        .id = option_id::jobs,
        .argument = argument_kind::number,
        .argument_name = "N",
        .argument_about = "number of threads",
        .lowest = 1,
        .highest = most_jobs,
        .summary = "threads that search",
        .help = "threads that search ({lowest} to {highest}; default: one a core)",
        .manual = "Search on *N* threads ({lowest} to {highest}); the default is one a core.\n"
                  "The output does not depend on it.",
    },
    option_spec{
        .long_name = "stats",
        .id = option_id::stats,
        .default_number = stats_default_count,
        .summary = "print how often each key shows each value, instead of reports",
        .help = "instead of reports, print how often each key shows each value over the --count "
                "species (or --where matches; {default} of them without --count)",
        .manual = "Instead of reports, print on standard output how often each key shows each "
                  "value over the **--count** species, or over the **--where** matches, "
                  "{default} of them without **--count**; see **Summaries**.\n"
                  "It prints text, or JSON with **--format json**, and takes no **--name**.",
    },
    option_spec{
        .long_name = "verbose",
        .short_name = 'v',
        .id = option_id::verbose,
        .summary = "show the species before the prompt, or each seed",
        .help = "at the prompt, show the species in one sentence with its seed before asking its "
                "name, and the command that makes it again after saving; otherwise print \"seed "
                "N\" for each species on standard error",
        .manual = "At the prompt, show the species in one sentence with its seed on standard "
                  "error before asking its name, and after saving the file written and the "
                  "command that makes it again.\n"
                  "In the other runs, print “seed\u00a0*N*” on standard error for each species.",
    },
    option_spec{
        .long_name = "quiet",
        .short_name = 'q',
        .id = option_id::quiet,
        .contradicts = option_id::verbose,
        .summary = "print nothing on standard error but errors",
        .help = "print nothing on standard error but errors: not the line that ends a run that "
                "writes files, nor the progress line; it cannot be combined with --verbose",
        .manual = "Print nothing on standard error but errors: not the line that ends a run that "
                  "writes files, nor the progress line.\n"
                  "It cannot be combined with **--verbose**.",
    },
    option_spec{
        .long_name = "help",
        .short_name = 'h',
        .id = option_id::help,
        .stands_alone = true,
        .summary = "show the help and exit",
        .help = "show this help and exit",
        .manual = "Print the usage, examples and options on standard output and exit.",
    },
    option_spec{
        .long_name = "version",
        .short_name = 'V',
        .id = option_id::version,
        .stands_alone = true,
        .summary = "show the version and exit",
        .help = "show the version and exit",
        .manual = "Print “xenogen\u00a0*X.Y.Z*” on standard output and exit.",
    },
};

// The row of an option.
constexpr const option_spec& option_of(option_id id) {
    const option_spec* row = option_table.data();
    while (row->id != id) ++row;  // every id has a row (checked below)
    return *row;
}

// Where the option stands in the table.
constexpr std::size_t place_of(option_id id) {
    return static_cast<std::size_t>(&option_of(id) - option_table.data());
}

// What the parser and the texts rely on: one row for each id, every name and letter once, an
// argument named exactly when there is one, and a number's range the right way round.
consteval bool rows_are_sound() {
    for (std::size_t i = 0; i < option_table.size(); ++i) {
        const option_spec& row = option_table[i];
        if (static_cast<std::size_t>(row.id) >= option_table.size()) return false;
        if (row.long_name.empty() || row.summary.empty() || row.help.empty()) return false;
        if (row.manual.empty()) return false;
        if (row.argument_name.empty() == takes_argument(row)) return false;
        if (row.argument_about.empty() == takes_argument(row)) return false;
        if (row.argument == argument_kind::number && row.lowest > row.highest) return false;
        for (std::size_t j = 0; j < i; ++j) {
            const option_spec& before = option_table[j];
            if (before.id == row.id || before.long_name == row.long_name) return false;
            if (row.short_name != '\0' && before.short_name == row.short_name) return false;
        }
    }
    return true;
}
static_assert(rows_are_sound());
