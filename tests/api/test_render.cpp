/*
 * Checks the library's single-species interface against the command-line program. Each seed, name
 * and format is rendered by both, and the two outputs must match byte for byte. Each refusal the
 * program prints must contain the library's message. Further tests pin how seeds and format names
 * are read, that the portrait is the SVG report, and the summary sentence for seed 7.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "program_runner.hpp"
#include "xenogen/xenogen.hpp"

// The interface for other programs writes what the program writes to standard output.

namespace {

// The shell's words for a name, quoted.
std::string shell_word(const std::string& text) {
    // Wraps the text in single quotes and writes each quote inside it as '\'', which closes the
    // quoted word, adds an escaped quote and reopens it.
    std::string quoted = "'";
    for (const char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

}  // namespace

TEST(Interface, RenderIsTheProgramsStandardOutputInEveryFormat) {
    struct case_type {
        std::uint64_t seed;
        std::string name;  // empty: no --name
    };
    const std::vector<case_type> cases{
        {0, ""}, {7, "Zorg"}, {18446744073709551615u, "  Zoë <b> & 'Ǩ’ṭa'  "}, {12345, "X-1"}};
    const program_dir dir;
    for (const auto& [seed, name] : cases) {
        for (const xenogen::format format : xenogen::formats) {
            const std::string format_name(xenogen::format_name(format));
            const std::string named = name.empty() ? "" : " --name " + shell_word(name);
            const auto program =
                dir.run("--seed " + std::to_string(seed) + named + " --stdout -f " + format_name);
            ASSERT_EQ(program.status, 0) << program.err;
            EXPECT_EQ(xenogen::render(seed, name, format), program.out)
                << "seed " << seed << ", " << format_name;
        }
    }
}

TEST(Interface, PortraitIsTheSvgReport) {
    EXPECT_EQ(xenogen::portrait(7, "Zorg"), xenogen::render(7, "Zorg", xenogen::format::svg));
}

TEST(Interface, NamesSeedsAndFormatsAreRefusedWithTheProgramsReasons) {
    struct case_type {
        std::string name;
        std::string program_arguments;
    };
    // Each name is one the program refuses with exit status 2: a slash, a leading dot, a control
    // character, and 300 characters.
    const std::vector<case_type> cases{
        {"a/b", "--name a/b"},
        {".hidden", "--name .hidden"},
        {"bell\a", "--name \"$(printf 'bell\\a')\""},
        {std::string(300, 'x'), "--name " + std::string(300, 'x')},
    };
    const program_dir dir;
    for (const auto& [name, arguments] : cases) {
        const auto program = dir.run("--stdout " + arguments);
        ASSERT_EQ(program.status, 2);
        try {
            (void)xenogen::render(7, name);
            ADD_FAILURE() << "no refusal of " << arguments;
        } catch (const xenogen::error& refusal) {
            EXPECT_NE(program.err.find(refusal.what()), std::string::npos) << refusal.what() << "\n"
                                                                           << program.err;
        }
    }
    // A format value cast from 9, which names no format, must also throw.
    EXPECT_THROW((void)xenogen::render(7, "Zorg", static_cast<xenogen::format>(9)), xenogen::error);
}

TEST(Interface, SeedsAreReadInDecimalDigitsAlone) {
    EXPECT_EQ(xenogen::seed_from_text("0"), 0u);
    EXPECT_EQ(xenogen::seed_from_text("18446744073709551615"), 18446744073709551615u);
    // Only plain decimal digits in range are read. A sign, a space, a fraction, hex, an exponent,
    // the empty text and 2^64 all get the same message.
    for (const std::string_view refused :
         {"", "-1", "+7", " 7", "7.0", "0x10", "1e3", "18446744073709551616"}) {
        try {
            (void)xenogen::seed_from_text(refused);
            ADD_FAILURE() << "'" << refused << "' was read";
        } catch (const xenogen::error& refusal) {
            EXPECT_EQ(refusal.what(), "the seed '" + std::string(refused) +
                                          "' is not a whole number from 0 to "
                                          "18446744073709551615");
        }
    }
}

TEST(Interface, FormatsAreNamedAsFormatTakesThem) {
    // Each name must come back unchanged through format_named and format_name.
    for (const std::string_view name : {"text", "markdown", "json", "html", "svg"}) {
        EXPECT_EQ(xenogen::format_name(xenogen::format_named(name)), name);
    }
    try {
        (void)xenogen::format_named("pdf");
        ADD_FAILURE();
    } catch (const xenogen::error& refusal) {
        EXPECT_STREQ(refusal.what(), "format takes text, markdown, json, html or svg, not 'pdf'");
    }
}

TEST(Interface, SummaryIsTheSentenceTheNoteBeginsWith) {
    const std::string note = xenogen::render(7, "Zorg", xenogen::format::markdown);
    // The summary must stand as a line of its own in the Markdown note.
    EXPECT_NE(note.find("\n" + xenogen::summary(7) + "\n"), std::string::npos) << note;
    EXPECT_EQ(xenogen::summary(7),
              "A tall, slight, hyperactive carnivore of the tundra that hunts by pouncing and "
              "lives in family groups.");
}
