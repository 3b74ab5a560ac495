/*
 * Compares the library interface in xenogen.hpp with the command-line program it mirrors. Each
 * test runs the program in a fresh program_dir, then calls the matching library function on the
 * same seeds and conditions. It expects the same seeds, the same output bytes, or a refusal whose
 * text appears in the program's error. refusal_of turns a library call that refuses into its
 * message, which also pins the exact wording of refusals only the library meets, such as a zero
 * count or a format the statistics are not written in.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "api/refusal.hpp"
#include "app/option_table.hpp"
#include "program_runner.hpp"
#include "report/report_lines.hpp"
#include "search/seed_match.hpp"
#include "web/page_names.hpp"
#include "xenogen/xenogen.hpp"

// The search, the statistics and the suggested names of the interface against the program's.

TEST(Interface, DefaultsAreThePrograms) {
    // Without these, a library call with default options would not act as the program does without
    // the matching flags.
    EXPECT_EQ(xenogen::default_max_tries, default_max_tries);
    EXPECT_EQ(xenogen::default_stats_count, stats_default_count);
    EXPECT_EQ(xenogen::most_suggested_names, most_suggestions);
    EXPECT_EQ(xenogen::default_name(), "Kesh_Species");
}

TEST(Interface, SearchFindsTheProgramsMatches) {
    const program_dir dir;
    // The start seed lies 615 below the largest 64-bit value, so the search runs at the very top
    // of the seed range; seeds_told takes its list from the verbose run's standard error.
    const auto program = dir.run(
        "--where society=hive --where 'size>=big' --where 'weapons~claw' -s 18446744073709551000 "
        "-c 4 --stdout -v -j 1");
    ASSERT_EQ(program.status, 0) << program.err;
    // One condition string stands for the three --where flags: conditions are joined by '&', with
    // or without spaces around it.
    const std::vector<std::uint64_t> found = xenogen::search(
        " society=hive & size>=big&weapons~claw ", {.from = 18446744073709551000u, .count = 4});
    EXPECT_EQ(found, seeds_told(program.err));
    // Without a condition every seed is a match.
    EXPECT_EQ(xenogen::search("", {.from = 5, .count = 3}), (std::vector<std::uint64_t>{5, 6, 7}));
}

TEST(Interface, ASearchIsRefusedWithTheProgramsReason) {
    struct case_type {
        std::string conditions;
        std::string program_arguments;
    };
    const std::vector<case_type> cases{
        {"deit=carnivore", "--where deit=carnivore"},
        {"iq>=12", "--where 'iq>=12'"},
        {"size=giant", "--where size=giant"},
        {"iq>6 & iq<5", "--where 'iq>6' --where 'iq<5'"},
        {"iq>>5", "--where 'iq>>5'"},
        {"society=hive & iq>=7", "--where society=hive --where 'iq>=7' -c 3 --max-tries 15"},
    };
    const program_dir dir;
    for (const auto& [conditions, arguments] : cases) {
        const auto program = dir.run("-s 1 --stdout " + arguments);
        ASSERT_NE(program.status, 0) << arguments;
        const std::string refusal = refusal_of(
            [&] { (void)xenogen::search(conditions, {.from = 1, .count = 3, .max_tries = 15}); });
        // The program's error carries more text around the refusal, so containment is checked, not
        // equality.
        EXPECT_NE(program.err.find(refusal), std::string::npos) << refusal << "\n" << program.err;
    }
    EXPECT_EQ(refusal_of([] { (void)xenogen::search("", {.from = 1, .count = 0}); }),
              "the count of species must be at least 1");
    EXPECT_EQ(refusal_of([] { (void)xenogen::search("iq>=6", {.max_tries = 0}); }),
              "the seeds a search tries must be at least 1");
}

TEST(Interface, StatsAreTheProgramsSummary) {
    struct case_type {
        std::string conditions;
        std::string program_arguments;
        xenogen::format format;
    };
    const std::vector<case_type> cases{
        {"", "", xenogen::format::text},
        {"", "-f json", xenogen::format::json},
        {"society=hive", "--where society=hive", xenogen::format::text},
        {"society=hive & iq>=6", "--where society=hive --where 'iq>=6' -f json",
         xenogen::format::json},
    };
    const program_dir dir;
    for (const auto& [conditions, arguments, format] : cases) {
        const auto program = dir.run("--stats -s 99 -c 500 " + arguments);
        ASSERT_EQ(program.status, 0) << program.err;
        EXPECT_EQ(xenogen::stats(conditions, {.from = 99, .count = 500, .format = format}),
                  program.out)
            << arguments;
    }
    EXPECT_EQ(refusal_of([] { (void)xenogen::stats("", {.format = xenogen::format::html}); }),
              "the statistics are written as text or json, not html");
}

TEST(Interface, SuggestedNamesAreThePrograms) {
    const program_dir dir;
    const auto program = dir.run("--seed 7 --suggest 20");
    ASSERT_EQ(program.status, 0) << program.err;
    EXPECT_EQ(xenogen::suggested_names(7, 20), lines_of(program.out));
    EXPECT_TRUE(xenogen::suggested_names(7, 0).empty());
    EXPECT_EQ(refusal_of([] { (void)xenogen::suggested_names(7, 100'001); }),
              "at most 100,000 names a call");
}
