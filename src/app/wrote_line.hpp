#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/command_line.hpp"
#include "report/report_format.hpp"

// The line on standard error that says which report files a run wrote and how to make them
// again, so that the seed of a species is never lost. The names and the commands in it are
// made printable; a --format other than text is part of each command.

// One file: "Wrote Zorg.txt (seed 7: xenogen --seed 7 --name Zorg makes it again)". `kept` is
// the file --auto-name first meant the species for, where a report was there already and was
// kept: "Wrote Song-2.txt (seed 9: ... makes it again; Song.txt was there already and is kept)".
std::string wrote_one(std::string_view file, std::string_view name, std::uint64_t seed,
                      report_format format, std::string_view kept = {});

// One file a run wrote, named and seeded as its species.
struct written_file {
    std::string file;
    std::string name;
    std::uint64_t seed = 0;
    std::string kept;  // the report --auto-name numbered the name past, if any
};

// Files written for species that came one after another in a batch: the first and the last of
// them. A search's matches do not follow on, so each is a run of its own.
struct written_run {
    written_file first;
    written_file last;
    std::uint64_t count = 0;
};

// What a run to files has written so far, species by species.
struct written_files {
    std::uint64_t made = 0;        // species made, whether or not their file could be written
    std::uint64_t written = 0;     // files written
    std::uint64_t renumbered = 0;  // names --auto-name numbered past a report already there
    bool stopped = false;          // a failure stopped the run before its end
    std::vector<written_run> runs;
    bool last_written = false;  // the file of the species made last was written
};

// Counts the next species of the run, its file written or not; in a batch, a written file that
// follows a written one joins its run.
void count_species(written_files& files, written_file file, bool written, bool in_batch);

// The line that ends a run to files, or empty when no file was written.
//   a whole batch: "Wrote Clock-1.txt … Clock-2.txt (seeds 5 to 6: xenogen --seed 5 --count 2
//     --name Clock makes them again)"
//   a whole search, each file with its seed since a search's seeds do not follow on: "Wrote
//     Hive-1.txt (seed 12), Hive-2.txt (seed 40): xenogen --seed 12 --name Hive-1 makes the
//     first again"
//   a run that skipped files or stopped: what was asked for, the files written and their seeds
//     alone, and the command that makes the missing ones: "Wrote 2 of 4 files, B-2.txt (seed 2),
//     B-4.txt (seed 4): xenogen --seed 1 --count 4 --name B makes the 2 missing, and these again"
std::string wrote_line(const written_files& files, const options_type& options,
                       std::uint64_t first_seed);

// What a cast run wrote, `written` (SECTOR.html, or the folder SECTOR/), and how to make it
// again: "Wrote Vaelin Drift.html (12 species from seed 7: xenogen --cast 12 --seed 7 --name
// 'Vaelin Drift' makes it again)".
std::string wrote_cast(std::string_view written, const std::string& cast_line,
                       const std::string& command);
