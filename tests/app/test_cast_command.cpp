/*
 * Runs the program with --cast in a fresh program_dir and checks what it leaves there: one file
 * per cast in html, json, svg or text, or a folder of Markdown notes, along with what it writes to
 * standard output and standard error. A successful run ends with a line giving a command that
 * makes the cast again. The tests cut that command out with remake_command_in and run it elsewhere
 * to compare bytes. Usage mistakes end with status 2 and failures during the run with status 1,
 * and in both cases the folder must be left as it was.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "program_runner.hpp"
#include "report/model.hpp"
#include "report/report_lines.hpp"
#include "report/summary.hpp"
#include "stages/driver.hpp"
#include "text_search.hpp"

// --cast and --role as a game master runs them: the files and the folder, standard output, the
// line that tells how to make the cast again, and the mistakes.

namespace fs = std::filesystem;

namespace {

// The command in a "Wrote ..." line, from "xenogen" to " makes it again".
std::string remake_command_in(const std::string& line) {
    // The search starts at 'xenogen --cast', so the file name and seed that come before it are
    // left out.
    const std::size_t start = line.find("xenogen --cast");
    const std::size_t end = line.find(" makes it again");
    if (start == std::string::npos || end == std::string::npos) return {};
    // The start moves past 'xenogen ' and the length drops those same 8 bytes; from the first
    // test's line this yields "--cast 4 --seed 7 --role 'society=hive & size>=big' --name 'Thuzade
    // Expanse'", the arguments program_dir::run takes.
    return line.substr(start + std::string("xenogen ").size(), end - start - 8);
}

// Every file under `folder`, by its path inside it, with what it holds.
std::vector<std::pair<std::string, std::string>> files_under(const fs::path& folder) {
    std::vector<std::pair<std::string, std::string>> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) {
            files.emplace_back(fs::relative(entry.path(), folder).string(),
                               read_file(entry.path()));
        }
    }
    // recursive_directory_iterator gives no set order, so the pairs are sorted, by path first, to
    // make listings comparable and their indices stable.
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace

TEST(CastCommand, WritesTheSectorAsHtmlAndSaysHowToMakeItAgain) {
    program_dir dir;
    // No --name is given, so the name in the file and in the remake command is the one the program
    // chose.
    const auto result = dir.run("--cast 4 --seed 7 --role 'society=hive & size>=big'");
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(entries(dir.path()), std::vector<std::string>{"Thuzade Expanse.html"});
    EXPECT_EQ(result.err,
              "Wrote Thuzade Expanse.html (4 species from seed 7: xenogen --cast 4 --seed 7 "
              "--role 'society=hive & size>=big' --name 'Thuzade Expanse' makes it again)\n");
    const std::string html = read_file(dir.path() / "Thuzade Expanse.html");
    EXPECT_EQ(count_of(html, "<article class=\"card\""), 4u);
    // the command makes the same bytes again, elsewhere
    program_dir again;
    // The remake runs in a second, empty program_dir, so the comparison shows that the command
    // alone reproduces the file.
    ASSERT_EQ(again.run(remake_command_in(result.err)).status, 0);
    EXPECT_EQ(read_file(again.path() / "Thuzade Expanse.html"), html);
}

TEST(CastCommand, EachFormatWritesItsFileOrStandardOutput) {
    struct format_case {
        std::string format;
        std::string file;
    };
    for (const auto& [format, file] : std::vector<format_case>{{"html", "Reach.html"},
                                                               {"json", "Reach.json"},
                                                               {"svg", "Reach.svg"},
                                                               {"text", "Reach.txt"}}) {
        SCOPED_TRACE(format);
        program_dir dir;
        // -q keeps the run from telling anything on standard error.
        const auto written = dir.run("--cast 3 -s 2 -n Reach -q -f " + format);
        ASSERT_EQ(written.status, 0) << written.err;
        EXPECT_EQ(written.err, "");
        EXPECT_EQ(entries(dir.path()), std::vector<std::string>{file});
        const auto run = dir.run("--cast 3 -s 2 -n Reach --stdout -f " + format);
        const std::string& printed = run.out;
        // the line on standard error gives the seed and a command that prints the same again
        EXPECT_TRUE(
            run.err.starts_with("Printed Reach (3 species from seed 2: xenogen --cast 3 "
                                "--seed 2 --name Reach"))
            << run.err;
        EXPECT_TRUE(run.err.ends_with(" --stdout makes it again)\n")) << run.err;
        // The command cut from the Printed line keeps --stdout, so running it prints again instead
        // of writing the file.
        EXPECT_EQ(dir.run(remake_command_in(run.err)).out, printed);
        if (format == "json") {
            // Printed JSON is one line while the file may be laid out otherwise, so the two are
            // compared as parsed values.
            EXPECT_EQ(count_of(printed, "\n"), 1u);
            EXPECT_EQ(nlohmann::json::parse(printed),
                      nlohmann::json::parse(read_file(dir.path() / file)));
        } else {
            EXPECT_EQ(printed, read_file(dir.path() / file));
        }
    }
}

TEST(CastCommand, AnExistingSectorFileIsReplaced) {
    program_dir dir;
    {
        std::ofstream old(dir.path() / "Reach.json");
        old << "old";
    }
    // The old file must not make the run fail; it is overwritten with a whole cast report.
    ASSERT_EQ(dir.run("--cast 2 -s 1 -n Reach -f json").status, 0);
    EXPECT_TRUE(contains(read_file(dir.path() / "Reach.json"), "\"relations\""));
}

TEST(CastCommand, RolesAreMetInSlotOrder) {
    program_dir dir;
    const auto result =
        dir.run("--cast 3 -s 1 --role 'size>=big' --role 'society=hive' -f json --stdout");
    ASSERT_EQ(result.status, 0) << result.err;
    const nlohmann::json cast = nlohmann::json::parse(result.out);
    EXPECT_EQ(cast["roles"], nlohmann::json::array({"size>=big", "society=hive"}));
    const auto& species = cast["species"];
    ASSERT_EQ(species.size(), 3u);
    // The first role went to slot 0 and the second to slot 1, in the order the --role flags were
    // given.
    EXPECT_TRUE(species[0]["size"] == "Big" || species[0]["size"] == "Huge");
    EXPECT_EQ(species[1]["society"], "Hive");
    // the free slot takes the first seed from 1 on that no role took
    for (const int k : {0, 1}) EXPECT_NE(species[k]["seed"], species[2]["seed"]);
}

TEST(CastCommand, MistakesAreUsageErrorsAndWriteNothing) {
    // Each pair holds the arguments and a part of the message the error must contain; the last
    // three refuse names that the cast's file or folder would carry.
    const std::vector<std::pair<std::string, std::string>> refused{
        {"--cast 1", "--cast takes a whole number from 2 to 64, not '1'"},
        {"--cast 65", "--cast takes a whole number from 2 to 64, not '65'"},
        {"--role society=hive", "--role fills a slot of a cast; there is no --cast"},
        {"--cast 2 --role iq=5 --role iq=6 --role iq=7", "--cast 2 has 2 slots for 3 roles"},
        {"--cast 2 --role 'iq>9'", "--role: no species has iq>9"},
        {"--cast 2 --role 'size=tiny & size=huge'", "--role: no species has both size=tiny"},
        {"--cast 2 --count 3", "it takes no --count"},
        {"--cast 2 --where society=hive", "it takes no --where"},
        {"--cast 2 --auto-name", "it takes no --auto-name"},
        {"--cast 2 --stats", "it takes no --stats"},
        {"--cast 2 -j 2", "it takes no --jobs"},
        {"--cast 2 --max-tries 5",
         "--max-tries limits a --where search or the search for a "
         "--role; there is neither"},
        {"--cast 2 -f markdown --stdout", "a cast in Markdown is a folder of notes"},
        {"--cast 2 -f markdown -n 'A|B'", "refused name 'A|B': a notes folder's name"},
        {"--cast 2 -n .hidden", "refused name '.hidden'"},
    };
    for (const auto& [arguments, message] : refused) {
        SCOPED_TRACE(arguments);
        program_dir dir;
        const auto result = dir.run(arguments);
        // Status 2 marks a usage error, against 1 for a run that fails after its arguments were
        // accepted.
        EXPECT_EQ(result.status, 2);
        EXPECT_TRUE(contains(result.err, message)) << result.err;
        EXPECT_TRUE(entries(dir.path()).empty());
    }
}

TEST(CastCommand, ARoleNotMetWithinTheTriesEndsTheRunAndSaysWhich) {
    program_dir dir;
    const auto result =
        dir.run("--cast 2 -s 0 --role 'iq>=4' --role 'society=hive & iq>=7' --max-tries 3");
    EXPECT_EQ(result.status, 1);
    // The error names the role that was not met, the number of tries and the start seed, and the
    // run writes no file.
    EXPECT_EQ(result.err,
              "xenogen: no species for --role 'society=hive & iq>=7' in 3 tries from seed 0\n");
    EXPECT_TRUE(entries(dir.path()).empty());
}

TEST(CastCommand, VerboseTellsEachSpeciesSeedNameAndSummary) {
    program_dir dir;
    const auto result = dir.run("--cast 2 -s 9 --role society=hive -v --stdout -f json");
    ASSERT_EQ(result.status, 0);
    const nlohmann::json cast = nlohmann::json::parse(result.out);
    const std::vector<std::string> told = lines_of(result.err);
    ASSERT_EQ(told.size(), 3u) << result.err;  // each species, then the Printed line
    for (std::size_t k = 0; k < 2; ++k) {
        const nlohmann::json& species = cast["species"][k];
        const std::string seed = species["seed"].get<std::string>();
        // Each told line must be 'seed S, NAME: ' followed by the summary sentence of the species
        // generated from that seed, S being read back from the JSON as a string and parsed as a
        // 64-bit number.
        EXPECT_EQ(told[k], "seed " + seed + ", " + species["name"].get<std::string>() + ": " +
                               summary_sentence(generate_species(std::stoull(seed))));
    }
    EXPECT_TRUE(told[2].starts_with("Printed ")) << told[2];
}

TEST(CastCommand, ANotesFolderIsWrittenWholeAndNeverWrittenInto) {
    program_dir dir;
    const auto first = dir.run("--cast 3 -s 5 -n Reach -f markdown");
    ASSERT_EQ(first.status, 0) << first.err;
    EXPECT_TRUE(contains(first.err, "Wrote Reach/ (3 species from seed 5:")) << first.err;
    // A notes cast leaves a single entry, the folder, and its Wrote line ends the name with '/'.
    EXPECT_EQ(entries(dir.path()), std::vector<std::string>{"Reach"});
    const auto notes = files_under(dir.path() / "Reach");
    ASSERT_EQ(notes.size(), 5u);  // the index, the map and a note for each species
    const auto holds = [&](const std::string& name) {
        return std::any_of(notes.begin(), notes.end(),
                           [&](const auto& note) { return note.first == name; });
    };
    EXPECT_TRUE(holds("Reach.md") && holds("Reach.svg"));
    struct stat folder {};
    ASSERT_EQ(stat((dir.path() / "Reach").c_str(), &folder), 0);
    // 0777 & ~0022 is 0755, that is 0777 less the group and other write bits.
    EXPECT_EQ(folder.st_mode & 0777, 0777 & ~0022u);  // as mkdir makes it, not 0700

    // Again, without a terminal to ask for another name: nothing changes, not even the notes
    // a game master has edited since.
    {
        // notes is sorted, so notes[2] is the same note on every run; appending to it stands for a
        // game master's edit.
        std::ofstream edited(dir.path() / "Reach" / notes[2].first, std::ios::app);
        edited << "The party met them on Tuesday.\n";
    }
    const auto edited_notes = files_under(dir.path() / "Reach");
    // Another seed under the same name: the run must end with status 1 and leave the folder, edit
    // included, untouched.
    const auto again = dir.run("--cast 3 -s 6 -n Reach -f markdown");
    EXPECT_EQ(again.status, 1);
    EXPECT_EQ(again.err,
              "xenogen: 'Reach' exists, and a notes folder is never written into: "
              "give another --name\n");
    EXPECT_EQ(entries(dir.path()), std::vector<std::string>{"Reach"});
    EXPECT_EQ(files_under(dir.path() / "Reach"), edited_notes);
}

TEST(CastCommand, AFileWithTheFolderNameIsLeftAlone) {
    program_dir dir;
    {
        std::ofstream file(dir.path() / "Reach");
        file << "mine";
    }
    // A regular file named Reach stands where the folder would go; the run fails with status 1 and
    // the file keeps its content.
    EXPECT_EQ(dir.run("--cast 2 -n Reach -f markdown").status, 1);
    EXPECT_EQ(read_file(dir.path() / "Reach"), "mine");
    EXPECT_EQ(entries(dir.path()), std::vector<std::string>{"Reach"});
}

// A file size limit stops a note in the middle of its write: the run leaves no folder, whole
// or half, and no temporary one, whether it ends on the write's failure or of the limit's signal.
TEST(CastCommand, ANotesFolderCutShortLeavesNothingBehind) {
    program_dir dir;
    // run_after puts shell commands before the program: ulimit -f 1 caps a written file at one
    // block, and trap '' XFSZ ignores the signal, so the write fails with EFBIG, whose text is
    // 'File too large'.
    const auto limited =
        dir.run_after("ulimit -f 1; trap '' XFSZ;", "--cast 2 -n Reach -f markdown");
    EXPECT_EQ(limited.status, 1);
    EXPECT_EQ(limited.err, "xenogen: cannot write 'Reach/': File too large\n");
    EXPECT_TRUE(entries(dir.path()).empty());

    // Without the trap, SIGXFSZ ends the process itself; its status is only known to be nonzero,
    // yet the folder must still be gone.
    const auto killed = dir.run_after("ulimit -f 1;", "--cast 2 -n Reach -f markdown");
    EXPECT_NE(killed.status, 0);
    EXPECT_TRUE(entries(dir.path()).empty());
}
