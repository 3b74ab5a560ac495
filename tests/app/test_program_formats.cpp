/*
 * Runs the real program in a scratch folder through program_dir for each --format value and
 * compares the file it writes with what --stdout prints for the same seed and name. Most checks
 * compare the program with itself; only text output is also pinned to a fixture. The tests also
 * cover numbered files from --count, a name read from standard input, how each format joins
 * several species on standard output, and how a bad --format is refused with status 2 while
 * nothing is written.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "program_runner.hpp"
#include "report/report_lines.hpp"
#include "text_search.hpp"

// --format: each format's file, its standard output stream, and its usage errors.

namespace fs = std::filesystem;

namespace {

// Pairs a --format value with the extension its report file takes, so the expected file name is
// the species name plus this extension.
struct format_case {
    std::string format;
    std::string extension;
};

// The five accepted formats; UnknownFormatIsAUsageError expects the same five listed in its
// message.
const std::vector<format_case> formats{
    {"text", ".txt"}, {"markdown", ".md"}, {"json", ".json"}, {"html", ".html"}, {"svg", ".svg"}};

}  // namespace

// The file holds what --stdout prints for the same species; a JSON file is indented for people
// to read, the same object as the line on standard output.
TEST(ProgramFormats, EachFormatWritesItsOwnFile) {
    for (const auto& [format, extension] : formats) {
        SCOPED_TRACE(format);
        // A fresh folder for each format, so entries() can only see the one file this run wrote.
        program_dir dir;
        const auto result = dir.run("--seed 7 --name Zorg --format " + format);
        ASSERT_EQ(result.status, 0) << result.err;
        EXPECT_EQ(entries(dir.path()), std::vector<std::string>{"Zorg" + extension});
        const std::string file = read_file(dir.path() / ("Zorg" + extension));
        // The short options -s, -n and -f are used here on purpose, so the same report must come
        // out of both spellings.
        const std::string printed = dir.run("-s 7 -n Zorg --stdout -f " + format).out;
        if (format == "json") {
            // Parsing both sides compares the JSON objects themselves, ignoring the whitespace in
            // which the two texts differ.
            EXPECT_EQ(nlohmann::json::parse(file), nlohmann::json::parse(printed));
            EXPECT_EQ(lines_of(printed).size(), 1u);
            // Standard output is a single line, while the file is spread over more than 50 lines
            // for reading.
            EXPECT_GT(lines_of(file).size(), 50u);
        } else {
            EXPECT_EQ(file, printed);
        }
    }
    program_dir dir;
    // The --format=text spelling is accepted as well, and the text report for seed 7 is fixed by a
    // fixture, so any change to text output fails here.
    EXPECT_EQ(dir.run("--seed 7 --name Zorg --format=text --stdout").out,
              read_file(XENOGEN_FIXTURES "/seed_7_zorg.txt"));
}

TEST(ProgramFormats, CountWritesANumberedFileOfEachSpecies) {
    program_dir dir;
    // Two species from seed 3 take seeds 3 and 4, and their files are numbered -1 and -2 after the
    // given name.
    ASSERT_EQ(dir.run("--seed 3 --count 2 --name Zorg -f html").status, 0);
    EXPECT_EQ(entries(dir.path()), (std::vector<std::string>{"Zorg-1.html", "Zorg-2.html"}));
    // The k-th file is seed 3 + k - 1 under the name Zorg-k, so Zorg-2.html must equal a single
    // run of seed 4 named Zorg-2.
    EXPECT_EQ(read_file(dir.path() / "Zorg-2.html"),
              dir.run("-s 4 -n Zorg-2 -f html --stdout").out);
}

TEST(ProgramFormats, InteractiveNamingWritesTheChosenFormat) {
    program_dir dir;
    // With no --name the program reads the name from standard input, here "Zorg", and still writes
    // the format given by -f.
    const auto result = dir.run("--seed 9 -f markdown", "Zorg\n");
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(entries(dir.path()), std::vector<std::string>{"Zorg.md"});
    EXPECT_EQ(read_file(dir.path() / "Zorg.md"), dir.run("-s 9 -n Zorg -f markdown --stdout").out);
}

// JSON Lines: one object a line; Markdown notes and SVG portraits: one after another, separated
// by one empty line; HTML: one document with a card for each species.
TEST(ProgramFormats, SeveralSpeciesOnStandardOutput) {
    program_dir dir;
    // The seed is two below 2^64, so the three species take the seeds 18446744073709551614,
    // 18446744073709551615 and then 0, as listed below.
    const auto json = dir.run("--seed 18446744073709551614 --count 3 -f json --stdout");
    ASSERT_EQ(json.status, 0);
    const auto lines = lines_of(json.out);
    ASSERT_EQ(lines.size(), 3u);
    const std::vector<std::string> seeds{"18446744073709551614", "18446744073709551615", "0"};
    for (std::size_t k = 0; k < 3; ++k) {
        const auto species = nlohmann::json::parse(lines[k]);
        // With no name given, the species are numbered after the default name Kesh_Species.
        EXPECT_EQ(species["name"], "Kesh_Species-" + std::to_string(k + 1));
        // Seeds are compared as JSON strings, so the full 64-bit value is checked exactly.
        EXPECT_EQ(species["seed"], seeds[k]);
    }

    for (const std::string format : {"markdown", "svg"}) {
        std::string documents;
        for (int k = 1; k <= 3; ++k) {
            // Joining the single runs with "\n" between documents must reproduce the batch output
            // byte for byte.
            if (k > 1) documents += "\n";
            // Run k uses seed 4 + k and the name Zorg-k, matching the batch of three from seed 5
            // named Zorg.
            documents += dir.run("-s " + std::to_string(4 + k) + " -n Zorg-" + std::to_string(k) +
                                 " -f " + format + " --stdout")
                             .out;
        }
        EXPECT_EQ(dir.run("-s 5 -c 3 -n Zorg -f " + format + " --stdout").out, documents) << format;
    }

    const std::string cards = dir.run("-s 5 -c 3 -n Zorg -f html --stdout").out;
    // HTML puts every species in one document: a single doctype and closing tag, with one card for
    // each species.
    EXPECT_EQ(count_of(cards, "<!DOCTYPE html>"), 1u);
    EXPECT_EQ(count_of(cards, "<article class=\"card\">"), 3u);
    EXPECT_EQ(count_of(cards, "</html>"), 1u);
    // The title names the first and the last species of the batch.
    EXPECT_NE(cards.find("<title>Zorg-1 to Zorg-3</title>"), std::string::npos);
    EXPECT_NE(cards.find("<h1>Zorg-3</h1>"), std::string::npos);
}

TEST(ProgramFormats, UnknownFormatIsAUsageError) {
    program_dir dir;
    // The cases are a missing value, an unknown name, an empty value and two near misses; none of
    // them may be taken as a format.
    for (const std::string args :
         {"--format", "--format yaml", "-f ''", "-f md.", "--format=texts"}) {
        SCOPED_TRACE(args);
        const auto result = dir.run("--seed 1 --name Zorg " + args);
        EXPECT_EQ(result.status, 2);
        EXPECT_EQ(result.err.rfind("xenogen: ", 0), 0u) << result.err;
        EXPECT_EQ(result.out, "");
    }
    // No case may leave a file behind in the folder, even though every run was given --name.
    EXPECT_EQ(entries(dir.path()), std::vector<std::string>{});
    // The error message lists every accepted format.
    EXPECT_NE(dir.run("-f yaml").err.find("text, markdown, json, html or svg"), std::string::npos);
    EXPECT_NE(dir.run("--help").out.find("-f, --format FMT"), std::string::npos);
}
