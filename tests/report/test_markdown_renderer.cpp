/*
 * Tests the Markdown note rendered for a species. Seed 7's note is checked piece by piece against
 * fixed text. Five hundred seeds are checked against the report model built from the same
 * creature: one heading per section and every plain line and entry value. A hand-built creature
 * shows joined rows and the unarmed text. Awkward names are checked in the title and in the
 * footer's shell command.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "report/line_values.hpp"
#include "report/model.hpp"
#include "report/rendered.hpp"
#include "report/report_lines.hpp"
#include "stages/driver.hpp"
#include "text_search.hpp"

namespace {

// Keeps, in order, each line that begins with start; rfind(start, 0) matches only at position 0.
// For example, "## Diet" matches "## " but not "# ", because its second character is '#'.
std::vector<std::string> lines_starting(const std::string& text, const std::string& start) {
    std::vector<std::string> found;
    for (const auto& line : lines_of(text)) {
        if (line.rfind(start, 0) == 0) found.push_back(line);
    }
    return found;
}

// Texts that Markdown shows as they stand.
bool needs_escaping(const std::string& text) {
    // True for any text holding one of these characters or starting with - or +. Callers skip such
    // texts, since the note need not hold them byte for byte.
    return text.find_first_of("\\`*_[]<>|#~&$") != std::string::npos ||
           (!text.empty() && (text[0] == '-' || text[0] == '+'));
}

}  // namespace

TEST(MarkdownRenderer, SeedSevenReadsAsANote) {
    const std::string note = markdown_of(named(generate_species(7), "Zorg"));
    // Everything before "## Diet" must match exactly: title, one-sentence summary and Home
    // Environment, each followed by a blank line.
    EXPECT_EQ(note.substr(0, note.find("## Diet")),
              "# Zorg\n\n"
              "A tall, slight, hyperactive carnivore of the tundra that hunts by pouncing and "
              "lives in family groups.\n\n"
              "## Home Environment\n\nTundra or Steppe\n\n");
    EXPECT_TRUE(contains(note,
                         "## Diet\n\n- **Basic Diet:** Carnivore\n- **Feeding Method:** Pouncer\n"
                         "- **Metabolism:** Hyperactive\n\n"));
    EXPECT_TRUE(contains(note, "- **Curiosity:** Curious, Curiosity 1\n"));
    // A list value becomes a bold label on its own line, with its entries as a numbered list
    // indented two spaces and counting from 1.
    EXPECT_TRUE(contains(note,
                         "- **Special Hearing Ability:**\n  1. Directional Hearing (as humans)\n"
                         "  2. Sonar (as dolphins or bats)\n- **Kinesthetic Sense:** Poor\n"));
    // Entries of this section form a top-level numbered list with no label.
    EXPECT_TRUE(
        contains(note, "## Other Characteristics\n\n1. Tracking Skill\n2. Enhanced Move +1\n"));
    const std::string footer =
        "---\n\nSeed 7, xenogen 9.8.7. To make this species again:\n\n"
        "```sh\nxenogen --seed 7 --name Zorg\n```\n";
    // The footer ends the note, so only the tail is compared.
    EXPECT_EQ(note.substr(note.size() - footer.size()), footer);
}

// A "##" heading for every section but the name, in the report's order, and every line's value.
TEST(MarkdownRenderer, EverySectionAndLineIsThere) {
    for (std::uint64_t seed = 0; seed < 500; ++seed) {
        // Tags any failure with its seed so it can be reproduced.
        SCOPED_TRACE("seed " + std::to_string(seed));
        const creature_data_type creature = generate_species(seed);
        const std::string note = markdown_of(creature, seed);
        report_model model;
        build_model(creature, model);
        std::vector<std::string> titles;
        for (const auto& section : sections_of(model)) {
            // The Name section is the single "# " title, so it gets no "## " heading.
            if (section.title != "Name") titles.push_back("## " + std::string(section.title));
            for (const report_line& line : lines_in(rows_of(model, section))) {
                // The line's own text comes first, then the text of each of its entries.
                std::vector<std::string> shown{line_text(line)};
                for (const auto entry : line.row->value.items) {
                    shown.push_back(entry_text(line, entry));
                }
                for (const std::string& text : shown) {
                    if (needs_escaping(text)) continue;
                    // ASSERT ends the whole test at the first missing text, instead of reporting
                    // it once per seed.
                    ASSERT_TRUE(contains(note, text)) << text;
                }
            }
        }
        // Exact sequence, so a missing, extra or reordered heading fails.
        ASSERT_EQ(lines_starting(note, "## "), titles);
        ASSERT_EQ(lines_starting(note, "# ").size(), 1u);
    }
}

TEST(MarkdownRenderer, JoinedRowsShareTheirLineAndAnUnarmedSpeciesShowsNone) {
    // Starts from null_creature and sets only the fields whose rows are joined.
    creature_data_type creature = null_creature;
    creature.environment = environment_type::seashore;
    creature.secondary_env = environment_type::forest;
    creature.st = 12;
    creature.incr_strength = true;
    // Only the first slot holds a poison; none fills the rest.
    creature.natural_poisons = {poison_type::stinger, poison_type::none, poison_type::none};
    creature.poison_potency = 3;
    const std::string note = markdown_of(creature);
    EXPECT_TRUE(contains(note, "## Home Environment\n\nSeashore surrounded by Forest\n"));
    EXPECT_TRUE(contains(note, "- **St:** 12 with Increased Strength\n"));
    EXPECT_TRUE(contains(note, "- **Natural Poison:**\n  1. " +
                                   std::string(display(natural_poisons, poison_type::stinger)) +
                                   " with Potency 3\n"));

    // With the poison list emptied, the Natural Weapons section holds nothing but unarmed_text.
    creature.natural_poisons = empty_list<poison_type>;
    EXPECT_TRUE(contains(markdown_of(creature),
                         "## Natural Weapons\n\n" + std::string(unarmed_text) + "\n\n"));
}

// The title escapes the name; the footer's command quotes it for the shell, in a code block
// that no backtick in the name can close.
TEST(MarkdownRenderer, NamesShowAsTypedInTheTitleAndTheCommand) {
    struct name_case {
        std::string name;
        std::string title;
        std::string command_block;
    };
    // Title escapes use a backslash and turn a newline into &#10;. The command wraps the name in
    // single quotes; a quote inside becomes '\'' and a backslash is written '\\' outside the
    // quotes. A name with a run of three backticks gets a four-backtick fence.
    const std::vector<name_case> cases{
        {"<script>x</script>", "# \\<script\\>x\\</script\\>",
         "```sh\nxenogen --seed 7 --name '<script>x</script>'\n```"},
        {"a|b *c* _d_", "# a\\|b \\*c\\* \\_d\\_",
         "```sh\nxenogen --seed 7 --name 'a|b *c* _d_'\n```"},
        {"it's \"q\"", "# it's \"q\"", "```sh\nxenogen --seed 7 --name 'it'\\''s \"q\"'\n```"},
        {"back\\slash #", "# back\\\\slash \\#",
         "```sh\nxenogen --seed 7 --name 'back'\\\\'slash #'\n```"},
        {"a```b`", "# a\\`\\`\\`b\\`", "````sh\nxenogen --seed 7 --name 'a```b`'\n````"},
        {"two\nlines", "# two&#10;lines", "```sh\nxenogen --seed 7 --name 'two\nlines'\n```"},
    };
    for (const auto& [name, title, command_block] : cases) {
        const std::string note = markdown_of(named(null_creature, name));
        // The title is the note's first line.
        EXPECT_EQ(note.substr(0, note.find('\n')), title) << name;
        EXPECT_TRUE(contains(note, "again:\n\n" + command_block + "\n")) << note;
    }
}
