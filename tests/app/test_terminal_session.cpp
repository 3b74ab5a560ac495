#include <errno.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "names/suggested_names.hpp"
#include "report/layout.hpp"
#include "report/model.hpp"
#include "report/summary.hpp"
#include "search/seed_match.hpp"
#include "stages/driver.hpp"

// The real program at its name prompt on a pseudo-terminal, as a game master would see it.

namespace {

namespace fs = std::filesystem;
using clock_type = std::chrono::steady_clock;

constexpr auto patience = std::chrono::seconds(30);  // only a fault takes this long
const std::string prompt = "Enter a name for the creature (default is Kesh_Species)";

// A run of the program on its own terminal; a run still going when it ends is killed.
struct session {
    session() = default;
    session(const session&) = delete;
    session& operator=(const session&) = delete;
    ~session();

    int master = -1;
    int slave = -1;  // the test's own handle on the terminal, to read its settings
    pid_t child = -1;
    pid_t job = -1;  // the program itself, when it runs as a job under `child` as its shell
    bool ended = false;
    bool plain = false;                // no option at all, not even --seed
    std::vector<std::string> options;  // after --seed 1
    std::vector<std::string> folders;  // made in the program's folder before it starts
    termios before{};                  // the terminal's settings before the program started
    fs::path folder;
    std::string seen;  // everything the program wrote to the terminal
};

session::~session() {
    if (job > 0 && !ended) kill(job, SIGKILL);
    if (child > 0 && !ended) {
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
    }
    if (master >= 0) close(master);
    if (slave >= 0) close(slave);
    if (!folder.empty()) fs::remove_all(folder);
}

int remaining_ms(clock_type::time_point deadline) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - clock_type::now());
    return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

// Takes what the program wrote, waiting at most `wait_ms` for something to arrive.
void collect_output(session& s, int wait_ms) {
    pollfd ready{.fd = s.master, .events = POLLIN, .revents = 0};
    if (poll(&ready, 1, wait_ms) <= 0) return;
    char buffer[512];
    const ssize_t got = read(s.master, buffer, sizeof buffer);
    if (got > 0) s.seen.append(buffer, static_cast<std::size_t>(got));
}

// In the child: the terminal becomes the controlling terminal and the standard streams.
void take_terminal(const char* terminal, const fs::path& folder) {
    setsid();
    const int fd = open(terminal, O_RDWR);
    if (fd < 0 || ioctl(fd, TIOCSCTTY, 0) != 0) _exit(126);
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) dup2(fd, stream);
    if (fd > STDERR_FILENO) close(fd);
    if (chdir(folder.c_str()) != 0) _exit(126);
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    for (const int signal_number : {SIGINT, SIGTERM, SIGHUP}) signal(signal_number, SIG_DFL);
}

[[noreturn]] void exec_program(const session& s) {
    std::vector<const char*> argv{"xenogen"};
    if (!s.plain) {
        for (const char* seeded : {"--seed", "1"}) argv.push_back(seeded);
    }
    for (const std::string& option : s.options) argv.push_back(option.c_str());
    argv.push_back(nullptr);
    execv(XENOGEN_BINARY, const_cast<char* const*>(argv.data()));
    _exit(127);
}

// In the child, as a job-control shell would: the program runs as a job in its own process
// group in the foreground, so that Ctrl-Z can stop it. Its pid goes to `report_fd`; the
// shell ends as the job ends.
[[noreturn]] void run_program_as_job(int report_fd, const session& s) {
    const pid_t job = fork();
    if (job == 0) {
        setpgid(0, 0);
        signal(SIGTTOU, SIG_IGN);
        tcsetpgrp(STDIN_FILENO, getpid());
        signal(SIGTTOU, SIG_DFL);
        exec_program(s);
    }
    setpgid(job, job);
    if (write(report_fd, &job, sizeof job) != sizeof job) _exit(126);
    int status = 0;
    while (waitpid(job, &status, 0) < 0 && errno == EINTR) {}
    if (WIFSIGNALED(status)) _exit(128 + WTERMSIG(status));
    _exit(WEXITSTATUS(status));
}

