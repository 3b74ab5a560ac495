#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

// The portrait's files call down only: its entry point over the lay-out and the drawing, those
// over the parts, the parts over the shared steps. A file is taken with its header (wings.cpp
// and wings.hpp are one), and no chain of includes between them may lead back to where it
// started.

namespace {

namespace fs = std::filesystem;

using include_graph = std::map<std::string, std::set<std::string>>;

// Each file's stem, and the stems of the portrait's headers its files include.
include_graph portrait_includes(const fs::path& folder) {
    constexpr std::string_view directive = "#include \"portrait/";
    include_graph graph;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        const std::string stem = entry.path().stem().string();
        std::set<std::string>& includes = graph[stem];
        std::ifstream file(entry.path());
        for (std::string line; std::getline(file, line);) {
            if (!line.starts_with(directive)) continue;
            const std::string header =
                line.substr(directive.size(), line.rfind('"') - directive.size());
            const std::string included = fs::path(header).stem().string();
            if (included != stem) includes.insert(included);
        }
    }
    return graph;
}

// A chain of includes from a file back to itself, or none: a depth-first walk that meets a file
// it is still inside.
std::vector<std::string> find_cycle(const include_graph& graph) {
    enum class mark { unseen, inside, done };
    std::map<std::string, mark> marks;
    std::vector<std::string> path;
    std::vector<std::string> cycle;
    const auto visit = [&](const auto& self, const std::string& file) -> bool {
        marks[file] = mark::inside;
        path.push_back(file);
        const auto found = graph.find(file);
        if (found != graph.end()) {
            for (const std::string& next : found->second) {
                if (marks[next] == mark::inside) {
                    cycle.assign(std::find(path.begin(), path.end(), next), path.end());
                    cycle.push_back(next);
                    return true;
                }
                if (marks[next] == mark::unseen && self(self, next)) return true;
            }
        }
        path.pop_back();
        marks[file] = mark::done;
        return false;
    };
    for (const auto& [file, includes] : graph) {
        if (marks[file] == mark::unseen && visit(visit, file)) return cycle;
    }
    return {};
}

std::string joined(const std::vector<std::string>& files) {
    std::string text;
    for (const std::string& file : files) text += (text.empty() ? "" : " -> ") + file;
    return text;
}

}  // namespace

TEST(PortraitIncludes, FindsACycleWhereThereIsOne) {
    EXPECT_EQ(joined(find_cycle({{"a", {"b"}}, {"b", {"c"}}, {"c", {"a"}}})), "a -> b -> c -> a");
    EXPECT_EQ(joined(find_cycle({{"top", {"a", "b"}}, {"a", {"b"}}, {"b", {}}})), "");
}

TEST(PortraitIncludes, NoFileIncludesItsWayBackToItself) {
    const include_graph graph = portrait_includes(XENOGEN_PORTRAIT_SOURCES);
    ASSERT_GT(graph.size(), 10u);
    ASSERT_TRUE(graph.at("portrait").contains("layout")) << "the includes were not read";
    EXPECT_EQ(joined(find_cycle(graph)), "");
}
