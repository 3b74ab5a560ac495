#pragma once

#include <sys/wait.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

// Runs the real program in a fresh temporary directory through the shell.
struct program_result {
    int status = -1;  // exit status
    std::string out;
    std::string err;
};

inline std::string read_file(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// What the program left in a folder of program_dir, sorted, without the runner's own files.
inline std::vector<std::string> entries(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name != ".input" && name != ".out" && name != ".err") names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

class program_dir {
  public:
    program_dir() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "xenogen-test-XXXXXX").string();
        path_ = ::mkdtemp(pattern.data());
    }
    ~program_dir() { std::filesystem::remove_all(path_); }
    program_dir(const program_dir&) = delete;
    program_dir& operator=(const program_dir&) = delete;

    const std::filesystem::path& path() const { return path_; }

    // `args` and `redirect` are shell text; `input` is fed on standard input. A redirection in
    // `redirect` overrides the standard ones.
    program_result run(const std::string& args, const std::string& input = "",
                       const std::string& redirect = "") const {
        return run_after("", args, input, redirect);
    }

    // As run, after the shell commands `setup` (such as "ulimit -f 1;").
    program_result run_after(const std::string& setup, const std::string& args,
                             const std::string& input = "",
                             const std::string& redirect = "") const {
        {
            std::ofstream in(path_ / ".input", std::ios::binary);
            in << input;
        }
        const std::string command = "cd '" + path_.string() + "' && " + setup + " '" +
                                    XENOGEN_BINARY "' " + args + " < .input > .out 2> .err " +
                                    redirect;
        const int raw = std::system(command.c_str());
        program_result result;
        result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        result.out = read_file(path_ / ".out");
        result.err = read_file(path_ / ".err");
        return result;
    }

  private:
    std::filesystem::path path_;
};

// The seeds --verbose told on standard error, in order: its lines for each species begin
// "seed N".
inline std::vector<std::uint64_t> seeds_told(const std::string& err) {
    std::vector<std::uint64_t> seeds;
    std::istringstream lines(err);
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("seed ")) seeds.push_back(std::stoull(line.substr(5)));
    }
    return seeds;
}