void start_session(session& s, bool as_job = false) {
    char folder_pattern[] = "/tmp/xenogen-terminal-XXXXXX";
    if (mkdtemp(folder_pattern) == nullptr) return;
    s.folder = folder_pattern;
    for (const std::string& folder : s.folders) fs::create_directory(s.folder / folder);
    s.master = posix_openpt(O_RDWR | O_NOCTTY);
    if (s.master < 0 || grantpt(s.master) != 0 || unlockpt(s.master) != 0) return;
    const std::string terminal = ptsname(s.master);
    s.slave = open(terminal.c_str(), O_RDWR | O_NOCTTY);
    if (s.slave < 0 || tcgetattr(s.slave, &s.before) != 0) return;
    int job_pid[2];
    if (pipe(job_pid) != 0) return;
    s.child = fork();
    if (s.child == 0) {
        close(s.master);
        close(s.slave);
        close(job_pid[0]);
        take_terminal(terminal.c_str(), s.folder);
        if (as_job) run_program_as_job(job_pid[1], s);
        exec_program(s);
    }
    close(job_pid[1]);
    if (as_job && read(job_pid[0], &s.job, sizeof s.job) != sizeof s.job) s.job = -1;
    close(job_pid[0]);
}

// Waits until the program has written `text`, after the first `start` bytes of its output.
bool wait_for_text(session& s, const std::string& text, std::size_t start = 0) {
    const auto deadline = clock_type::now() + patience;
    while (s.seen.find(text, start) == std::string::npos) {
        if (remaining_ms(deadline) == 0) return false;
        collect_output(s, remaining_ms(deadline));
    }
    return true;
}

// The prompt is written before the keys are switched to raw; wait for the switch.
bool wait_for_raw_keys(session& s) {
    const auto deadline = clock_type::now() + patience;
    termios now{};
    while (tcgetattr(s.slave, &now) == 0 && (now.c_lflag & ICANON) != 0) {
        if (remaining_ms(deadline) == 0) return false;
        collect_output(s, 10);
    }
    return (now.c_lflag & ICANON) == 0;
}

// How the program ended, or nothing if it had to be killed for hanging.
std::optional<int> wait_for_end(session& s) {
    const auto deadline = clock_type::now() + patience;
    int status = 0;
    while (waitpid(s.child, &status, WNOHANG) == 0) {
        if (remaining_ms(deadline) == 0) return std::nullopt;
        collect_output(s, 10);
    }
    s.ended = true;
    collect_output(s, 0);
    return status;
}

// Waits until the process is stopped (job control), as the kernel reports its state.
bool wait_until_stopped(pid_t pid) {
    const auto deadline = clock_type::now() + patience;
    const std::string stat_path = "/proc/" + std::to_string(pid) + "/stat";
    for (;;) {
        std::ifstream stat(stat_path);
        std::string fields;
        std::getline(stat, fields);
        const auto after_name = fields.rfind(')');
        if (after_name != std::string::npos && fields.substr(after_name + 2, 1) == "T") return true;
        if (remaining_ms(deadline) == 0) return false;
        poll(nullptr, 0, 10);
    }
}

void expect_same_settings(const termios& before, const termios& after) {
    EXPECT_EQ(after.c_iflag, before.c_iflag);
    EXPECT_EQ(after.c_oflag, before.c_oflag);
    EXPECT_EQ(after.c_cflag, before.c_cflag);
    EXPECT_EQ(after.c_lflag, before.c_lflag);
    EXPECT_TRUE((after.c_lflag & ICANON) != 0 && (after.c_lflag & ECHO) != 0);
    for (std::size_t i = 0; i < NCCS; ++i) EXPECT_EQ(after.c_cc[i], before.c_cc[i]) << "c_cc " << i;
}

