/*
 * Tests fill_template and replace_section: placeholders between at-signs are filled from a
 * name-value list while other at-signs stay, and the lines between a section's markers are
 * swapped; an unknown placeholder, a missing section or misplaced markers throw
 * std::invalid_argument.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "generate/templates.hpp"

namespace {

TEST(Templates, FillEachPlaceholderAndLeaveOtherAtSigns) {
    const std::vector<placeholder> placeholders{{"XENOGEN_KEYS", "a b"}, {"XENOGEN_ONE", "1"}};
    EXPECT_EQ(
        fill_template("keys=(@XENOGEN_KEYS@) \"${values[@]}\" a@b.c @XENOGEN_ONE@@XENOGEN_ONE@ "
                      "@lower@ @",
                      placeholders),
        "keys=(a b) \"${values[@]}\" a@b.c 11 @lower@ @");
    EXPECT_THROW(fill_template("@XENOGEN_MISSING@", placeholders), std::invalid_argument);
}

TEST(Templates, ReplaceTheLinesBetweenMarkers) {
    const std::string document =
        "intro\n<!-- begin keys -->\nold\nlines\n<!-- end keys -->\nrest\n";
    EXPECT_EQ(replace_section(document, "keys", "new\n"),
              "intro\n<!-- begin keys -->\nnew\n<!-- end keys -->\nrest\n");
    EXPECT_THROW(replace_section(document, "options", "x\n"), std::invalid_argument);
    // An end marker that comes before its begin marker is refused like a missing section.
    EXPECT_THROW(replace_section("<!-- end keys -->\n<!-- begin keys -->\n", "keys", "x\n"),
                 std::invalid_argument);
}

}  // namespace
