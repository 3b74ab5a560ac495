/*
 * Checks the option table's texts against their own rows and against the --help listing. Each
 * summary, help and manual text is filled from its row through option_text, which must throw
 * std::logic_error for a placeholder the row cannot supply. The listing from option_descriptions
 * is then parsed back into one entry per row and compared with that row's spellings, argument and
 * filled help text.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "app/help_text.hpp"
#include "app/option_table.hpp"
#include "app/option_text.hpp"
#include "core/text.hpp"
#include "report/report_lines.hpp"

namespace {

// Every text of every row fills in: the facts it cites are the row's, and no brace is left.
TEST(OptionTable, EveryTextCitesFactsItsRowHas) {
    // Fills all three texts of each row. A throw or a leftover brace is reported under the row's
    // long name.
    for (const option_spec& option : option_table) {
        for (const std::string_view text : {option.summary, option.help, option.manual}) {
            std::string filled;
            EXPECT_NO_THROW(filled = option_text(option, text)) << option.long_name;
            EXPECT_EQ(filled.find_first_of("{}"), std::string::npos) << filled;
        }
    }
}

// One placeholder check: the row that fills the text, the text with its braces, and what it must
// become.
struct fact_case {
    option_id option;
    std::string_view text;
    std::string_view filled;  // empty: refused
};

TEST(OptionTable, FactsComeFromTheirRows) {
    // Numbers come out with thousands separators, as 100,000,000 shows. Each refused case asks for
    // a fact its row lacks: a name has no lowest value, and a seed has no default and no choices.
    const std::vector<fact_case> cases = {
        {option_id::jobs, "{lowest} to {highest}", "1 to 256"},
        {option_id::seed, "({lowest} to {highest})", "(0 to 18446744073709551615)"},
        {option_id::max_tries, "default {default}", "default 100,000,000"},
        {option_id::stats, "{default} species", "1,000,000 species"},
        {option_id::format, "no fact", "no fact"},
        {option_id::name, "{lowest}", ""},   // not a number
        {option_id::seed, "{default}", ""},  // no default
        {option_id::seed, "{choices}", ""},  // not a format
        {option_id::seed, "{lowset}", ""},   // misspelt
        {option_id::seed, "an {open", ""},   // not closed
    };
    for (const fact_case& each : cases) {
        const option_spec& option = option_of(each.option);
        if (each.filled.empty()) {
            EXPECT_THROW(option_text(option, each.text), std::logic_error) << each.text;
        } else {
            EXPECT_EQ(option_text(option, each.text), each.filled);
        }
    }
    // The list of format choices is long, so only its start and its end are checked, after
    // plain_text.
    const std::string formats = plain_text(option_text(option_of(option_id::format), "{choices}"));
    EXPECT_TRUE(
        formats.starts_with("text (the column report, NAME.txt; the default), markdown "
                            "(a note, NAME.md), "))
        << formats;
    EXPECT_TRUE(formats.ends_with(" or svg (the species' portrait, NAME.svg)")) << formats;
}

// Each option of --help: its spellings and argument, then its help text filled in and wrapped
// to 77 columns at the 19th, no word lost, split or glued to another.
TEST(OptionTable, HelpListsEachOptionWithItsTextWrapped) {
    // A continuation line starts with exactly 19 blanks and is joined to the entry above it by one
    // space. Any other line starts a new entry.
    const std::string indent(19, ' ');
    std::vector<std::string> entries;
    for (const std::string& line : lines_of(option_descriptions())) {
        EXPECT_LE(line.size(), 77u) << line;
        if (line.starts_with(indent)) {
            entries.back() += c(" ", line.substr(indent.size()));
        } else {
            // An 18-blank line would be a misaligned continuation, not a new entry.
            EXPECT_FALSE(line.starts_with(indent.substr(1))) << "a line one blank short:" << line;
            entries.push_back(line);
        }
    }
    // There is one entry per table row, in the table's order, so index i pairs an entry with its
    // row.
    ASSERT_EQ(entries.size(), option_table.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const option_spec& option = option_table[i];
        std::string head =
            option.short_name == '\0' ? "      --" : c("  -", {&option.short_name, 1}) + ", --";
        head += option.long_name;
        if (takes_argument(option)) head += c(" ", option.argument_name);
        ASSERT_TRUE(entries[i].starts_with(head)) << entries[i];
        // What follows the head, trimmed, must equal the filled help text, so the wrapping lost,
        // split or joined no word.
        EXPECT_EQ(trim(std::string_view(entries[i]).substr(head.size())),
                  plain_text(option_text(option, option.help)));
    }
}

}  // namespace
