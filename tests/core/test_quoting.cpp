/*
 * Checks printable, which keeps printable UTF-8 text, doubles each backslash and writes every byte
 * of characters it will not show, and of broken UTF-8, as a lowercase \x pair. It also checks
 * printable_command, which escapes a command's controls the same way but leaves its backslashes as
 * typed.
 */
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
        {"evil\xE2\x80\xAEtxt.exe", "evil\\xe2\\x80\\xaetxt.exe"},
        {"\xE2\x80\xAA\xE2\x80\xAD \xE2\x81\xA6\xE2\x81\xA9 \xE2\x80\x8E\xE2\x80\x8F \xD8\x9C",
         "\\xe2\\x80\\xaa\\xe2\\x80\\xad \\xe2\\x81\\xa6\\xe2\\x81\\xa9 "
         "\\xe2\\x80\\x8e\\xe2\\x80\\x8f \\xd8\\x9c"},
        {"nonchars \xEF\xBF\xBF\xEF\xB7\x90", "nonchars \\xef\\xbf\\xbf\\xef\\xb7\\x90"},
        {"next to them \xE2\x80\xAF\xE2\x81\xA5\xE2\x80\x90\xD8\x9B",
         "next to them \xE2\x80\xAF\xE2\x81\xA5\xE2\x80\x90\xD8\x9B"},
    };
    // The shown text is streamed on failure, since the raw text could itself hold control bytes.
    for (const auto& c : cases) EXPECT_EQ(printable(c.text), c.shown) << c.shown;
}

TEST(Quoting, ACommandKeepsItsBackslashesAndLosesItsControls) {
    const std::string command = "xenogen --seed 1 --name 'back'\\\\'slash'";
    // Unlike printable, printable_command passes backslashes through unchanged, so this quoted
    // command comes back exactly as given.
    EXPECT_EQ(printable_command(command), command);
    EXPECT_EQ(printable_command("xenogen --name 'txt.\xE2\x80\xAE"
                                "exe\x1b'"),
              "xenogen --name 'txt.\\xe2\\x80\\xaeexe\\x1b'");
}

}  // namespace
