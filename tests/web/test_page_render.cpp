/*
 * Tests render_species and render_species_list, which write a report into the session's result and
 * return whether they could. Single reports are checked against a saved fixture, against how each
 * format starts and escapes the name, and against the program's naming rules; a list of
 * seed-tab-name lines must equal the program's own batch on standard output. A failed call leaves
 * exactly its reason in the result.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/creature_name.hpp"
#include "program_runner.hpp"
#include "web/page_render.hpp"
#include "web/page_result.hpp"

TEST(PageRender, WritesTheProgramsTextReport) {
    page_session session;
    ASSERT_TRUE(render_species(session, "7", "Zorg", "text"));
    // XENOGEN_FIXTURES names the fixtures directory; the text report for seed 7 named Zorg must
    // match the saved file byte for byte.
    EXPECT_EQ(result_of(session), read_file(XENOGEN_FIXTURES "/seed_7_zorg.txt"));
}

TEST(PageRender, WritesEveryFormatWithTheNameAndTheWholeSeed) {
    struct case_type {
        std::string_view format;
        std::string_view starts;
        std::string_view holds;
    };
    // "Zorg <b>" shows each format's escaping: markdown puts backslashes before the angle brackets
    // and HTML writes entities; the top seed must appear whole, and in JSON as a quoted string.
    const case_type cases[]{
        {"markdown", "# Zorg \\<b\\>\n", "18446744073709551615"},
        {"json", "{\n", "\"seed\": \"18446744073709551615\""},
        {"html", "<!DOCTYPE html>\n", "<h1>Zorg &lt;b&gt;</h1>"},
    };
    page_session session;
    for (const auto& [format, starts, holds] : cases) {
        ASSERT_TRUE(render_species(session, "18446744073709551615", "Zorg <b>", format)) << format;
        EXPECT_TRUE(result_of(session).starts_with(starts)) << result_of(session);
        EXPECT_NE(result_of(session).find(holds), std::string::npos) << result_of(session);
    }
}

TEST(PageRender, AnEmptyNameIsTheDefaultName) {
    page_session session;
    ASSERT_TRUE(render_species(session, "7", "", "text"));
    EXPECT_TRUE(result_of(session).starts_with(
        "KESH-CREATURE NAME                          : Kesh_Species\n"));
}

TEST(PageRender, RefusesWhatItCannotRenderAndSaysWhy) {
    struct case_type {
        std::string_view seed;
        std::string_view format;
        std::string_view reason;
    };
    // A seed past 2^64 - 1, a negative one or an empty one gets the same message; an unknown or
    // empty format is answered with the list of all five formats.
    const case_type cases[]{
        {"18446744073709551616", "text",
         "the seed '18446744073709551616' is not a whole number from 0 to 18446744073709551615"},
        {"-3", "text", "the seed '-3' is not a whole number from 0 to 18446744073709551615"},
        {"", "text", "the seed '' is not a whole number from 0 to 18446744073709551615"},
        {"7", "pdf", "no format 'pdf'; the formats are text, markdown, json, html and svg"},
        {"7", "", "no format ''; the formats are text, markdown, json, html and svg"},
    };
    page_session session;
    for (const auto& [seed, format, reason] : cases) {
        EXPECT_FALSE(render_species(session, seed, "Zorg", format)) << seed << " " << format;
        EXPECT_EQ(result_of(session), reason);
    }
}

// The page names a species by the program's rule, as `xenogen --name` does: one rule, and one
// limit, for every format.
TEST(PageRender, NamesASpeciesByTheProgramsRule) {
    struct case_type {
        std::string_view typed;
        std::string_view format;
        std::string_view named;   // the name the report shows
        std::string_view reason;  // or why the name is refused
    };
    // A name of exactly max_name_bytes bytes is taken and one byte more is refused, whatever the
    // format.
    const std::string longest_name(max_name_bytes, 'x');
    const std::string too_long(max_name_bytes + 1, 'x');
    const case_type cases[]{
        {" Zorg ", "text", "Zorg", ""},
        {"   ", "text", "Kesh_Species", ""},
        {longest_name, "html", longest_name, ""},
        {too_long, "text", "", "a name may be at most 250 bytes long, so that NAME.json and"},
        {"a/b", "markdown", "",
         "a name may not contain '/', as the report is written in the current directory"},
        {".hidden", "text", "", "a name may not start with '.', which would hide its report"},
        {"tab\there", "json", "", "a name may not contain control characters"},
        {"\xEF\xBB\xBF\xC2\xA0Zorg", "svg", "Zorg", ""},
        {"Zorg\xEF\xBF\xBF", "svg", "", "a name may not contain noncharacters such as U+FFFF"},
    };
    page_session session;
    for (const auto& [typed, format, named, reason] : cases) {
        const bool rendered = render_species(session, "7", typed, format);
        // Success is expected exactly when the case gives no reason; a rendered report need only
        // contain the name somewhere, and a refusal need only start with the reason given, so the
        // message may go on past it.
        EXPECT_EQ(rendered, reason.empty()) << typed;
        if (rendered) {
            EXPECT_NE(result_of(session).find(named), std::string::npos) << typed;
        } else {
            EXPECT_TRUE(result_of(session).starts_with(reason)) << result_of(session);
        }
    }
}

// A list of species is one stream, as the program writes a batch on standard output: the batch
// of seeds 7 and 8 named Zorg is the list of those seeds named Zorg-1 and Zorg-2.
TEST(PageRender, WritesAListAsTheProgramWritesABatch) {
    const program_dir dir;
    page_session session;
    // html is left out; each of the other four formats is compared whole with what the program
    // writes on standard output for the same two seeds.
    for (const std::string format : {"text", "markdown", "json", "svg"}) {
        const program_result batch = dir.run("-s 7 -c 2 -n Zorg --stdout -f " + format);
        ASSERT_EQ(batch.status, 0) << batch.err;
        ASSERT_TRUE(render_species_list(session, "7\tZorg-1\n8\tZorg-2", format)) << format;
        EXPECT_EQ(result_of(session), batch.out) << format;
    }
    // An empty list succeeds and leaves an empty result, even in JSON.
    ASSERT_TRUE(render_species_list(session, "", "json"));
    EXPECT_EQ(result_of(session), "");
}

TEST(PageRender, RefusesAListWithASpeciesItCannotRender) {
    struct case_type {
        std::string_view species;
        std::string_view reason;
    };
    // One bad line refuses the whole list with that line's reason; a line without a tab is quoted
    // in full.
    const case_type cases[]{
        {"7\tZorg\n-1\tBlob", "the seed '-1' is not a whole number from 0 to 18446744073709551615"},
        {"7\tZorg\n8\tBl/ob",
         "a name may not contain '/', as the report is written in the current directory"},
        {"7 Zorg", "no tab between the seed and the name in '7 Zorg'"},
    };
    page_session session;
    for (const auto& [species, reason] : cases) {
        EXPECT_FALSE(render_species_list(session, species, "markdown")) << species;
        EXPECT_EQ(result_of(session), reason);
    }
    // The format is checked as well, with the same message a single report gives.
    EXPECT_FALSE(render_species_list(session, "7\tZorg", "pdf"));
    EXPECT_EQ(result_of(session),
              "no format 'pdf'; the formats are text, markdown, json, html and svg");
}
