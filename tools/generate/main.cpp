// Writes every file derived from the program's tables: the option table (src/app), the field
// table and the formats (src/report), the name rule (src/core).
//
//   xenogen_generate write SOURCE_DIR    rewrites the derived files kept in the repository
//   xenogen_generate check SOURCE_DIR    fails, naming each, when one of them is not what the
//                                        tables give
//   xenogen_generate build SOURCE_DIR OUTPUT_DIR VERSION RELEASE_DATE
//                                        fills the templates of what ships beside the program
//                                        (the manual page and the completions) into OUTPUT_DIR,
//                                        with the tables the packaging checks read
//
// Kept in the repository, since they are read without a build: README.md's options and key
// table, and the JSON Schemas. Filled when the program is built, since they carry its version
// and ship with it: the manual page and the completions.

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "generate/completions.hpp"
#include "generate/manual_page.hpp"
#include "generate/readme.hpp"
#include "generate/schemas.hpp"
#include "generate/tables.hpp"
#include "generate/templates.hpp"

namespace fs = std::filesystem;

namespace {

constexpr std::string_view usage =
    "usage: xenogen_generate write|check SOURCE_DIR\n"
    "       xenogen_generate build SOURCE_DIR OUTPUT_DIR VERSION RELEASE_DATE\n";

// A derived file kept in the repository, and what it must hold given what it holds now (the
// README is prose around its generated parts).
struct checked_in_file {
    std::string_view path;  // under the source directory
    std::string (*contents)(std::string_view current);
};

const checked_in_file checked_in[] = {
    {"README.md", readme},
    {"schemas/creature.schema.json", [](std::string_view) { return species_schema(); }},
    {"schemas/stats.schema.json", [](std::string_view) { return stats_schema(); }},
};

std::string read_file(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream contents;
    contents << file.rdbuf();
    if (!file) throw std::runtime_error("cannot read " + path.string());
    return contents.str();
}

// Writes beside the file and renames over it, so that a failed write leaves the file as it was.
void write_file(const fs::path& path, std::string_view contents) {
    fs::create_directories(path.parent_path());
    const fs::path written = path.string() + ".new";
    std::ofstream file(written, std::ios::binary);
    file << contents;
    file.close();
    if (!file) throw std::runtime_error("cannot write " + written.string());
    fs::rename(written, path);
}

// "line 12: has ... / must have ...", the first line where `current` and `wanted` differ.
std::string first_difference(std::string_view current, std::string_view wanted) {
    std::istringstream has{std::string(current)};
    std::istringstream must{std::string(wanted)};
    std::string has_line;
    std::string must_line;
    for (int number = 1;; ++number) {
        const bool has_more = static_cast<bool>(std::getline(has, has_line));
        const bool must_more = static_cast<bool>(std::getline(must, must_line));
        if (!has_more && !must_more) return "the last line's end";
        if (!has_more || !must_more || has_line != must_line) {
            return "line " + std::to_string(number) +
                   "\n  has:       " + (has_more ? has_line : "(nothing)") +
                   "\n  must have: " + (must_more ? must_line : "(nothing)");
        }
    }
}

int write_checked_in(const fs::path& source) {
    for (const checked_in_file& file : checked_in) {
        const fs::path path = source / file.path;
        const std::string current = read_file(path);
        const std::string wanted = file.contents(current);
        if (wanted != current) {
            write_file(path, wanted);
            std::cout << "rewrote " << file.path << '\n';
        }
    }
    return 0;
}

int check_checked_in(const fs::path& source) {
    int status = 0;
    for (const checked_in_file& file : checked_in) {
        const std::string current = read_file(source / file.path);
        const std::string wanted = file.contents(current);
        if (wanted == current) continue;
        std::cerr << file.path << " is not what the tables give (make generated rewrites it); "
                  << first_difference(current, wanted) << '\n';
        status = 1;
    }
    return status;
}

void fill(const fs::path& pattern, const fs::path& filled,
          const std::vector<placeholder>& placeholders) {
    write_file(filled, fill_template(read_file(pattern), placeholders));
}

int build(const fs::path& source, const fs::path& output, std::string_view version,
          std::string_view release_date) {
    fill(source / "man/xenogen.1.in", output / "xenogen.1",
         manual_page_placeholders(version, release_date));
    fill(source / "completions/xenogen.bash.in", output / "completions/xenogen.bash",
         completion_placeholders(shell_kind::bash));
    fill(source / "completions/_xenogen.in", output / "completions/_xenogen",
         completion_placeholders(shell_kind::zsh));
    fill(source / "completions/xenogen.fish.in", output / "completions/xenogen.fish",
         completion_placeholders(shell_kind::fish));
    write_file(output / "field_table.tsv", field_table_lines());
    write_file(output / "option_table.tsv", option_table_lines());
    return 0;
}

int run(const std::vector<std::string_view>& words) {
    if (words.size() == 2 && words[0] == "write") return write_checked_in(words[1]);
    if (words.size() == 2 && words[0] == "check") return check_checked_in(words[1]);
    if (words.size() == 5 && words[0] == "build") {
        return build(words[1], words[2], words[3], words[4]);
    }
    std::cerr << usage;
    return 2;
}

}  // namespace

int main(int argc, char* argv[]) {
    try {
        return run(std::vector<std::string_view>(argv + 1, argv + argc));
    } catch (const std::exception& failure) {
        std::cerr << "xenogen_generate: " << failure.what() << '\n';
        return 1;
    }
}