// Starts the program and brings it to the point where it waits for a key in raw mode.
void start_at_prompt(session& s, bool as_job = false) {
    start_session(s, as_job);
    ASSERT_GT(s.child, 0) << "could not start the program on a terminal";
    ASSERT_TRUE(wait_for_text(s, prompt)) << "no prompt; the terminal showed: " << s.seen;
    ASSERT_TRUE(wait_for_raw_keys(s)) << "the terminal never switched to raw keys";
}

void type(session& s, const std::string& keys) {
    ASSERT_EQ(write(s.master, keys.data(), keys.size()), static_cast<ssize_t>(keys.size()));
}

void expect_terminal_restored(const session& s) {
    termios after{};
    ASSERT_EQ(tcgetattr(s.slave, &after), 0);
    expect_same_settings(s.before, after);
}

std::string read_whole(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string key(cc_t terminal_key) {
    return std::string(1, static_cast<char>(terminal_key));
}

TEST(TerminalSession, TypedNameIsSavedAndTheTerminalRestored) {
    session s;
    s.plain = true;
    start_at_prompt(s);
    if (HasFatalFailure()) return;

    const std::string keys = "Zorg\r";
    ASSERT_EQ(write(s.master, keys.data(), keys.size()), static_cast<ssize_t>(keys.size()));
    const std::optional<int> status = wait_for_end(s);

    ASSERT_TRUE(status.has_value()) << "the program hung";
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << "status " << *status;
    EXPECT_TRUE(fs::exists(s.folder / "Zorg.txt"));
    // The prompt line and the echo are all the plain program writes, and each key shows once:
    // the program echoes it and the terminal does not.
    EXPECT_EQ(s.seen, prompt + "\r\nZorg\r\n");
    expect_terminal_restored(s);
}

// With -v the species is shown in one sentence, with its seed, before it is named, and the
// command that makes it again after.
TEST(TerminalSession, VerboseShowsTheSpeciesBeforeThePromptAndTheCommandAfter) {
    session s;
    s.options = {"-v"};
    start_at_prompt(s);
    if (HasFatalFailure()) return;

    type(s, "Zorg\r");
    const std::optional<int> status = wait_for_end(s);

    ASSERT_TRUE(status.has_value()) << "the program hung";
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << "status " << *status;
    EXPECT_EQ(s.seen,
              summary_sentence(generate_species(1)) + " (seed 1)\r\n" + prompt + "\r\nZorg\r\n" +
                  "Wrote Zorg.txt (seed 1: xenogen --seed 1 --name Zorg makes it again)\r\n");
}

// A search named at the prompt says, after saving, which seed it found and how to make that
// species again, as every run given options does.
TEST(TerminalSession, ASearchNamedAtThePromptSaysItsSeed) {
    session s;
    s.options = {"--where", "size>=big"};
    start_at_prompt(s);
    if (HasFatalFailure()) return;
    const std::vector<condition> big = {parse_condition("size>=big").parsed};
    creature_data_type scratch;
    item_pool items;
    std::uint64_t match = 1;
    while (!seed_matches(match, big, scratch, items)) ++match;
    ASSERT_NE(match, 1u) << "the match should not be the seed the search starts from";

    type(s, "Zorg\r");
    const std::optional<int> status = wait_for_end(s);

    ASSERT_TRUE(status.has_value()) << "the program hung";
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << "status " << *status;
    const std::string seed = std::to_string(match);
    EXPECT_EQ(s.seen, prompt + "\r\nZorg\r\nWrote Zorg.txt (seed " + seed + ": xenogen --seed " +
                          seed + " --name Zorg makes it again)\r\n");
    creature_data_type expected = generate_species(match);
    expected.name = "Zorg";
    EXPECT_EQ(read_whole(s.folder / "Zorg.txt"), report_text(expected));
}

TEST(TerminalSession, RefusedOrUnwritableNamesAreAskedAgain) {
    session s;
    start_at_prompt(s);
    if (HasFatalFailure()) return;
    fs::create_directory(s.folder / "Taken.txt");
    std::ofstream(s.folder / "Kept.txt") << "kept";
    fs::permissions(s.folder / "Kept.txt", fs::perms::owner_read | fs::perms::group_read);

    type(s, "a/b\r");
    ASSERT_TRUE(wait_for_text(s, "refused name 'a/b'")) << s.seen;
    ASSERT_TRUE(wait_for_text(s, prompt, s.seen.find("refused name 'a/b'"))) << s.seen;
    type(s, "Taken\r");
    ASSERT_TRUE(wait_for_text(s, "cannot create 'Taken.txt'")) << s.seen;
    ASSERT_TRUE(wait_for_text(s, prompt, s.seen.find("cannot create 'Taken.txt'"))) << s.seen;
    type(s, "Kept\r");  // write-protected: not even asked about
    ASSERT_TRUE(wait_for_text(s, "cannot replace 'Kept.txt'")) << s.seen;
    ASSERT_TRUE(wait_for_text(s, prompt, s.seen.find("cannot replace 'Kept.txt'"))) << s.seen;
    type(s, "Zorg\r");
    const std::optional<int> status = wait_for_end(s);

    ASSERT_TRUE(status.has_value()) << "the program hung";
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << "status " << *status;
    EXPECT_NE(s.seen.find("xenogen: refused name 'a/b': a name may not contain '/'"),
              std::string::npos);
    EXPECT_NE(s.seen.find("xenogen: cannot create 'Taken.txt': Is a directory"), std::string::npos);
    EXPECT_NE(s.seen.find("xenogen: cannot replace 'Kept.txt': it is write-protected"),
              std::string::npos);
    EXPECT_EQ(s.seen.find("Replace it?"), std::string::npos);
    EXPECT_EQ(std::ifstream(s.folder / "Kept.txt").rdbuf()->sgetc(), 'k');
    EXPECT_TRUE(fs::exists(s.folder / "Zorg.txt"));
    expect_terminal_restored(s);
}

TEST(TerminalSession, TabFillsInASuggestedNameAndTabAgainTheNext) {
    session s;
    start_at_prompt(s);
    if (HasFatalFailure()) return;

    type(s, "\t\t\r");
    const std::optional<int> status = wait_for_end(s);

    ASSERT_TRUE(status.has_value()) << "the program hung";
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << "status " << *status;
    const std::vector<std::string> names = first_names(generate_species(1), 1, 2);
    EXPECT_TRUE(fs::exists(s.folder / (names[1] + ".txt"))) << s.seen;
    std::string erased;
    for (std::size_t i = 0; i < names[0].size(); ++i) erased += "\b \b";
    const std::string after_prompt = s.seen.substr(s.seen.find(prompt) + prompt.size());
    EXPECT_TRUE(after_prompt.starts_with("\r\n" + names[0] + erased + names[1] + "\r\n"))
        << after_prompt;
    expect_terminal_restored(s);
}

TEST(TerminalSession, EndOfFileKeyOnAnEmptyNameCancels) {
    session s;
    start_at_prompt(s);
    if (HasFatalFailure()) return;

    type(s, "ab\b\b" + key(s.before.c_cc[VEOF]));
    const std::optional<int> status = wait_for_end(s);

    ASSERT_TRUE(status.has_value()) << "the program hung";
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 1) << "status " << *status;
    EXPECT_NE(s.seen.find("cancelled"), std::string::npos) << s.seen;
    EXPECT_TRUE(fs::is_empty(s.folder)) << "a report was written";
    expect_terminal_restored(s);
}

