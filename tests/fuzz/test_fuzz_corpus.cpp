#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "properties.hpp"

// The fuzzers' checked-in corpus, replayed on every test run: each input the fuzzers found
// interesting must still satisfy their properties.

namespace {

namespace fs = std::filesystem;

std::vector<std::uint8_t> bytes_of(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

template <typename Check>
void replay(const char* target, Check check) {
    const fs::path folder = fs::path(XENOGEN_FUZZ_CORPUS) / target;
    int inputs = 0;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::vector<std::uint8_t> data = bytes_of(entry.path());
        EXPECT_EQ(check(data), "") << entry.path();
        ++inputs;
    }
    EXPECT_GT(inputs, 0) << "no corpus in " << folder;
}

TEST(FuzzCorpus, NameEntryInputsKeepTheirProperties) {
    replay("name_entry", name_entry_violation);
}

TEST(FuzzCorpus, CommandLineInputsKeepTheirProperties) {
    replay("command_line", command_line_violation);
}

}  // namespace
