#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "program_runner.hpp"
#include "report/report_lines.hpp"

namespace fs = std::filesystem;

namespace {

const std::string prompt = "Enter a name for the creature (default is Kesh_Species)\n";

bool starts_with(const std::string& text, const std::string& start) {
    return text.rfind(start, 0) == 0;
}

// The reports in a --stdout stream, split at the empty lines between them.
std::vector<std::string> reports_in(const std::string& stream) {
    std::vector<std::string> reports(1);
    for (const auto& line : lines_of(stream)) {
        if (line.empty()) {
            reports.emplace_back();
        } else {
            reports.back() += line + "\n";
        }
    }
    return reports;
}

}  // namespace

TEST(Program, HelpAndVersion) {
    program_dir dir;
    for (const std::string args : {"--help", "-h"}) {
        const auto result = dir.run(args);
        EXPECT_EQ(result.status, 0);
        EXPECT_TRUE(starts_with(result.out, "Usage: xenogen")) << result.out;
        EXPECT_NE(result.out.find("--seed"), std::string::npos);
    }
    for (const std::string args : {"--version", "-V"}) {
        const auto result = dir.run(args);
        EXPECT_EQ(result.status, 0);
        EXPECT_EQ(result.out, "xenogen " XENOGEN_VERSION "\n");
    }
}

TEST(Program, UsageErrorsExitTwoWithAMessage) {
    program_dir dir;
    const std::vector<std::string> bad{
        "--frobnicate",
        "-x",
        "--seed",
        "--seed abc",
        "--seed -1",
        "--seed ''",
        "--seed ' 5'",
        "--seed 18446744073709551616",
        "--seed 0x10",
        "--count 0",
        "--count 1.5",
        "--count",
        "--name a/b",
        "--name ''",
        "-n ../up --stdout",
        "--stdout extra",
    };
    for (const auto& args : bad) {
        SCOPED_TRACE(args);
        const auto result = dir.run(args);
        EXPECT_EQ(result.status, 2);
        EXPECT_TRUE(starts_with(result.err, "xenogen: ")) << result.err;
        EXPECT_EQ(result.out, "");
    }
    EXPECT_FALSE(fs::exists(dir.path() / "up.txt"));
}

TEST(Program, SameSeedGivesTheSameBytes) {
    program_dir dir;
    const auto first = dir.run("--seed 7 --name Zorg --stdout");
    const auto second = dir.run("-s 7 -n Zorg --stdout");
    EXPECT_EQ(first.status, 0);
    EXPECT_EQ(first.out, second.out);
    EXPECT_TRUE(starts_with(first.out, labelled("KESH-CREATURE NAME", "Zorg") + "\n"));
    EXPECT_EQ(lines_of(first.out).back(), lines_of(second.out).back());
    const auto largest = dir.run("--seed 18446744073709551615 --stdout");
    EXPECT_EQ(largest.status, 0);
}

TEST(Program, CountSeedsEachSpeciesFreshAndNumbersTheNames) {
    program_dir dir;
    const auto many = dir.run("--seed 5 --count 3 --name Zorg --stdout --verbose");
    ASSERT_EQ(many.status, 0);
    EXPECT_EQ(many.err, "seed 5\nseed 6\nseed 7\n");
    const auto reports = reports_in(many.out);
    ASSERT_EQ(reports.size(), 3u);
    EXPECT_EQ(reports[1], dir.run("--seed 6 --name Zorg-2 --stdout").out);
    EXPECT_TRUE(starts_with(reports[2], labelled("KESH-CREATURE NAME", "Zorg-3")));

    const auto wrapped = dir.run("-s 18446744073709551615 -c 2 --stdout -v");
    EXPECT_EQ(wrapped.err, "seed 18446744073709551615\nseed 0\n");
    EXPECT_TRUE(
        starts_with(reports_in(wrapped.out)[1], labelled("KESH-CREATURE NAME", "Kesh_Species-2")));
}

TEST(Program, CountWritesNumberedFilesWithoutPrompting) {
    program_dir dir;
    const auto result = dir.run("--seed 3 --count 2 --name Zorg");
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out, "");
    EXPECT_TRUE(fs::exists(dir.path() / "Zorg-1.txt"));
    EXPECT_TRUE(fs::exists(dir.path() / "Zorg-2.txt"));
    EXPECT_FALSE(fs::exists(dir.path() / "Zorg.txt"));
    EXPECT_EQ(read_file(dir.path() / "Zorg-2.txt"), dir.run("-s 4 -n Zorg-2 --stdout").out);
}