// The terminal's own erase keys (Backspace, Ctrl-U and Ctrl-W) edit the name, and so does the
// Delete key, which sends an escape sequence.
TEST(TerminalSession, EraseKeysEditTheName) {
    session s;
    start_at_prompt(s);
    if (HasFatalFailure()) return;

    const std::string delete_key = "\x1b[3~";
    type(s, "xyz" + key(s.before.c_cc[VKILL]) + "Big Bad" + key(s.before.c_cc[VWERASE]) + "Zorgxy" +
                key(s.before.c_cc[VERASE]) + delete_key + "\r");
    const std::optional<int> status = wait_for_end(s);

    ASSERT_TRUE(status.has_value()) << "the program hung";
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << "status " << *status;
    EXPECT_TRUE(fs::exists(s.folder / "Big Zorg.txt")) << s.seen;
}

TEST(TerminalSession, ReusedNameAsksBeforeReplacingAndKeepsPermissions) {
    session s;
    start_at_prompt(s);
    if (HasFatalFailure()) return;
    {
        std::ofstream old(s.folder / "Zorg.txt");
        old << "old report";
    }
    fs::permissions(s.folder / "Zorg.txt", fs::perms::owner_read | fs::perms::owner_write);
    const std::string question = "Zorg.txt exists. Replace it? [y/N] ";

    type(s, "Zorg\r");
    ASSERT_TRUE(wait_for_text(s, question)) << s.seen;
    type(s, "n\r");
    ASSERT_TRUE(wait_for_text(s, prompt, s.seen.find(question))) << "no new prompt: " << s.seen;
    EXPECT_EQ(std::ifstream(s.folder / "Zorg.txt").rdbuf()->sgetc(), 'o') << "replaced on no";

    const std::size_t second_prompt = s.seen.rfind(prompt);
    type(s, "Zorg\r");
    ASSERT_TRUE(wait_for_text(s, question, second_prompt)) << s.seen;
    type(s, "y\r");
    const std::optional<int> status = wait_for_end(s);

    ASSERT_TRUE(status.has_value()) << "the program hung";
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << "status " << *status;
    std::ifstream report(s.folder / "Zorg.txt");
    std::string first_line;
    std::getline(report, first_line);
    EXPECT_EQ(first_line.rfind("KESH-CREATURE NAME", 0), 0u) << first_line;
    EXPECT_EQ(fs::status(s.folder / "Zorg.txt").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
    expect_terminal_restored(s);
}

struct interruption {
    const char* what;
    int signal_number;
    bool by_key;  // the terminal's interrupt key (Ctrl-C) rather than kill(2)
};

TEST(TerminalSession, SignalAtThePromptRestoresTheTerminalAndKills) {
    const std::vector<interruption> interruptions = {
        {"Ctrl-C", SIGINT, true},
        {"SIGTERM", SIGTERM, false},
        {"SIGHUP", SIGHUP, false},
    };
    for (const auto& cut : interruptions) {
        SCOPED_TRACE(cut.what);
        session s;
        start_at_prompt(s);
        if (HasFatalFailure()) return;

        const std::string typed_first = "Zo";
        ASSERT_EQ(write(s.master, typed_first.data(), typed_first.size()), 2);
        if (cut.by_key) {
            const char interrupt_key = static_cast<char>(s.before.c_cc[VINTR]);
            ASSERT_EQ(write(s.master, &interrupt_key, 1), 1);
        } else {
            // Let the typed keys reach the program first, so it is mid-name when the signal comes.
            ASSERT_TRUE(wait_for_text(s, typed_first, s.seen.find(prompt)));
            kill(s.child, cut.signal_number);
        }
        const std::optional<int> status = wait_for_end(s);

        ASSERT_TRUE(status.has_value()) << "the program hung";
        EXPECT_TRUE(WIFSIGNALED(*status) && WTERMSIG(*status) == cut.signal_number)
            << "status " << *status;
        EXPECT_TRUE(fs::is_empty(s.folder)) << "a report was left behind";
        expect_terminal_restored(s);
    }
}

TEST(TerminalSession, StoppedAtThePromptHandsTheTerminalBackAndRedrawsWhenContinued) {
    session s;
    start_at_prompt(s, true);
    if (HasFatalFailure()) return;
    ASSERT_GT(s.job, 0) << "the program did not start as a job";

    ASSERT_EQ(write(s.master, "Zo", 2), 2);
    ASSERT_TRUE(wait_for_text(s, "Zo", s.seen.find(prompt)));
    kill(s.job, SIGTSTP);
    ASSERT_TRUE(wait_until_stopped(s.job)) << "Ctrl-Z did not stop the program";
    termios while_stopped{};
    ASSERT_EQ(tcgetattr(s.slave, &while_stopped), 0);
    expect_same_settings(s.before, while_stopped);

    const std::size_t before_continuing = s.seen.size();
    kill(s.job, SIGCONT);
    ASSERT_TRUE(wait_for_raw_keys(s)) << "raw keys were not taken back after continuing";
    EXPECT_TRUE(wait_for_text(s, prompt + "\r\nZo", before_continuing))
        << "the prompt and the name so far were not drawn again: " << s.seen;
    ASSERT_EQ(write(s.master, "rg\r", 3), 3);
    const std::optional<int> status = wait_for_end(s);

    ASSERT_TRUE(status.has_value()) << "the program hung";
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << "status " << *status;
    EXPECT_TRUE(fs::exists(s.folder / "Zorg.txt")) << "the name typed before and after the stop";
    expect_terminal_restored(s);
}

}  // namespace

