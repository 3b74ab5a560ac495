/*
 * Checks --suggest, which prints candidate names from first_names and writes no files. Checks
 * --auto-name, which names each report after its species' first suggested name, numbers a repeated
 * name, and never replaces an entry already at its path. Expected names and closing lines are
 * built in the test from generate_species, first_names, report_file_name, numbered_name and
 * remake_command, so the test follows those functions and not fixed strings. The last test lists
 * the option pairs refused as usage errors.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/name_rules.hpp"
#include "app/report_file.hpp"
#include "names/suggested_names.hpp"
#include "program_runner.hpp"
#include "report/escaping.hpp"
#include "report/origin.hpp"
#include "report/report_lines.hpp"
#include "stages/driver.hpp"

namespace fs = std::filesystem;

namespace {

// Joins names into lines, each followed by a newline, as --suggest prints them.
std::string lines(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names) text += name + "\n";
    return text;
}

// The first `count` suggested names for the species of `seed`, which the program is expected to
// print as well.
std::vector<std::string> names_of(std::uint64_t seed, std::size_t count) {
    return first_names(generate_species(seed), seed, count);
}

}  // namespace

TEST(Suggest, PrintsTheNamesOfEachSpeciesAndWritesNothing) {
    const program_dir dir;
    const auto five = dir.run("--seed 7 --suggest 5");
    EXPECT_EQ(five.status, 0);
    EXPECT_EQ(five.out, lines(names_of(7, 5)));
    EXPECT_EQ(five.err, "");

    const auto batch = dir.run("-s 7 -c 2 --suggest 3 -v");
    // With a batch, each species' names form a block, blocks are separated by one empty line, and
    // -v tells each seed on standard error.
    EXPECT_EQ(batch.out, lines(names_of(7, 3)) + "\n" + lines(names_of(8, 3)));
    EXPECT_EQ(batch.err, "seed 7\nseed 8\n");

    std::uint64_t hive = 1;
    while (generate_species(hive).society != society_type::hive) ++hive;
    const auto search = dir.run("-s 1 --where society=hive --suggest 2");
    EXPECT_EQ(search.out, lines(names_of(hive, 2)));
    // None of the three runs may write a file.
    EXPECT_EQ(entries(dir.path()), std::vector<std::string>{});
}

// Species 1 onwards, up to the first whose name an earlier one has.
TEST(AutoName, EachFileTakesItsSpeciesNameAndARepeatedNameIsNumbered) {
    // Counts how often each first name has appeared, so the second appearance can be numbered.
    std::map<std::string, std::uint64_t> times;
    std::vector<std::string> expected;
    bool repeated = false;
    for (std::uint64_t seed = 1; !repeated; ++seed) {
        const std::string name = names_of(seed, 1).front();
        const std::uint64_t time = ++times[name];
        // The loop stops at the first repeat, so the last expected file is the only numbered one,
        // and its number is 2, as checked below.
        repeated = time > 1;
        expected.push_back(report_file_name(repeated ? numbered_name(name, time) : name, ".txt"));
    }
    const program_dir dir;
    // Seeds 1 to expected.size() are exactly the seeds walked above, so the batch must write
    // exactly these files.
    const auto batch = dir.run("-s 1 --auto-name -c " + std::to_string(expected.size()));
    ASSERT_EQ(batch.status, 0) << batch.err;
    EXPECT_EQ(batch.out, "");
    // The files are compared as sorted lists, because their names need not come in seed order.
    std::vector<std::string> sorted = expected;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(entries(dir.path()), sorted);

    const std::string& last = expected.back();
    // Drops ".txt" (four characters) to get the numbered name.
    const std::string last_name = last.substr(0, last.size() - 4);
    EXPECT_TRUE(last_name.ends_with("-2")) << last_name;
    // The last seed equals expected.size(), since seeds start at 1, so one run under the numbered
    // name must give the same report.
    const auto alone = dir.run("-s " + std::to_string(expected.size()) + " --stdout -n " +
                               shell_quoted(last_name));
    EXPECT_EQ(read_file(dir.path() / last), alone.out);

    const auto one = dir.run("-s 7 --auto-name --stdout");
    // With --stdout, --auto-name still puts the suggested name in the report's name line.
    EXPECT_TRUE(one.out.starts_with(labelled("KESH-CREATURE NAME", names_of(7, 1).front())))
        << one.out.substr(0, 100);
}

// What --auto-name finds at its name's report is kept, whoever put it there: the name takes the
// next number free, and the closing line says which report it kept.
TEST(AutoName, NeverReplacesAnEntryItDidNotWrite) {
    // Two seeds whose species have the same first name, the later one from another run.
    std::map<std::string, std::uint64_t> first_seed_of;
    // The loop walks seeds from 1 until a first name comes up again; `earlier` holds the seed that
    // first had it and `later` the seed that repeats it.
    std::uint64_t earlier = 0;
    std::uint64_t later = 1;
    for (;; ++later) {
        const auto [known, fresh] = first_seed_of.emplace(names_of(later, 1).front(), later);
        if (!fresh) {
            earlier = known->second;
            break;
        }
    }
    const std::string name = names_of(later, 1).front();
    const std::string file = name + ".txt";
    // The closing line must name the entry it kept; this part is the same in every case.
    const std::string kept_note = "; " + file + " was there already and is kept)\n";
    // Builds the whole expected closing line for a species written under `written`.
    const auto wrote = [&](const std::string& written) {
        return "Wrote " + written + ".txt (seed " + std::to_string(later) + ": " +
               remake_command(written, later) + " makes it again" + kept_note;
    };
    struct case_type {
        const char* what;
        std::function<void(const fs::path&)> place;
        std::string written;  // the name the species is written under
    };
    const program_dir run_before;
    // A real report of the earlier seed, made by another run, to be copied into a case's folder.
    ASSERT_EQ(run_before.run("-s " + std::to_string(earlier) + " --auto-name").status, 0);
    // Each case places a different entry at the report's path; only the last also blocks the -2
    // name, so the species goes to -3.
    const std::vector<case_type> cases{
        {"the report of another run",
         [&](const fs::path& folder) { fs::copy(run_before.path() / file, folder / file); },
         name + "-2"},
        {"a directory", [&](const fs::path& folder) { fs::create_directory(folder / file); },
         name + "-2"},
        {"a link that leads nowhere",
         [&](const fs::path& folder) { fs::create_symlink("nowhere", folder / file); },
         name + "-2"},
        {"the name and its -2 both",
         [&](const fs::path& folder) {
             fs::create_directory(folder / file);
             fs::create_directory(folder / (name + "-2.txt"));
         },
         name + "-3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const program_dir dir;
        c.place(dir.path());
        const auto before = entries(dir.path());
        const std::string kept =
            fs::is_regular_file(dir.path() / file) ? read_file(dir.path() / file) : "";
        const auto result = dir.run("-s " + std::to_string(later) + " --auto-name");
        EXPECT_EQ(result.status, 0);
        EXPECT_EQ(result.err, wrote(c.written));
        EXPECT_EQ(
            read_file(dir.path() / (c.written + ".txt")),
            dir.run("-s " + std::to_string(later) + " --stdout -n " + shell_quoted(c.written)).out);
        if (!kept.empty()) {
            // The entry that was there is left as it was.
            EXPECT_EQ(read_file(dir.path() / file), kept);
        }
        auto after = before;
        after.push_back(c.written + ".txt");
        std::sort(after.begin(), after.end());
        // Exactly one entry is added, under the numbered name.
        EXPECT_EQ(entries(dir.path()), after);
    }

    // In a batch the line counts the names numbered past reports already there.
    const auto batch = run_before.run("-s " + std::to_string(later) + " -c 2 --auto-name");
    // Run in the folder that holds the earlier seed's report, the first of the two species finds
    // its name taken, so one name is numbered.
    EXPECT_TRUE(batch.err.ends_with(
        " makes the same species again; 1 name took a number past a report already there, "
        "which is kept)\n"))
        << batch.err;
    EXPECT_TRUE(fs::exists(run_before.path() / (name + "-2.txt")));
}

TEST(Suggest, OptionsThatCannotGoTogetherAreUsageErrors) {
    const program_dir dir;
    // Each pair is an argument list and the text that must follow "xenogen: " at the start of
    // standard error.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"--suggest 0", "--suggest takes a whole number from 1 to"},
        {"--suggest 3 -n Zorg", "--suggest prints names, not reports: it takes no --name"},
        {"--suggest 3 --auto-name", "--suggest prints names, not reports: it takes no --auto-name"},
        {"--suggest 3 --stdout", "--suggest prints names, not reports: it takes no --stdout"},
        {"--suggest 3 -f json", "--suggest prints names, not reports: it takes no --format"},
        {"--stats --suggest 3", "--stats and --suggest both replace the reports"},
        {"--auto-name -n Zorg", "--name and --auto-name both name the species; give one"},
        {"--stats --auto-name", "--stats prints a summary, not reports: it takes no --auto-name"},
    };
    for (const auto& [args, message] : cases) {
        const auto result = dir.run(args);
        // A refused combination exits with status 2 and prints nothing on standard output.
        EXPECT_EQ(result.status, 2) << args;
        EXPECT_TRUE(result.err.starts_with("xenogen: " + message)) << result.err;
        EXPECT_EQ(result.out, "");
    }
}
