#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/quoting.hpp"

namespace {

TEST(Quoting, PrintableEscapesWhatIsNotAPrintableCharacter) {
    struct case_type {
        std::string text;
        std::string shown;
    };
    const std::vector<case_type> cases = {
        {"Zorg d'Or", "Zorg d'Or"},
        {"\xC3\xA9t\xC3\xA9 \xF0\x9F\x91\xBD", "\xC3\xA9t\xC3\xA9 \xF0\x9F\x91\xBD"},
        {"a\x1b]0;t\x07", "a\\x1b]0;t\\x07"},
        {"tab\there\nline\x7f", "tab\\x09here\\x0aline\\x7f"},
        {"c1 \xC2\x9B", "c1 \\xc2\\x9b"},
        {"bad \xFF\xC3", "bad \\xff\\xc3"},
        {"back\\slash", "back\\\\slash"},
        {std::string("nul\0byte", 8), "nul\\x00byte"},
    };
    for (const auto& c : cases) EXPECT_EQ(printable(c.text), c.shown) << c.shown;
}

}  // namespace
