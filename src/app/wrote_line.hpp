#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "report/report_format.hpp"

// The line on standard error that says which report files a run wrote and how to make them
// again, so that the seed of a species is never lost. The names and the commands in it are
// made printable; a --format other than text is part of each command.

// One file: "Wrote Zorg.txt (seed 7: xenogen --seed 7 --name Zorg makes it again)". `kept` is
// the file --auto-name first meant the species for, where a report was there already and was
// kept: "Wrote Song-2.txt (seed 9: ... makes it again; Song.txt was there already and is kept)".
std::string wrote_one(std::string_view file, std::string_view name, std::uint64_t seed,
                      report_format format, std::string_view kept = {});

// The files of a batch, from the seeds first_seed, first_seed + 1, ...: "Wrote Clock-1.txt …
// Clock-2.txt (seeds 5 to 6: xenogen --seed 5 --count 2 --name Clock makes them again)".
struct written_batch {
    std::string_view base_name;  // the name the batch numbers
    bool auto_named = false;     // the species named by --auto-name instead
    std::uint64_t first_seed = 0;
    std::uint64_t made = 0;        // species made, whether or not their file could be written
    std::uint64_t written = 0;     // files written
    std::uint64_t renumbered = 0;  // names --auto-name numbered past a report already there
    std::string first_name;        // the name of the first species made
    std::string first_file;        // and its file
    std::string first_kept;        // and the report its name first led to, when kept
    std::string last_file;         // the file of the last species made
};

// The line of a batch; when some files could not be written it begins "Wrote 2 of 3 files,".
// A batch cut short after its first species has the line of one file. Empty when no file was
// written.
std::string wrote_batch(const written_batch& batch, report_format format);

// One file a search wrote, named and seeded as its match.
struct written_match {
    std::string file;
    std::string name;
    std::uint64_t seed = 0;
    std::string kept;  // the report --auto-name numbered the name past, if any
};

// The files a search wrote, each with its seed since a search's seeds do not follow on: "Wrote
// Hive-1.txt (seed 12), Hive-2.txt (seed 40): xenogen --seed 12 --name Hive-1 makes the first
// again". Empty when no file was written.
std::string wrote_matches(const std::vector<written_match>& matches, report_format format);
