/*
 * Tests parse_command_line through parse, which hands it the words as main would receive them. It
 * checks that every spelling of an option gives the same options and that --count has the right
 * defaults. It also checks the exact text of each usage error with its closing hint and the rule a
 * name must pass. Finally, it checks that the help text and each report format agree with the name
 * limit, and tests edit_distance, which lies behind the 'did you mean' hints.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/command_line.hpp"
#include "app/help_text.hpp"
#include "app/name_rules.hpp"
#include "core/text.hpp"

namespace {

// Parses the words as the arguments after the program name.
parse_result parse(std::vector<std::string> words) {
    // argv[0] is the program's name and the array ends in a null pointer, as it does for main; the
    // pointers lead into `words`, so they live only until parse returns.
    words.insert(words.begin(), "xenogen");
    std::vector<char*> argv;
    for (auto& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    return parse_command_line(static_cast<int>(words.size()), argv.data());
}

TEST(CommandLine, OptionsInEveryForm) {
    // Each row spells the same run another way: long options with a separate or '=' argument,
    // short ones separate or attached, bundles such as -vs5 whose last letter takes the rest as
    // its argument, a trailing '--', and a name with spaces around it that are trimmed.
    const std::vector<std::vector<std::string>> same_run = {
        {"--seed", "5", "--name", "Zorg", "--count", "3", "--stdout", "--verbose"},
        {"--seed=5", "--name=Zorg", "--count=3", "--stdout", "-v"},
        {"-s", "5", "-n", "Zorg", "-c", "3", "--stdout", "-v"},
        {"-s5", "-nZorg", "-c3", "--stdout", "-v"},
        {"-vs5", "-c", "3", "--stdout", "-n", "  Zorg "},
        {"--stdout", "-vc3", "-n", "Zorg", "--seed", "5", "--"},
    };
    for (const auto& words : same_run) {
        const parse_result result = parse(words);
        ASSERT_EQ(result.error, "") << words.front();
        EXPECT_EQ(result.options.seed, 5u);
        EXPECT_EQ(result.options.name, "Zorg");
        EXPECT_EQ(result.options.count, 3u);
        EXPECT_TRUE(result.options.to_stdout);
        EXPECT_TRUE(result.options.verbose);
    }
    // Bundled flags that take no argument each set their own option.
    EXPECT_TRUE(parse({"-hV"}).options.help);
    EXPECT_TRUE(parse({"-hV"}).options.version);
    EXPECT_EQ(parse({"--name", "-s"}).options.name, "-s") << "an argument may start with '-'";
    // The largest 64-bit value is a valid seed; one more is refused below.
    EXPECT_EQ(parse({"-s", "18446744073709551615"}).options.seed, 18446744073709551615u);
}

TEST(CommandLine, CountIsOneOrAMillionForStatsUnlessGiven) {
    EXPECT_EQ(parse({}).options.count, 1u);
    // --stats raises the default to stats_default_count, but an explicit --count wins whether it
    // comes before or after.
    EXPECT_EQ(parse({"--stats"}).options.count, stats_default_count);
    EXPECT_EQ(parse({"--stats", "-c", "5"}).options.count, 5u);
    EXPECT_EQ(parse({"-c", "5", "--stats"}).options.count, 5u);
}

struct error_case {
    std::vector<std::string> words;
    std::string message;  // without the closing " (see xenogen --help)"
};

TEST(CommandLine, UsageErrorsSayWhatIsWrong) {
    const std::string seed_range = "--seed takes a whole number from 0 to 18446744073709551615";
    const std::string count_range = "--count takes a whole number from 1 to 18446744073709551615";
    // --sxxd is two edits from seed and gets a hint, while --sxxx is three and gets none. A bare
    // word is taken for a name, or for a seed if it is a number, and is quoted in the hint when it
    // holds a space. A byte that cannot be shown, such as ESC or BEL, appears as a \x escape,
    // while UTF-8 such as é is shown as it is.
    const std::vector<error_case> cases = {
        {{"--frobnicate"}, "unknown option '--frobnicate'"},
        {{"--frobnicate=1"}, "unknown option '--frobnicate'"},
        {{"--sed", "1"}, "unknown option '--sed'; did you mean --seed?"},
        {{"--Seed", "1"}, "unknown option '--Seed'; did you mean --seed?"},
        {{"--conut=2"}, "unknown option '--conut'; did you mean --count?"},
        {{"--std"}, "unknown option '--std'; did you mean --stdout?"},
        {{"--v"}, "unknown option '--v'; did you mean --verbose or --version?"},
        {{"--sxxd"}, "unknown option '--sxxd'; did you mean --seed?"},
        {{"--sxxx"}, "unknown option '--sxxx'"},
        {{"-x"}, "unknown option '-x'"},
        {{"-xv"}, "unknown option '-x'"},
        {{"-vx"}, "unknown option '-x'"},
        {{"-\xC3\xA9"}, "unknown option '-\xC3\xA9'"},
        {{"-\x1b"}, "unknown option '-\\x1b'"},
        {{"--seed"}, "option '--seed' needs an argument"},
        {{"-s"}, "option '-s' needs an argument"},
        {{"-vn"}, "option '-n' needs an argument"},
        {{"--stdout=yes"}, "option '--stdout' takes no argument"},
        {{"--seed", "abc"}, seed_range + ", not 'abc'"},
        {{"--seed", "-1"}, seed_range + ", not '-1'"},
        {{"--seed", ""}, seed_range + ", not ''"},
        {{"--seed", " 5"}, seed_range + ", not ' 5'"},
        {{"--seed", "0x10"}, seed_range + ", not '0x10'"},
        {{"--seed", "18446744073709551616"}, seed_range + ", not '18446744073709551616'"},
        {{"-s", "1.5\x07"}, seed_range + ", not '1.5\\x07'"},
        {{"--count", "0"}, count_range + ", not '0'"},
        {{"-c1.5"}, count_range + ", not '1.5'"},
        {{"Zorg"}, "unexpected argument 'Zorg'; did you mean --name Zorg?"},
        {{"Big Un"}, "unexpected argument 'Big Un'; did you mean --name 'Big Un'?"},
        {{"42"}, "unexpected argument '42'; did you mean --seed 42?"},
        {{"a/b"}, "unexpected argument 'a/b'"},
        {{"-"}, "unexpected argument '-'"},
        {{"--", "-v"}, "unexpected argument '-v'"},
        {{"--max-tries", "0"},
         "--max-tries takes a whole number from 1 to 18446744073709551615, not '0'"},
        {{"-j", "257"}, "--jobs takes a whole number from 1 to 256, not '257'"},
        {{"-qv"}, "--quiet and --verbose contradict each other"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.words.front());
        EXPECT_EQ(parse(c.words).error, c.message + " (see xenogen --help)");
    }
}

TEST(CommandLine, NamesFollowTheNameRule) {
    // A name exactly max_name_bytes long; one byte more is over the limit.
    const std::string at_limit(max_name_bytes, 'a');
    // Spaces are trimmed before the empty check, so '   ' and a byte-order mark with a no-break
    // space both show as ''. A name over the limit is shown cut to the limit with '...'. The last
    // case passes the name's own limit yet is refused, because --count 10 makes the last file name
    // longer.
    const std::vector<error_case> refused = {
        {{"-n", ""}, "refused name '': the name is empty"},
        {{"-n", "   "}, "refused name '': the name is empty"},
        {{"-n", "a/b"},
         "refused name 'a/b': a name may not contain '/', as the report is "
         "written in the current directory"},
        {{"-n", "."},
         "refused name '.': a name may not start with '.', which would hide its "
         "report"},
        {{"-n", ".."},
         "refused name '..': a name may not start with '.', which would hide its "
         "report"},
        {{"-n", "a/\x1b]0;pwned\x07"},
         "refused name 'a/\\x1b]0;pwned\\x07': a name may not contain control characters"},
        {{"-n", "line\nbreak"},
         "refused name 'line\\x0abreak': a name may not contain control characters"},
        {{"-n", "c1\xC2\x9B"},
         "refused name 'c1\\xc2\\x9b': a name may not contain control "
         "characters"},
        {{"-n", "bad\xFFutf8"}, "refused name 'bad\\xffutf8': a name must be valid UTF-8"},
        {{"-n", "Zorg\xEF\xBF\xBF"},
         "refused name 'Zorg\\xef\\xbf\\xbf': a name may not contain noncharacters such as "
         "U+FFFF"},
        {{"-n", "\xEF\xBB\xBF\xC2\xA0"}, "refused name '': the name is empty"},
        {{"-n", "txt.\xE2\x80\xAE/exe"},
         "refused name 'txt.\\xe2\\x80\\xae/exe': a name may not contain '/', as the report is "
         "written in the current directory"},
        {{"-n", "back\\slash\x7f"},
         "refused name 'back\\\\slash\\x7f': a name may not contain control characters"},
        {{"-n", at_limit + "a"},
         "refused name '" + at_limit +
             "...': a name may be at most 250 "
             "bytes long, so that NAME.json and NAME.html fit in a file name"},
        {{"-n", at_limit + "a", "-f", "text"},
         "refused name '" + at_limit +
             "...': a name may be at most 250 "
             "bytes long, so that NAME.json and NAME.html fit in a file name"},
        {{"-n", at_limit, "-c", "10"},
         "refused name '" + at_limit +
             "': with --count 10 the "
             "last file name would be longer than 255 bytes"},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.words[1]);
        EXPECT_EQ(parse(c.words).error, c.message + " (see xenogen --help)");
    }
    for (const std::string& good :
         {at_limit, std::string("\xC3\xA9t\xC3\xA9 d'or"), std::string("x.")}) {
        // An accepted name may hold UTF-8 letters, an apostrophe and a space, or end in a dot;
        // only a leading dot is refused.
        EXPECT_EQ(parse({"-n", good}).error, "") << good;
    }
    // What surrounds a name unseen is dropped: a byte-order mark, no-break and other spaces.
    for (const std::string& padded :
         {std::string("\xEF\xBB\xBFZorg"), std::string("\xC2\xA0Zorg\xE3\x80\x80 ")}) {
        EXPECT_EQ(parse({"-n", padded}).options.name, "Zorg") << padded;
    }
    EXPECT_EQ(parse({"-n", at_limit, "-c", "10", "--stdout"}).error, "")
        << "no file, no file name limit beyond the name's own";
}

// One limit for every format: a name's file fits whatever the format.
TEST(CommandLine, HelpGivesTheNameLimit) {
    std::string help = help_text();
    // Lines are joined with spaces so the phrase is found even where the help text wraps it.
    std::replace(help.begin(), help.end(), '\n', ' ');
    const std::string limit = "at most " + std::to_string(max_name_bytes) + " bytes long";
    EXPECT_NE(help.find(limit), std::string::npos) << limit;
    for (const format_facts& format : report_formats()) {
        EXPECT_LE(max_name_bytes + format.extension.size(), file_name_max) << format.name;
    }
}

TEST(CommandLine, EditDistanceCountsSingleEdits) {
    EXPECT_EQ(edit_distance("", "seed"), 4u);
    EXPECT_EQ(edit_distance("seed", "seed"), 0u);
    EXPECT_EQ(edit_distance("sede", "seed"), 1u);  // two neighbours swapped
    EXPECT_EQ(edit_distance("sed", "seed"), 1u);
    EXPECT_EQ(edit_distance("deit", "diet"), 1u);
    EXPECT_EQ(edit_distance("sxed", "seed"), 1u);
    // count and seed share no letter, so the distance is the longer length: four substitutions and
    // one deletion.
    EXPECT_EQ(edit_distance("count", "seed"), 5u);
}

}  // namespace
