#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "app/name_rules.hpp"
#include "names/suggested_names.hpp"
#include "program_runner.hpp"
#include "report/escaping.hpp"
#include "report/report_lines.hpp"
#include "stages/driver.hpp"

namespace {

std::string lines(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names) text += name + "\n";
    return text;
}

std::vector<std::string> names_of(std::uint64_t seed, std::size_t count) {
    return first_names(generate_species(seed), seed, count);
}

}  // namespace

TEST(Suggest, PrintsTheNamesOfEachSpeciesAndWritesNothing) {
    const program_dir dir;
    const auto five = dir.run("--seed 7 --suggest 5");
    EXPECT_EQ(five.status, 0);
    EXPECT_EQ(five.out, lines(names_of(7, 5)));
    EXPECT_EQ(five.err, "");

    const auto batch = dir.run("-s 7 -c 2 --suggest 3 -v");
    EXPECT_EQ(batch.out, lines(names_of(7, 3)) + "\n" + lines(names_of(8, 3)));
    EXPECT_EQ(batch.err, "seed 7\nseed 8\n");

    std::uint64_t hive = 1;
    while (generate_species(hive).society != society_type::hive) ++hive;
    const auto search = dir.run("-s 1 --where society=hive --suggest 2");
    EXPECT_EQ(search.out, lines(names_of(hive, 2)));
    EXPECT_EQ(entries(dir.path()), std::vector<std::string>{});
}

// Species 1 onwards, up to the first whose name an earlier one has.
TEST(AutoName, EachFileTakesItsSpeciesNameAndARepeatedNameIsNumbered) {
    std::map<std::string, std::uint64_t> times;
    std::vector<std::string> expected;
    bool repeated = false;
    for (std::uint64_t seed = 1; !repeated; ++seed) {
        const std::string name = names_of(seed, 1).front();
        const std::uint64_t time = ++times[name];
        repeated = time > 1;
        expected.push_back(report_file_name(repeated ? numbered_name(name, time) : name, ".txt"));
    }
    const program_dir dir;
    const auto batch = dir.run("-s 1 --auto-name -c " + std::to_string(expected.size()));
    ASSERT_EQ(batch.status, 0) << batch.err;
    EXPECT_EQ(batch.out, "");
    std::vector<std::string> sorted = expected;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(entries(dir.path()), sorted);

    const std::string& last = expected.back();
    const std::string last_name = last.substr(0, last.size() - 4);
    EXPECT_TRUE(last_name.ends_with("-2")) << last_name;
    const auto alone = dir.run("-s " + std::to_string(expected.size()) + " --stdout -n " +
                               shell_quoted(last_name));
    EXPECT_EQ(read_file(dir.path() / last), alone.out);

    const auto one = dir.run("-s 7 --auto-name --stdout");
    EXPECT_TRUE(one.out.starts_with(labelled("KESH-CREATURE NAME", names_of(7, 1).front())))
        << one.out.substr(0, 100);
}

TEST(Suggest, OptionsThatCannotGoTogetherAreUsageErrors) {
    const program_dir dir;
    const std::vector<std::pair<std::string, std::string>> cases{
        {"--suggest 0", "--suggest takes a whole number from 1 to"},
        {"--suggest 3 -n Zorg", "--suggest prints names, not reports: it takes no --name"},
        {"--suggest 3 --auto-name", "--suggest prints names, not reports: it takes no --auto-name"},
        {"--suggest 3 --stdout", "--suggest prints names, not reports: it takes no --stdout"},
        {"--suggest 3 -f json", "--suggest prints names, not reports: it takes no --format"},
        {"--stats --suggest 3", "--stats and --suggest both replace the reports"},
        {"--auto-name -n Zorg", "--name and --auto-name both name the species; give one"},
        {"--stats --auto-name", "--stats prints a summary, not reports: it takes no --auto-name"},
    };
    for (const auto& [args, message] : cases) {
        const auto result = dir.run(args);
        EXPECT_EQ(result.status, 2) << args;
        EXPECT_TRUE(result.err.starts_with("xenogen: " + message)) << result.err;
        EXPECT_EQ(result.out, "");
    }
}