TEST(Program, StdoutWriteErrorsExitOne) {
    program_dir dir;
    const auto result = dir.run("--stdout", "", "> /dev/full");
    EXPECT_EQ(result.status, 1);
    EXPECT_TRUE(starts_with(result.err, "xenogen: ")) << result.err;
}

TEST(Program, InteractiveRunNamesTheSpeciesAndWritesItsFile) {
    program_dir dir;
    const auto result = dir.run("--seed 9", "Zorg\n");
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out, prompt + "Zorg\n");
    EXPECT_EQ(read_file(dir.path() / "Zorg.txt"), dir.run("-s 9 -n Zorg --stdout").out);

    const auto enter_only = dir.run("--seed 9", "\n");
    EXPECT_EQ(enter_only.status, 0);
    EXPECT_TRUE(fs::exists(dir.path() / "Kesh_Species.txt"));
}

TEST(Program, RefusedOrUncreatableNamesAreAskedAgain) {
    program_dir dir;
    const std::string too_long(300, 'a');
    const auto result = dir.run("--seed 1", "a/b\n" + too_long + "\nZorg\n");
    EXPECT_EQ(result.status, 0);
    EXPECT_NE(result.err.find("'/'"), std::string::npos) << result.err;
    EXPECT_NE(result.err.find(too_long + ".txt"), std::string::npos) << result.err;
    EXPECT_TRUE(fs::exists(dir.path() / "Zorg.txt"));

    const auto slash_then_end = dir.run("--seed 1", "x/y");
    EXPECT_EQ(slash_then_end.status, 2);
    const auto too_long_then_end = dir.run("--seed 1", too_long);
    EXPECT_EQ(too_long_then_end.status, 1);
    EXPECT_TRUE(starts_with(too_long_then_end.err, "xenogen: "));
    for (const auto& entry : fs::directory_iterator(dir.path())) {
        EXPECT_FALSE(starts_with(entry.path().filename().string(), ".xenogen-"))
            << "temporary file left behind";
    }
}

TEST(Program, ReportFileIsReplacedWholeAndLinksAreNotFollowed) {
    program_dir dir;
    {
        std::ofstream target(dir.path() / "target");
        target << "keep me";
    }
    fs::create_symlink("target", dir.path() / "Zorg.txt");
    const auto result = dir.run("--seed 2 --name Zorg", "", "; umask");
    EXPECT_EQ(result.status, 0);
    EXPECT_FALSE(fs::is_symlink(dir.path() / "Zorg.txt"));
    EXPECT_EQ(read_file(dir.path() / "target"), "keep me");
    EXPECT_EQ(read_file(dir.path() / "Zorg.txt"), dir.run("-s 2 -n Zorg --stdout").out);

    struct stat info {};
    ASSERT_EQ(::stat((dir.path() / "Zorg.txt").c_str(), &info), 0);
    const mode_t mask = ::umask(0);
    ::umask(mask);
    EXPECT_EQ(info.st_mode & 0777, 0666 & ~mask);
}

TEST(Program, FailedWriteLeavesTheExistingEntryAlone) {
    program_dir dir;
    fs::create_directory(dir.path() / "Zorg.txt");
    const auto result = dir.run("--seed 2 --name Zorg");
    EXPECT_EQ(result.status, 1);
    EXPECT_TRUE(starts_with(result.err, "xenogen: 'Zorg.txt': ")) << result.err;
    EXPECT_TRUE(fs::is_directory(dir.path() / "Zorg.txt"));
    for (const auto& entry : fs::directory_iterator(dir.path())) {
        EXPECT_FALSE(starts_with(entry.path().filename().string(), ".xenogen-"));
    }
}

// A seed names one species for good: this report must never change from build to build.
TEST(Program, SeedSevenIsStillTheSameSpecies) {
    program_dir dir;
    const auto result = dir.run("--seed 7 --name Zorg --stdout");
    EXPECT_EQ(result.out, read_file(XENOGEN_FIXTURES "/seed_7_zorg.txt"));
}
