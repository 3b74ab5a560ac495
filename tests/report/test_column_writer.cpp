/*
 * Checks put_col's fixed layout. The label is padded with spaces so the colon lands in column 45,
 * followed by a space and the value. A label of 45 or more characters pushes the value to its own
 * line. Also checks the 92-dash divider.
 */
#include <gtest/gtest.h>

#include <string>

#include "report/column_writer.hpp"

namespace {

// Writes one labelled line into a fresh buffer and returns exactly what was written, newline
// included.
std::string col(const std::string& prefix, const std::string& suffix) {
    text_buffer out;
    put_col(out, prefix, suffix);
    return std::string(view(out));
}

}  // namespace

TEST(ColumnWriter, ColonStandsInColumn45) {
    EXPECT_EQ(col("Basic Diet", "Carnivore"),
              "Basic Diet" + std::string(34, ' ') + ": Carnivore\n");
    EXPECT_EQ(col("Number of Offspring and Commitment to Young", "Few/Much"),
              "Number of Offspring and Commitment to Young : Few/Much\n");
    const std::string label44(44, 'L');
    EXPECT_EQ(col(label44, "v"), label44 + ": v\n");
    EXPECT_EQ(col("Lifespan", ""), "Lifespan" + std::string(36, ' ') + ": \n");
}

// A 45-character label leaves no room for padding. The value line starts with 44 spaces so its
// colon still stands in column 45.
TEST(ColumnWriter, OverlongLabelPutsTheValueOnTheNextLineAtTheSameColumns) {
    const std::string label45(45, 'L');
    EXPECT_EQ(col(label45, "v"), label45 + "\n" + std::string(44, ' ') + ": v\n");
}

TEST(ColumnWriter, DividerIs92MinusSigns) {
    text_buffer out;
    divider(out);
    EXPECT_EQ(view(out), std::string(92, '-') + "\n");
}