// A cast's notes folder that exists is never written into: at a terminal another sector name is
// asked for, as a report's name is asked for again.
TEST(TerminalSession, ATakenNotesFolderAsksForAnotherSectorName) {
    session s;
    s.options = {"--cast", "2", "--name", "Reach", "--format", "markdown"};
    s.folders = {"Reach"};
    start_session(s);
    ASSERT_GT(s.child, 0) << "could not start the program on a terminal";
    const std::string question = "Reach/ exists; enter another sector name (Ctrl-D to cancel)";
    ASSERT_TRUE(wait_for_text(s, question)) << s.seen;
    ASSERT_TRUE(wait_for_raw_keys(s)) << "the terminal never switched to raw keys";

    type(s, "A|B\r");
    ASSERT_TRUE(wait_for_text(s, "refused name 'A|B'")) << s.seen;
    ASSERT_TRUE(wait_for_text(s, question, s.seen.find("refused name 'A|B'"))) << s.seen;
    type(s, "Drift\r");
    const std::optional<int> status = wait_for_end(s);

    ASSERT_TRUE(status.has_value()) << "the program hung";
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << "status " << *status;
    EXPECT_TRUE(fs::exists(s.folder / "Drift" / "Drift.md")) << s.seen;
    EXPECT_TRUE(fs::is_empty(s.folder / "Reach"));
    expect_terminal_restored(s);
}

TEST(TerminalSession, CancellingTheSectorQuestionWritesNothing) {
    session s;
    s.options = {"--cast", "2", "--name", "Reach", "--format", "markdown"};
    s.folders = {"Reach"};
    start_session(s);
    ASSERT_GT(s.child, 0) << "could not start the program on a terminal";
    ASSERT_TRUE(wait_for_text(s, "Reach/ exists")) << s.seen;
    ASSERT_TRUE(wait_for_raw_keys(s)) << "the terminal never switched to raw keys";

    type(s, key(s.before.c_cc[VEOF]));
    const std::optional<int> status = wait_for_end(s);

    ASSERT_TRUE(status.has_value()) << "the program hung";
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 1) << "status " << *status;
    EXPECT_NE(s.seen.find("cancelled"), std::string::npos) << s.seen;
    EXPECT_EQ(std::distance(fs::directory_iterator(s.folder), fs::directory_iterator()), 1);
    EXPECT_TRUE(fs::is_empty(s.folder / "Reach"));
    expect_terminal_restored(s);
}
