/*
 * Runs the program with --where conditions, --max-tries, --jobs and --stats, and checks each
 * result against the library itself. Reports written for matches must equal report_text of
 * generate_species for the seeds that -v names, under the batch names. Output must be
 * byte-identical with one job or two. When tries run out, the message must count exactly the
 * reports printed. Each bad query must produce its exact usage error. The progress line must
 * appear only when standard error is a terminal, where `script` supplies one.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "program_runner.hpp"
#include "report/layout.hpp"
#include "report/report_lines.hpp"
#include "stages/driver.hpp"

// --where, --max-tries, --jobs and --stats, run as the real program.

namespace {

// The seeds that -v printed on standard error.
std::vector<std::string> seeds_told(const std::string& err) {
    // Keeps the text after "seed " on each line of standard error that starts with it, in the
    // order the program printed them.
    std::vector<std::string> seeds;
    for (const std::string& line : lines_of(err)) {
        if (line.starts_with("seed ")) seeds.push_back(line.substr(5));
    }
    return seeds;
}

}  // namespace

TEST(SearchCommand, MatchesAreTheSpeciesOfTheirSeedsNamedAsABatch) {
    const program_dir dir;
    // Quoting 'iq>=6' keeps the shell from reading >= as a redirection, and the two conditions
    // must both hold.
    const auto found = dir.run("--where society=hive --where 'iq>=6' -s 1 -c 3 -n Hive -v");
    ASSERT_EQ(found.status, 0) << found.err;
    const auto seeds = seeds_told(found.err);
    ASSERT_EQ(seeds.size(), 3u);
    for (std::size_t k = 0; k < seeds.size(); ++k) {
        // Each expected report is rebuilt from its seed alone, then renamed to the batch name
        // Hive-k, which the program gives the k-th match.
        creature_data_type expected = generate_species(std::stoull(seeds[k]));
        expected.name = "Hive-" + std::to_string(k + 1);
        EXPECT_EQ(read_file(dir.path() / ("Hive-" + std::to_string(k + 1) + ".txt")),
                  report_text(expected));
    }
    // Their seeds do not follow on, so the closing line gives each.
    EXPECT_EQ(lines_of(found.err).back(),
              "Wrote Hive-1.txt (seed " + seeds[0] + "), Hive-2.txt (seed " + seeds[1] +
                  "), Hive-3.txt (seed " + seeds[2] + "): xenogen --seed " + seeds[0] +
                  " --name Hive-1 makes the first again");
}

TEST(SearchCommand, OneJobOrTwoGiveTheSameOutput) {
    const program_dir dir;
    // Both a text format and a line-per-species format are checked, since each joins matches on
    // standard output differently.
    for (const std::string format : {"text", "json"}) {
        const std::string query =
            "--where 'environment~desert' --where 'weapons~claw' -s 99 -c 25 "
            "--stdout -v -f " +
            format;
        const auto one = dir.run(query + " --jobs 1");
        const auto two = dir.run(query + " --jobs 2");
        ASSERT_EQ(one.status, 0) << one.err;
        EXPECT_EQ(one.out, two.out);
        // Standard error must be identical too, so matches are found and reported in the same seed
        // order whatever the number of jobs.
        EXPECT_EQ(one.err, two.err);
        // Exactly the 25 requested matches are reported, each with its own seed line.
        EXPECT_EQ(seeds_told(one.err).size(), 25u);
    }
}

TEST(SearchCommand, ASearchThatRunsOutOfTriesSaysHowFarItGot) {
    const program_dir dir;
    // A hundred thousand hives cannot turn up in 5,000 tries, so the run stops early with status 1
    // after printing what it found.
    const auto result = dir.run("--where society=hive -s 1 -c 100000 --max-tries 5000 --stdout");
    EXPECT_EQ(result.status, 1);
    std::size_t written = 0;
    // Every report starts with a line beginning "KESH-", so counting such lines counts the reports
    // written; the bool adds 0 or 1.
    for (const std::string& line : lines_of(result.out)) written += line.starts_with("KESH-");
    const std::string prefix = "xenogen: found ";
    // Counts are printed with commas between thousands, as in "100,000".
    const std::string suffix = " of 100,000 in 5,000 tries\n";
    ASSERT_TRUE(result.err.starts_with(prefix) && result.err.ends_with(suffix)) << result.err;
    std::string found =
        result.err.substr(prefix.size(), result.err.size() - prefix.size() - suffix.size());
    // The commas are removed before parsing, so "1,234" becomes 1234.
    std::erase(found, ',');
    EXPECT_EQ(std::stoul(found), written);
}

TEST(SearchCommand, BadQueriesAndCombinationsAreUsageErrors) {
    const program_dir dir;
    struct bad_case {
        std::string args;
        std::string message;
    };
    // Each message only has to occur somewhere in standard error, so a case may give just the part
    // that matters.
    const std::vector<bad_case> cases{
        {"--where deit=carnivore", "xenogen: --where: no field 'deit'; did you mean 'diet'?"},
        {"--where diet=meat", "it can be: 'Carnivore', 'Omnivore', 'Herbivore', 'Ergivore'"},
        {"--where 'diet>3'", "'diet' has no order"},
        {"--where 'iq>>5'", "xenogen: --where: cannot read 'iq>>5': '>>' is not an operator"},
        // what no species can have is refused at once, saying what it can have
        {"--where 'iq>=12'",
         "xenogen: --where: no species has iq>=12: iq is 4 to 7 for every "
         "species (see"},
        {"--where size=giant",
         "xenogen: --where: no species has size equal to 'giant'; it can "
         "be: 'Tiny', 'Small', 'Short', 'Average', 'Tall', 'Big', 'Huge' (see"},
        {"--where weapons=fangs --where 'weapons!=fangs'",
         "xenogen: --where: no species has both weapons=fangs and weapons!=fangs: weapons holds "
         "any of: "},
        {"--where lifespan=extended",
         "xenogen: --where: 'extended' fits several values of lifespan: 'Extended Lifespan (One "
         "Level)', 'Extended Lifespan (Two Levels)'; say which (see"},
        // unquoted, the shell takes >=big for a redirection and leaves the key alone
        {"--where size>=big",
         "xenogen: --where: 'size' has no operator (a condition is KEY OP VALUE); quote the "
         "condition for the shell, e.g. "
         "--where 'size>=big' (see"},
        {"--where 'iq>6' --where society=hive --where 'iq<5'",
         "xenogen: --where: no species has both iq>6 and iq<5: iq is 4 to 7 for every species"},

        {"--where $'name=\\x1b]0;x'", "\\x1b"},
        {"--max-tries 10", "--max-tries limits a --where search"},
        {"--jobs 0", "--jobs takes a whole number from 1 to 256, not '0'"},
        {"--stats -n Zorg", "--stats prints a summary, not reports"},
        {"--stats -f html", "--stats prints its summary as text or json"},
    };
    for (const auto& each : cases) {
        const auto result = dir.run(each.args);
        EXPECT_EQ(result.status, 2) << each.args;
        EXPECT_NE(result.err.find(each.message), std::string::npos) << result.err;
        // Every usage error ends by pointing to --help, which is also why several expected
        // messages stop at "(see".
        EXPECT_TRUE(result.err.ends_with("(see xenogen --help)\n")) << result.err;
        // A refused query must print no report at all.
        EXPECT_EQ(result.out, "");
    }
}

TEST(SearchCommand, StatsSummariseTheSpeciesOrTheMatches) {
    const program_dir dir;
    const auto all = dir.run("--stats -s 1 -c 2000");
    ASSERT_EQ(all.status, 0) << all.err;
    // Without --where the summary heading gives the count, with commas, and the first seed.
    EXPECT_TRUE(all.out.starts_with("2,000 species, seeds 1 onwards\n")) << all.out.substr(0, 80);
    const auto hives = dir.run("--stats -s 1 -c 20 --where society=hive");
    ASSERT_EQ(hives.status, 0) << hives.err;
    EXPECT_TRUE(hives.out.starts_with("20 species meeting the conditions, among ")) << hives.out;
    // Every match has a hive society, so the Hive row counts all 20, which is 100.0%.
    EXPECT_NE(hives.out.find("\n  Hive                     "), std::string::npos);
    EXPECT_NE(hives.out.find("  20  100.0%"), std::string::npos);
    const auto unlimited =
        dir.run("--stats -s 1 -c 20 --where society=hive --max-tries 18446744073709551615");
    EXPECT_EQ(unlimited.status, 0) << unlimited.err;
    EXPECT_EQ(unlimited.out, hives.out);
}

// A run long enough that on a terminal it shows a progress line (the test below) shows none
// elsewhere.
constexpr std::string_view long_run = "-s 1 -c 1500000 --stdout";

TEST(SearchCommand, NoProgressLineWhenStandardErrorIsNotATerminal) {
    const program_dir dir;
    // The reports go to /dev/null; standard error is captured and is no terminal, so it must stay
    // empty even on a run this long.
    const auto result = dir.run(std::string(long_run), "", "> /dev/null");
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.err, "");
}

// On a terminal (here `script` gives the program one), the line shows the count and the rate,
// is redrawn in place, and is erased when the run ends.
namespace {

// What a run writes to its terminal (`script` gives it one), its standard output aside.
std::string seen_on_a_terminal(const program_dir& dir, const std::string& args) {
    // script -qec runs the command on a pseudo-terminal; the program's standard output goes to
    // /dev/null inside it, so the "terminal" file gets what the program writes to standard error.
    const std::string command = "cd '" + dir.path().string() + "' && script -qec \"'" +
                                XENOGEN_BINARY + "' " + args +
                                " > /dev/null\" /dev/null > terminal";
    // With -e, script returns the program's own status, so a failing run fails here too.
    EXPECT_EQ(std::system(command.c_str()), 0);
    return read_file(dir.path() / "terminal");
}

}  // namespace

TEST(SearchCommand, ProgressLineOnATerminalIsKeptUpToDateAndErased) {
    const program_dir dir;
    const std::string seen = seen_on_a_terminal(dir, std::string(long_run));
    // A carriage return followed by erase-to-end-of-line starts each redraw, so the progress line
    // overwrites itself in place.
    const std::string erase = "\r\033[K";
    EXPECT_TRUE(seen.starts_with(erase + "xenogen: ")) << seen.substr(0, 80);
    EXPECT_NE(seen.find(" of 1,500,000 species, "), std::string::npos);
    // Each progress line ends with the rate and is followed at once by the next erase.
    EXPECT_NE(seen.find(" species/s" + erase), std::string::npos);
    // The run ends on an erase, so no progress line is left on the terminal.
    EXPECT_TRUE(seen.ends_with(erase)) << seen.substr(seen.size() > 40 ? seen.size() - 40 : 0);
    // With --quiet, nothing at all is written to the terminal, not even on a long run.
    EXPECT_EQ(seen_on_a_terminal(dir, "-s 1 -c 1500000 --stdout --quiet"), "");
}
