/*
 * Runs the built xenogen binary in throwaway folders through program_dir and checks its output
 * streams, its exit status and the files it leaves. The tests cover help and usage errors, seeded
 * and batch runs, and the closing line that names what was written or printed together with a
 * command that makes it again. They also cover piped and interactive names, failures to read or
 * write, replacement of existing reports, and removal of temporary files on signals. Several tests
 * rerun the command a run reported and compare bytes, which depends on equal seeds giving equal
 * reports.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "app/command_line.hpp"
#include "names/suggested_names.hpp"
#include "program_runner.hpp"
#include "report/model.hpp"
#include "report/report_lines.hpp"
#include "report/summary.hpp"
#include "stages/driver.hpp"
#include "text_search.hpp"

namespace fs = std::filesystem;

namespace {

// The exact prompt an interactive run writes to standard output before it reads a name.
const std::string prompt = "Enter a name for the creature (default is Kesh_Species)\n";
// Every usage error must end with this pointer, including its line end.
const std::string see_help = " (see xenogen --help)\n";

// The reports in a --stdout stream, split at the empty lines between them.
std::vector<std::string> reports_in(const std::string& stream) {
    // The vector starts with one empty report so that the first lines have somewhere to go. Each
    // empty line opens the next report.
    std::vector<std::string> reports(1);
    for (const auto& line : lines_of(stream)) {
        if (line.empty()) {
            reports.emplace_back();
        } else {
            reports.back() += line + "\n";
        }
    }
    return reports;
}

// The species of the seed in one sentence, as -v tells it.
std::string summary_of(std::uint64_t seed) {
    // Builds the species in this process, so the expected -v sentence does not depend on the
    // binary under test.
    return summary_sentence(generate_species(seed));
}

bool has_temporary_file(const fs::path& folder) {
    for (const auto& name : entries(folder)) {
        // Temporary report files are recognised by this prefix. A leftover one means a write or a
        // signal was not cleaned up.
        if (name.starts_with(".xenogen-")) return true;
    }
    return false;
}

void write_file(const fs::path& path, const std::string& content) {
    std::ofstream out(path, std::ios::binary);
    out << content;
}

mode_t permissions(const fs::path& path) {
    struct stat info {};
    EXPECT_EQ(::stat(path.c_str(), &info), 0);
    // The mask keeps only the permission bits: it drops the file-type bits, so 0100644 becomes
    // 0644.
    return info.st_mode & 0777;
}

}  // namespace

TEST(Program, HelpStartsWithUsageAndExamplesAndListsEveryOption) {
    program_dir dir;
    // Both spellings must print the same kind of text and exit 0.
    for (const std::string args : {"--help", "-h"}) {
        const auto result = dir.run(args);
        EXPECT_EQ(result.status, 0);
        const std::string& help = result.out;
        EXPECT_TRUE(help.starts_with("Usage: xenogen [OPTION]...\n")) << help;
        const auto examples = help.find("\nExamples:\n");
        const auto options = help.find("\nOptions:\n");
        ASSERT_NE(examples, std::string::npos);
        ASSERT_NE(options, std::string::npos);
        ASSERT_LT(examples, options);
        int example_lines = 0;
        // Only the text between the Examples and Options headings is searched, and only lines that
        // start with "  xenogen" count as examples.
        for (const auto& line : lines_of(help.substr(examples, options - examples))) {
            example_lines += line.starts_with("  xenogen");
        }
        EXPECT_GE(example_lines, 3);
        EXPECT_LE(example_lines, 5);
        // Each long name must appear after the Options heading, not just anywhere in the help.
        for (const option_spec& option : option_table) {
            EXPECT_TRUE(contains(help.substr(options), "--" + std::string(option.long_name)))
                << option.long_name;
        }
    }
    for (const std::string args : {"--version", "-V"}) {
        const auto result = dir.run(args);
        EXPECT_EQ(result.status, 0);
        // The expected text is joined at compile time from the version macro.
        EXPECT_EQ(result.out, "xenogen " XENOGEN_VERSION "\n");
    }
}

TEST(Program, UsageErrorsExitTwoWithOneLineEndingInAPointerToHelp) {
    program_dir dir;
    // Each entry is one whole argument string for the shell. The last one puts an escape byte into
    // the name, which must be refused without echoing it raw.
    const std::vector<std::string> bad{
        "--frobnicate",   "-xv",        "--seed",    "--seed abc",
        "--count 0",      "--name a/b", "--name ''", "-n ../up --stdout",
        "--stdout extra", "--name .",   "--name ..", "--name \"$(printf 'a\\033]0;pwned\\007')\"",
    };
    for (const auto& args : bad) {
        SCOPED_TRACE(args);
        const auto result = dir.run(args);
        EXPECT_EQ(result.status, 2);
        EXPECT_TRUE(result.err.starts_with("xenogen: ")) << result.err;
        EXPECT_TRUE(result.err.ends_with(see_help)) << result.err;
        // A usage error is a single line on standard error, and nothing is printed on standard
        // output.
        EXPECT_EQ(lines_of(result.err).size(), 1u) << result.err;
        EXPECT_FALSE(contains(result.err, "\x1b")) << "raw escape reached the terminal";
        EXPECT_EQ(result.out, "");
    }
    EXPECT_EQ(dir.run("-xv").err, "xenogen: unknown option '-x'" + see_help);
    // A near miss of a long option earns a suggestion; the unknown short option in "-xv" is named
    // alone.
    EXPECT_EQ(dir.run("--sed 1").err,
              "xenogen: unknown option '--sed'; did you mean --seed?" + see_help);
    // No usage error may leave any file behind.
    EXPECT_EQ(entries(dir.path()), std::vector<std::string>{});
}

TEST(Program, SameSeedGivesTheSameBytes) {
    program_dir dir;
    const auto first = dir.run("--seed 7 --name Zorg --stdout");
    // Long and short spellings of the same options must give identical bytes.
    const auto second = dir.run("-s 7 -n Zorg --stdout");
    EXPECT_EQ(first.status, 0);
    EXPECT_EQ(first.out, second.out);
    EXPECT_TRUE(first.out.starts_with(labelled("KESH-CREATURE NAME", "Zorg") + "\n"));
    EXPECT_EQ(lines_of(first.out).back(), lines_of(second.out).back());
    // The largest 64-bit seed is accepted.
    const auto largest = dir.run("--seed 18446744073709551615 --stdout");
    EXPECT_EQ(largest.status, 0);
    // A name with spaces around it is trimmed, so it gives the same report as the bare name.
    EXPECT_EQ(dir.run("-s 7 -n '  Zorg  ' --stdout").out, first.out) << "spaces are trimmed";
}

// With -v a batch tells each species as it comes, its seed, its name and what it is, so that
// one can be chosen from the terminal.
TEST(Program, CountSeedsEachSpeciesFreshAndNumbersTheNames) {
    program_dir dir;
    const auto many = dir.run("--seed 5 --count 3 --name Zorg --stdout --verbose");
    ASSERT_EQ(many.status, 0);
    const auto told = lines_of(many.err);
    // There are three per-species lines and then the closing "Printed" line.
    ASSERT_EQ(told.size(), 4u) << many.err;
    // Seeds go 5, 6, 7 while names go Zorg-1, Zorg-2, Zorg-3: the k-th species gets seed 5+k and
    // suffix k+1.
    for (std::uint64_t k = 0; k < 3; ++k) {
        EXPECT_EQ(told[k], "seed " + std::to_string(5 + k) + ", Zorg-" + std::to_string(k + 1) +
                               ": " + summary_of(5 + k));
    }
    const auto reports = reports_in(many.out);
    ASSERT_EQ(reports.size(), 3u);
    // The second report of the batch must equal a single run of its own seed and numbered name.
    EXPECT_EQ(reports[1], dir.run("--seed 6 --name Zorg-2 --stdout").out);
    EXPECT_TRUE(reports[2].starts_with(labelled("KESH-CREATURE NAME", "Zorg-3")));

    const auto wrapped = dir.run("-s 18446744073709551615 -c 2 --stdout -v");
    // The seed after 18446744073709551615 wraps around to 0, and without --name the numbered
    // default name is used.
    EXPECT_EQ(seeds_told(wrapped.err), (std::vector<std::uint64_t>{18446744073709551615u, 0}));
    EXPECT_TRUE(
        reports_in(wrapped.out)[1].starts_with(labelled("KESH-CREATURE NAME", "Kesh_Species-2")));

    // A name --auto-name gives is told as the report has it.
    const auto auto_named = dir.run("-s 5 --auto-name -v");
    ASSERT_EQ(auto_named.status, 0);
    // The name --auto-name should choose for seed 5 is derived in this process. The told line and
    // the file name must both use it.
    const std::string name = first_names(generate_species(5), 5, 1).front();
    EXPECT_EQ(lines_of(auto_named.err).front(), "seed 5, " + name + ": " + summary_of(5));
    EXPECT_TRUE(fs::exists(dir.path() / (name + ".txt")));
}

TEST(Program, CountWritesNumberedFiles) {
    program_dir dir;
    const auto result = dir.run("--seed 3 --count 2 --name Zorg");
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out, "");
    // Without --stdout a batch prints nothing, and each numbered file holds what a single run of
    // its seed prints.
    EXPECT_EQ(entries(dir.path()), (std::vector<std::string>{"Zorg-1.txt", "Zorg-2.txt"}));
    EXPECT_EQ(read_file(dir.path() / "Zorg-2.txt"), dir.run("-s 4 -n Zorg-2 --stdout").out);
}

// A run that writes files without the prompt ends by naming them and the command that makes
// them again, unless --quiet; a clock-seeded batch would lose its seeds otherwise.
TEST(Program, FilesWrittenWithoutThePromptAreNamedWithTheirRemakeCommand) {
    struct case_type {
        std::string args;
        std::string err;
    };
    const std::vector<case_type> cases = {
        {"-s 5 -c 2 -n Clock",
         "Wrote Clock-1.txt \u2026 Clock-2.txt (seeds 5 to 6: xenogen --seed 5 --count 2 --name "
         "Clock makes them again)\n"},
        {"-s 18446744073709551615 -c 2 -f markdown",
         "Wrote Kesh_Species-1.md \u2026 Kesh_Species-2.md (seeds 18446744073709551615 to 0: "
         "xenogen --seed 18446744073709551615 --count 2 --name Kesh_Species --format markdown "
         "makes them again)\n"},
        {"-s 7 -n 'Big =Un'",
         "Wrote Big =Un.txt (seed 7: xenogen --seed 7 --name 'Big =Un' makes it again)\n"},
        {"-s 5 -c 2 -n Clock -q", ""},
        {"-s 5 -c 2 -n Clock --quiet -v",
         "xenogen: --quiet and --verbose contradict each other (see xenogen --help)\n"},
    };
    // Each case gets a fresh folder, so files from an earlier case cannot change a later one.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        program_dir dir;
        const auto result = dir.run(c.args);
        EXPECT_EQ(result.err, c.err);
        EXPECT_EQ(result.out, "");
    }
    // The command makes the same files again, with names --auto-name chose too.
    for (const std::string args : {"-s 5 -c 2 -n Clock", "-s 1 -c 3 --auto-name"}) {
        SCOPED_TRACE(args);
        program_dir first;
        program_dir again;
        const std::string told = first.run(args).err;
        // The told command starts 10 characters after the match, which is the length of ": xenogen
        // ".
        const std::string command = told.substr(told.find(": xenogen ") + 10);
        EXPECT_TRUE(command.ends_with(" makes them again)\n")) << told;
        // The tail " makes them again)" is cut off, and only the options are passed to the rerun.
        again.run(command.substr(0, command.find(" makes them again)")));
        const auto files = entries(first.path());
        // The --auto-name batch has count 3 and the other one has count 2.
        EXPECT_EQ(files.size(), args.ends_with("--auto-name") ? 3u : 2u);
        EXPECT_EQ(entries(again.path()), files);
        for (const std::string& file : files) {
            EXPECT_EQ(read_file(first.path() / file), read_file(again.path() / file)) << file;
        }
    }
}

// A run to standard output ends by naming the species it printed, with their seeds, and the
// command that prints them again: a clock-seeded batch or search would lose them otherwise.
TEST(Program, ReportsPrintedAreNamedWithTheirRemakeCommand) {
    struct case_type {
        std::string args;
        std::string err;
    };
    const std::vector<case_type> cases = {
        {"-s 7 --stdout",
         "Printed Kesh_Species (seed 7: xenogen --seed 7 --name Kesh_Species --stdout makes it "
         "again)\n"},
        {"-s 5 -c 2 -n B --stdout -f MD",
         "Printed B-1 \u2026 B-2 (seeds 5 to 6: xenogen --seed 5 --count 2 --name B --format "
         "markdown --stdout makes them again)\n"},
        {"-s 1 -c 5 -n Hive --where society=hive --stdout",
         "Printed Hive-1 (seed 1), Hive-2 (seed 5), Hive-3 (seed 8) and 2 more: xenogen --seed 1 "
         "--count 5 --name Hive --where 'society=hive' --stdout makes them again\n"},
        {"-s 7 --stdout -q", ""},
    };
    program_dir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        const auto result = dir.run(c.args);
        EXPECT_EQ(result.status, 0);
        EXPECT_EQ(result.err, c.err);
    }
    // The command prints the same bytes again: from a clock seed, for a search that found fewer
    // matches than asked for within its tries, and with the names --auto-name gave.
    for (const std::string args :
         {"-c 3 --stdout -f json", "--where 'size>=big' --where society=hive -c 4 --stdout",
          "-s 1 --where society=hive -c 100 --max-tries 200 --stdout --auto-name"}) {
        SCOPED_TRACE(args);
        const auto first = dir.run(args);
        // The told line is the last line of standard error, after any -v lines.
        const std::string told = lines_of(first.err).back();
        const std::size_t command = told.find(": xenogen ") + 10;
        const std::size_t end = told.find(" makes ", command);
        ASSERT_NE(end, std::string::npos) << told;
        const auto again = dir.run(told.substr(command, end - command));
        EXPECT_EQ(again.status, 0);
        EXPECT_EQ(again.out, first.out);
        // The rerun tells the same closing line, so the command is a fixed point.
        EXPECT_EQ(lines_of(again.err).back(), told);
    }
    // Runs to standard output create no files.
    EXPECT_EQ(entries(dir.path()), std::vector<std::string>{});
}

// A run that skips files says what it was asked for, names only the files it wrote, with their
// seeds, and gives the command that makes the missing ones.
TEST(Program, BatchGoesOnPastAFileItCannotWriteAndFailsAtTheEnd) {
    struct case_type {
        std::string args;
        std::vector<std::string> blocked;
        std::string wrote;
    };
    // Seeds follow the position in the batch. In the fourth case, with seed 7 and even files
    // blocked, the written ones are B-1 (seed 7), B-3 (9), B-5 (11), B-7 and B-9: 5 of 9, of which
    // three are listed and then "and 2 more".
    const std::vector<case_type> cases{
        {"-s 1 -c 3 -n X",
         {"X-2.txt"},
         "Wrote 2 of 3 files, X-1.txt (seed 1), X-3.txt (seed 3): xenogen --seed 1 --count 3 "
         "--name X makes the missing one, and these again\n"},
        {"-s 1 -c 4 -n B",
         {"B-1.txt", "B-3.txt"},
         "Wrote 2 of 4 files, B-2.txt (seed 2), B-4.txt (seed 4): xenogen --seed 1 --count 4 "
         "--name B makes the 2 missing, and these again\n"},
        {"-s 1 -c 5 -n B",
         {"B-1.txt", "B-2.txt", "B-3.txt", "B-4.txt"},
         "Wrote 1 of 5 files, B-5.txt (seed 5): xenogen --seed 1 --count 5 --name B makes the 4 "
         "missing, and that one again\n"},
        {"-s 7 -c 9 -n B -f json",
         {"B-2.json", "B-4.json", "B-6.json", "B-8.json"},
         "Wrote 5 of 9 files, B-1.json (seed 7), B-3.json (seed 9), B-5.json (seed 11) and 2 "
         "more: xenogen --seed 7 --count 9 --name B --format json makes the 4 missing, and these "
         "again\n"},
        {"-s 1 -c 4 -n B", {"B-1.txt", "B-2.txt", "B-3.txt", "B-4.txt"}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        program_dir dir;
        std::string complaints;
        for (const std::string& blocked : c.blocked) {
            // A directory in place of a report makes its creation fail with "Is a directory". The
            // complaints are expected in batch order.
            fs::create_directory(dir.path() / blocked);
            complaints += "xenogen: cannot create '" + blocked + "': Is a directory\n";
        }
        const auto result = dir.run(c.args);
        // Blocked files do not stop the batch, but the run still exits 1 at the end.
        EXPECT_EQ(result.status, 1);
        EXPECT_EQ(result.err, complaints + c.wrote);
    }
    program_dir dir;
    fs::create_directory(dir.path() / "X-2.txt");
    dir.run("-s 1 -c 3 -n X");
    // The file written after a blocked one holds the same bytes as a single run of its seed.
    EXPECT_EQ(read_file(dir.path() / "X-3.txt"), dir.run("-s 3 -n X-3 --stdout").out);

    // A search names its matches' seeds, and its own command makes the missing one.
    const std::string search = "-s 1 -c 3 --where society=hive -n Hive";
    // The matching seeds are read from a -v run to standard output, which writes no files.
    const auto seeds = seeds_told(dir.run(search + " --stdout -v").err);
    ASSERT_EQ(seeds.size(), 3u);
    fs::create_directory(dir.path() / "Hive-2.txt");
    EXPECT_EQ(lines_of(dir.run(search).err).back(),
              "Wrote 2 of 3 files, Hive-1.txt (seed " + std::to_string(seeds[0]) +
                  "), Hive-3.txt (seed " + std::to_string(seeds[2]) +
                  "): xenogen --seed 1 --count 3 --name Hive --where 'society=hive' makes the "
                  "missing one, and these again");
}

// A full disk needs a small file system of its own: a tmpfs in a private mount namespace, where
// the system lets an unprivileged user make one.
TEST(Program, BatchStopsAtOnceWhenTheDiskIsFull) {
    // Skips where an unprivileged user and mount namespace cannot be made.
    if (std::system("unshare -rm true 2>/dev/null") != 0) {
        GTEST_SKIP() << "no private mount namespace for a small file system";
    }
    program_dir dir;
    fs::create_directory(dir.path() / "disk");
    // The script exits 99 when the tmpfs cannot be mounted, so that case skips instead of failing.
    // It also saves the program's standard error and the folder listing for checking afterwards.
    write_file(dir.path() / ".script",
               "mount -t tmpfs -o size=8k tmpfs disk || exit 99\n"
               "cd disk\n"
               "'" XENOGEN_BINARY
               "' -s 1 -c 50 -n X 2> ../.err\n"
               "status=$?\n"
               "ls -A > ../.listing\n"
               "exit $status\n");
    const int raw =
        std::system(("cd '" + dir.path().string() + "' && unshare -rm sh .script").c_str());
    ASSERT_TRUE(WIFEXITED(raw));
    if (WEXITSTATUS(raw) == 99) GTEST_SKIP() << "cannot mount a tmpfs";
    EXPECT_EQ(WEXITSTATUS(raw), 1);
    const auto err = lines_of(read_file(dir.path() / ".err"));
    // The run must print one error for the file that hit the full disk, then the closing line, and
    // stop there.
    ASSERT_EQ(err.size(), 2u);
    EXPECT_TRUE(err[0].ends_with(": No space left on device")) << err[0];
    // The files written are X-1.txt to X-N.txt; the line names them and not the one that failed.
    auto listing = lines_of(read_file(dir.path() / ".listing"));
    const std::size_t written = listing.size();
    ASSERT_GT(written, 0u);
    // At least one report fits in 8k and all 50 do not, so the batch stopped partway.
    ASSERT_LT(written, 50u);
    std::vector<std::string> expected;
    for (std::size_t k = 1; k <= written; ++k)
        expected.push_back("X-" + std::to_string(k) + ".txt");
    // Sorting both lists makes the comparison independent of listing order; "X-10.txt" sorts
    // before "X-2.txt" on both sides. Equal lists mean the files are exactly X-1 to X-N, with none
    // skipped and no partial file kept.
    std::sort(listing.begin(), listing.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(listing, expected);
    const std::string n = std::to_string(written);
    // With one file the line names it and its seed; with more it gives the first and last file and
    // the seed range.
    const std::string files =
        written == 1 ? "X-1.txt (seed 1)" : "X-1.txt … X-" + n + ".txt (seeds 1 to " + n + ")";
    EXPECT_EQ(err[1], "Wrote " + n + " of 50 files, " + files +
                          ": xenogen --seed 1 --count 50 --name X makes the " +
                          std::to_string(50 - written) + " missing, and " +
                          (written == 1 ? "that one" : "these") + " again");
}

TEST(Program, WriteFailuresNameTheReason) {
    program_dir dir;
    // Writes to /dev/full fail with "No space left on device", and the reason must appear in the
    // message.
    const auto full = dir.run("--stdout", "", "> /dev/full");
    EXPECT_EQ(full.status, 1);
    EXPECT_EQ(full.err, "xenogen: cannot write to standard output: No space left on device\n");

    // A file size limit stops the report in the middle of its write.
    write_file(dir.path() / "Zorg.txt", "keep me");
    // ulimit -f 1 caps file size at one block, and the trap ignores SIGXFSZ, so the write fails
    // with "File too large" instead of killing the program. The old Zorg.txt must be left as it
    // was.
    const auto limited = dir.run_after("ulimit -f 1; trap '' XFSZ;", "-s 2 -n Zorg");
    EXPECT_EQ(limited.status, 1);
    EXPECT_EQ(limited.err, "xenogen: cannot write 'Zorg.txt': File too large\n");
    EXPECT_EQ(read_file(dir.path() / "Zorg.txt"), "keep me");
    EXPECT_FALSE(has_temporary_file(dir.path()));

    // Where the limit's signal is not ignored it ends the program, which removes its temporary
    // file first.
    const auto killed = dir.run_after("ulimit -f 1;", "-s 2 -n Zorg");
    EXPECT_NE(killed.status, 0);
    EXPECT_EQ(read_file(dir.path() / "Zorg.txt"), "keep me");
    EXPECT_FALSE(has_temporary_file(dir.path()));
}

TEST(Program, VerboseFailsWhenTheSeedCannotBeShown) {
    program_dir dir;
    for (const std::string args : {"-v --stdout", "-v -n Zorg", "-v"}) {
        // Standard error closed, or pointing at a full device, makes the -v line unwritable; each
        // of the three run kinds must then exit 1.
        for (const std::string broken : {"2>&-", "2> /dev/full"}) {
            SCOPED_TRACE(args + " " + broken);
            EXPECT_EQ(dir.run(args, "Zorg\n", broken).status, 1);
        }
    }
    // A run without -v writes nothing to standard error, so a closed standard error does not fail
    // it.
    EXPECT_EQ(dir.run("-n Zorg", "", "2>&-").status, 0) << "quiet runs need no standard error";
}

// The plain run writes the prompt and the echo and nothing else. Given options, it says after
// saving what it wrote and the command that makes it again, and with -v it shows the species
// and its seed before the prompt too.
TEST(Program, InteractiveRunNamesTheSpeciesAndWithOptionsSaysHowToMakeItAgain) {
    program_dir dir;
    const auto plain = dir.run("", "Plain\n");
    EXPECT_EQ(plain.status, 0);
    // With no options the run writes only the prompt and the echoed name, and standard error stays
    // empty.
    EXPECT_EQ(plain.out, prompt + "Plain\n");
    EXPECT_EQ(plain.err, "");
    EXPECT_TRUE(fs::exists(dir.path() / "Plain.txt"));

    const auto result = dir.run("--seed 9", "Zorg\n");
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out, prompt + "Zorg\n");
    EXPECT_EQ(result.err, "Wrote Zorg.txt (seed 9: xenogen --seed 9 --name Zorg makes it again)\n");
    EXPECT_EQ(read_file(dir.path() / "Zorg.txt"), dir.run("-s 9 -n Zorg --stdout").out);
    // -q removes the closing "Wrote" line.
    EXPECT_EQ(dir.run("--seed 9 -q", "Zorg\n").err, "");

    // The name is trimmed. Its apostrophe is shell-quoted in the remake command as 'Big '\''Un'.
    const auto spaced = dir.run("--seed 9 -v -f json", "  Big 'Un  \n");
    EXPECT_EQ(spaced.out, prompt + "Big 'Un\n");
    const auto told = lines_of(spaced.err);
    ASSERT_EQ(told.size(), 2u) << spaced.err;
    // With -v the species sentence and its seed come first, before the closing line.
    EXPECT_TRUE(told[0].starts_with("A ") && told[0].ends_with(". (seed 9)")) << told[0];
    EXPECT_EQ(told[1],
              "Wrote Big 'Un.json (seed 9: xenogen --seed 9 --name 'Big '\\''Un' --format json "
              "makes it again)");
    EXPECT_TRUE(fs::exists(dir.path() / "Big 'Un.json"));

    // An empty line keeps the default name.
    const auto enter_only = dir.run("--seed 9", "\n");
    EXPECT_EQ(enter_only.status, 0);
    EXPECT_TRUE(fs::exists(dir.path() / "Kesh_Species.txt"));
    // Input that ends before any line also keeps the default name.
    const auto no_input = dir.run("--seed 9", "", "< /dev/null");
    EXPECT_EQ(no_input.status, 0) << "end of piped input keeps the default name";
}

// Piped in, the name is the first line as it stands: no byte edits it, and a name --name would
// refuse ends the run the same way, with the same message, writing nothing.
TEST(Program, APipedNameIsTheFirstLineAsItStands) {
    struct case_type {
        const char* what;
        std::string line;
        std::string file;  // the report written, or empty for a refused name
    };
    const std::vector<case_type> cases = {
        {"a name", "Zorg", "Zorg.txt"},
        {"spaces around it are dropped", "  Big Zorg  ", "Big Zorg.txt"},
        {"so is a byte-order mark, as an editor saves one", "\xEF\xBB\xBFZorg", "Zorg.txt"},
        {"and no-break spaces", "\xC2\xA0Zorg\xC2\xA0", "Zorg.txt"},
        {"a noncharacter, which XML refuses", "Zorg\xEF\xBF\xBF", ""},
        {"an empty line keeps the default", "", "Kesh_Species.txt"},
        {"Ctrl-U is no key to obey",
         "Secret\x15"
         "Bob",
         ""},
        {"nor is delete", "del\x7f", ""},
        {"an escape sequence is refused whole", "a\x1b[31mred", ""},
        {"a byte that is not UTF-8", "\xff", ""},
        {"300 control bytes, then a name", std::string(300, '\x08') + "Zorg", ""},
        {"a name too long", std::string(300, 'a'), ""},
        {"a slash", "a/b", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        program_dir dir;
        // A second line, Zorg, follows each name to show that only the first line is used. A
        // refused first line is not replaced by the next one.
        const auto piped = dir.run("-s 7", c.line + "\nZorg\n");
        if (c.file.empty()) {
            EXPECT_EQ(piped.status, 2);
            // After a refusal standard output holds the prompt and a bare line end, and status 2
            // matches a usage error.
            EXPECT_EQ(piped.out, prompt + "\n");
            // The command substitution reads the first line of .input, so the same name goes
            // through --name and must earn the same message.
            const auto given = dir.run("-s 7 --name \"$(head -n 1 .input)\"", c.line + "\n");
            EXPECT_EQ(given.status, 2);
            EXPECT_EQ(piped.err, given.err) << "the same refusal as --name";
            EXPECT_EQ(entries(dir.path()), std::vector<std::string>{});
        } else {
            EXPECT_EQ(piped.status, 0) << piped.err;
            EXPECT_TRUE(piped.err.starts_with("Wrote " + c.file + " (seed 7: ")) << piped.err;
            EXPECT_EQ(entries(dir.path()), std::vector<std::string>{c.file});
        }
    }
}

// A refused or unwritable piped name ends the run; the default name is not taken instead. Endless
// input ends it too, as soon as the name is decided.
TEST(Program, APipedNameThatFailsWritesNothing) {
    struct case_type {
        const char* what;
        std::string input;
        int status;
        std::string redirect;
    };
    const std::vector<case_type> cases = {
        {"a refused name, then the end", "a/b\n", 2, ""},
        {"a refused name without line end", "a/b", 2, ""},
        {"a name too long, then the end", std::string(300, 'a') + "\n", 2, ""},
        {"a name too long without line end", std::string(300, 'a'), 2, ""},
        {"a name that cannot be written, then the end", "Taken\n", 1, ""},
        {"endless zero bytes", "", 2, "< /dev/zero"},
        {"more white space than a line may hold", std::string(5000, ' ') + "Zorg\n", 2, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        program_dir dir;
        // Kesh_Species.txt is pre-filled so that any fallback to the default name would overwrite
        // it, and Taken.txt is a directory so that the name Taken cannot be written.
        write_file(dir.path() / "Kesh_Species.txt", "PRECIOUS\n");
        fs::create_directory(dir.path() / "Taken.txt");
        // timeout ends the run if it keeps reading, which matters for endless input from
        // /dev/zero.
        const auto result = dir.run_after("timeout 10", "-s 1", c.input, c.redirect);
        EXPECT_EQ(result.status, c.status) << result.err;
        EXPECT_EQ(read_file(dir.path() / "Kesh_Species.txt"), "PRECIOUS\n");
        // Every failing case must leave exactly these two entries in the folder.
        EXPECT_EQ(entries(dir.path()), (std::vector<std::string>{"Kesh_Species.txt", "Taken.txt"}));
    }
}

TEST(Program, UnreadableInputFailsAndWritesNothing) {
    program_dir dir;
    // Reading a directory as standard input fails with "Is a directory", and a closed standard
    // input fails with "Bad file descriptor". Both exit 1 and write nothing.
    const auto directory = dir.run("-s 1", "", "< .");
    EXPECT_EQ(directory.status, 1);
    EXPECT_EQ(directory.err, "xenogen: cannot read standard input: Is a directory\n");
    const auto closed = dir.run("-s 1", "", "<&-");
    EXPECT_EQ(closed.status, 1);
    EXPECT_EQ(closed.err, "xenogen: cannot read standard input: Bad file descriptor\n");
    EXPECT_EQ(entries(dir.path()), std::vector<std::string>{});
}

TEST(Program, ReportFileIsReplacedWholeAndLinksAreNotFollowed) {
    program_dir dir;
    write_file(dir.path() / "target", "keep me");
    // Zorg.txt is a symbolic link to target. The report must replace the link itself, not write
    // through it into target.
    fs::create_symlink("target", dir.path() / "Zorg.txt");
    const auto result = dir.run("--seed 2 --name Zorg");
    EXPECT_EQ(result.status, 0);
    EXPECT_FALSE(fs::is_symlink(dir.path() / "Zorg.txt"));
    EXPECT_EQ(read_file(dir.path() / "target"), "keep me");
    EXPECT_EQ(read_file(dir.path() / "Zorg.txt"), dir.run("-s 2 -n Zorg --stdout").out);

    // umask can only be read by setting it, so it is set to 0 and put back at once. With a mask of
    // 022 a new report is expected at 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    EXPECT_EQ(permissions(dir.path() / "Zorg.txt"), 0666 & ~mask) << "a new file";
}

// A replaced report keeps its permission bits; one its owner may not write is write-protected and
// kept, whoever runs the program (root too).
TEST(Program, ReplacedReportKeepsItsPermissionsAndAWriteProtectedOneIsKept) {
    struct case_type {
        mode_t mode;
        bool replaced;
    };
    // Only the owner's write bit decides. 0200 is replaced, while 0066 is kept even though group
    // and others may write it.
    const std::vector<case_type> cases{
        {0600, true},  {0640, true},  {0664, true},  {0200, true},
        {0444, false}, {0400, false}, {0066, false},
    };
    program_dir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        write_file(dir.path() / "Zorg.txt", "old");
        // The old file is given the case's mode before the run, and the mode must be unchanged
        // afterwards whether the file was replaced or kept.
        fs::permissions(dir.path() / "Zorg.txt", static_cast<fs::perms>(c.mode));
        const auto result = dir.run("--seed 2 --name Zorg");
        EXPECT_EQ(permissions(dir.path() / "Zorg.txt"), c.mode);
        // Owner read and write are restored so that the next write_file and read_file work after
        // modes such as 0200 or 0066.
        fs::permissions(dir.path() / "Zorg.txt", fs::perms::owner_read | fs::perms::owner_write);
        if (c.replaced) {
            EXPECT_EQ(result.status, 0);
            EXPECT_NE(read_file(dir.path() / "Zorg.txt"), "old");
        } else {
            EXPECT_EQ(result.status, 1);
            EXPECT_EQ(result.err, "xenogen: cannot replace 'Zorg.txt': it is write-protected\n");
            EXPECT_EQ(read_file(dir.path() / "Zorg.txt"), "old");
        }
        EXPECT_FALSE(has_temporary_file(dir.path()));
    }
}

TEST(Program, FailedWriteLeavesTheExistingEntryAlone) {
    program_dir dir;
    fs::create_directory(dir.path() / "Zorg.txt");
    const auto result = dir.run("--seed 2 --name Zorg");
    EXPECT_EQ(result.status, 1);
    // A directory in the report's place makes creation fail. The directory stays and no temporary
    // file is left.
    EXPECT_EQ(result.err, "xenogen: cannot create 'Zorg.txt': Is a directory\n");
    EXPECT_TRUE(fs::is_directory(dir.path() / "Zorg.txt"));
    EXPECT_FALSE(has_temporary_file(dir.path()));
}

namespace {

// Starts the program in `folder`, its standard streams on /dev/null and every signal at its
// default, as a shell would start it.
pid_t start_program(const fs::path& folder, std::vector<std::string> args) {
    const pid_t child = fork();
    // The parent gets the child's pid, or -1 if fork failed, which the caller's ASSERT_GT catches.
    if (child != 0) return child;
    // _exit is used in the child so it does not run the test process's exit handlers. 126 marks a
    // failed chdir and 127 a failed exec.
    if (chdir(folder.c_str()) != 0) _exit(126);
    const int null = open("/dev/null", O_RDWR);
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) dup2(null, stream);
    sigset_t none;
    sigemptyset(&none);
    // Blocked signals and handlers inherited from the test process are cleared. Otherwise the
    // program could ignore the signal the test sends it.
    sigprocmask(SIG_SETMASK, &none, nullptr);
    for (const int signal_number : {SIGINT, SIGTERM, SIGHUP, SIGPIPE})
        signal(signal_number, SIG_DFL);
    args.insert(args.begin(), "xenogen");
    std::vector<char*> argv;
    for (auto& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    execv(XENOGEN_BINARY, argv.data());
    _exit(127);
}

// Waits up to 30 s until the folder holds a temporary report file.
bool wait_for_temporary_file(const fs::path& folder) {
    // Polls without sleeping against a steady clock, so a change of wall-clock time cannot stretch
    // or cut the 30 s.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (std::chrono::steady_clock::now() < deadline) {
        if (has_temporary_file(folder)) return true;
    }
    return false;
}

}  // namespace

TEST(Program, ASignalWhileAReportIsWrittenRemovesItsTemporaryFile) {
    for (const int signal_number : {SIGINT, SIGTERM, SIGHUP, SIGPIPE}) {
        SCOPED_TRACE(strsignal(signal_number));
        program_dir dir;
        // A batch of a million reports keeps the program writing long enough for a signal to land
        // during a write.
        const pid_t child = start_program(dir.path(), {"-s", "1", "-n", "B", "-c", "1000000"});
        ASSERT_GT(child, 0);
        const bool seen = wait_for_temporary_file(dir.path());
        // The signal is sent and the child reaped before the assertion, so a failed wait still
        // leaves no running child behind.
        kill(child, signal_number);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(seen) << "no temporary file ever appeared";
        // The program must end by the signal itself, not by a normal exit, after removing its
        // temporary file.
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal_number)
            << "status " << status;
        EXPECT_FALSE(has_temporary_file(dir.path()));
    }
}

// A seed names one species for good: this report must never change from build to build.
TEST(Program, SeedSevenIsStillTheSameSpecies) {
    program_dir dir;
    const auto result = dir.run("--seed 7 --name Zorg --stdout");
    // The report is compared byte for byte with the stored fixture for seed 7 and the name Zorg.
    EXPECT_EQ(result.out, read_file(XENOGEN_FIXTURES "/seed_7_zorg.txt"));
}
