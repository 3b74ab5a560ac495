/*
 * Tests the escaping helpers against tables of input text and expected output. The helpers cover
 * Markdown text inside a line, the extra escapes needed at the start of a Markdown block, and
 * shell quoting of a single word. Shell quoting is also checked by running the quoted words
 * through a real shell with popen and comparing what comes back.
 */
#include "report/escaping.hpp"

#include <gtest/gtest.h>

#include <cstdio>

#include <string>
#include <vector>

#include "escape_cases.hpp"

TEST(Escaping, MarkdownEscapesEveryCharacterThatCouldStartMarkup) {
    const std::vector<escape_case> cases{
        {"Zorg", "Zorg"},
        {"Good (dog-like), +2; 'Queens'", "Good (dog-like), +2; 'Queens'"},
        {"<script>alert(1)</script>", "\\<script\\>alert(1)\\</script\\>"},
        {"a|b", "a\\|b"},
        {"*bold* _it_", "\\*bold\\* \\_it\\_"},
        {"`code`", "\\`code\\`"},
        {"back\\slash", "back\\\\slash"},
        {"\"quoted\"", "\"quoted\""},
        {"[link](x) ![img](y)", "\\[link\\](x) !\\[img\\](y)"},
        {"&amp; ~strike~ $x$", "\\&amp; \\~strike\\~ \\$x\\$"},
        {"Zorg #", "Zorg \\#"},
        {"line\nbreak\ttab", "line&#10;break&#9;tab"},
        {"www.evil.example WWW.x", "www\\.evil.example WWW\\.x"},
        {"see http://x ftp://y at 10:30", "see http\\://x ftp\\://y at 10:30"},
        {"foo@bar.example a.b+c-d_@e", "foo<!-- -->@bar.example a.b+c-d\\_<!-- -->@e"},
        {"@home, a @b", "@home, a @b"},
    };
    for (const auto& [text, escaped] : cases) {
        EXPECT_EQ(written(put_markdown, text), escaped) << text;
    }
}

// Only a prefix that could open a block is escaped. "12. item" has its dot escaped, but "1986 was
// a year" and "7" stay as they are, because no '.' or ')' follows their digits.
TEST(Escaping, MarkdownBlockStartCannotOpenAListQuoteOrHeading) {
    const std::vector<escape_case> cases{
        {"Forest", "Forest"},
        {"- item", "\\- item"},
        {"+1 Alertness", "\\+1 Alertness"},
        {"=", "\\="},
        {"> quote", "\\> quote"},
        {"# heading", "\\# heading"},
        {"12. item", "12\\. item"},
        {"3) item", "3\\) item"},
        {"1986 was a year", "1986 was a year"},
        {"7", "7"},
        {"", ""},
    };
    for (const auto& [text, escaped] : cases) {
        EXPECT_EQ(written(put_markdown_block, text), escaped) << text;
    }
}

// Words made only of letters, digits, '_' and '-' stay bare; anything else is single-quoted. Each
// quote or backslash is written as an escaped character between quoted runs: it's becomes
// 'it'\''s', and the empty word becomes ''.
TEST(Escaping, ShellQuotingLeavesPlainWordsAndQuotesTheRest) {
    const std::vector<escape_case> cases{
        {"Zorg", "Zorg"},
        {"Kesh_Species-2", "Kesh_Species-2"},
        {"two words", "'two words'"},
        {"it's", "'it'\\''s'"},
        {"'", "''\\'''"},
        {"$(rm -rf ~)", "'$(rm -rf ~)'"},
        {"`id`; echo", "'`id`; echo'"},
        {"back\\slash", "'back'\\\\'slash'"},
        {"end\\", "'end'\\\\''"},
        {"=ls", "'=ls'"},
        {"%self", "'%self'"},
        {"a=b%c", "'a=b%c'"},
        {"*", "'*'"},
        {"~home", "'~home'"},
        {"line\nbreak", "'line\nbreak'"},
        {"K\xc3\xa9sh", "'K\xc3\xa9sh'"},
        {"", "''"},
    };
    for (const auto& [word, quoted] : cases) {
        EXPECT_EQ(shell_quoted(word), quoted) << word;
    }
}

namespace {

// What a POSIX shell makes of the word: it must give back the text itself.
std::string through_the_shell(const std::string& word) {
    // printf '%s' prints the word exactly as the shell expanded it, with no trailing newline, so
    // the output can be compared byte for byte.
    const std::string command = "printf '%s' " + word;
    // Runs the command through the system shell and reads its standard output until EOF.
    FILE* shell = popen(command.c_str(), "r");
    std::string out;
    for (int ch = 0; (ch = fgetc(shell)) != EOF;) out += static_cast<char>(ch);
    pclose(shell);
    return out;
}

}  // namespace

// Each text is quoted and then evaluated by the shell, and must come back unchanged. The texts
// cover globs, braces, tilde, command substitution, backquotes, backslashes, quotes and non-ASCII
// bytes.
TEST(Escaping, ShellWordsComeBackFromTheShellUnchanged) {
    for (const std::string text :
         {"Zorg", "Big Un", "it's", "$(rm -rf x)", "`x`", "a*b?[c]", "~user", "semi;colon&amp",
          "\"quoted\"", "back\\slash", "two\\\\back\\'", "#hash", "\xC3\xA9t\xC3\xA9", "'", "=ls",
          "%self", "{a,b}"}) {
        EXPECT_EQ(through_the_shell(shell_quoted(text)), text) << shell_quoted(text);
    }
}
