#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "report/column_writer.hpp"

namespace {

std::string col(const std::string& prefix, const std::string& suffix) {
    std::ostringstream out;
    put_col(out, prefix, suffix);
    return out.str();
}

std::string trait(const std::string& name, const std::string& text, int value) {
    std::ostringstream out;
    put_trait(out, name, text, value);
    return out.str();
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

TEST(ColumnWriter, OverlongLabelPutsTheValueOnTheNextLineAtTheSameColumns) {
    const std::string label45(45, 'L');
    EXPECT_EQ(col(label45, "v"), label45 + "\n" + std::string(44, ' ') + ": v\n");
}

TEST(ColumnWriter, DividerIs92MinusSigns) {
    std::ostringstream out;
    divider(out);
    EXPECT_EQ(out.str(), std::string(92, '-') + "\n");
}

TEST(ColumnWriter, TraitLineRepeatsTheNameWithItsScore) {
    const std::string pad(34, ' ');
    EXPECT_EQ(trait("Chauvinism", "", 2), "Chauvinism" + pad + ": Chauvinism 2\n");
    EXPECT_EQ(trait("Chauvinism", "", -3), "Chauvinism" + pad + ": Chauvinism -3\n");
    EXPECT_EQ(trait("Chauvinism", "Xenophobia", 0),
              "Chauvinism" + pad + ": Xenophobia, Chauvinism 0\n");
}
