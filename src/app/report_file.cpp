#include "app/report_file.hpp"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "app/signal_handlers.hpp"

bool write_all(int fd, std::string_view content) {
    while (!content.empty()) {
        const ssize_t written = ::write(fd, content.data(), content.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        content.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

namespace {

constexpr std::array<int, 6> removing_signals{SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE, SIGXFSZ};

// The temporary file that exists right now, for the signal handler: a short fixed name, so that
// any name short enough for the report itself fits, held in a fixed buffer the handler can read.
constexpr char temporary_pattern[] = ".xenogen-XXXXXX";
char temporary_path[sizeof temporary_pattern] = {};
volatile sig_atomic_t temporary_exists = 0;

// Only async-signal-safe calls. Installed with SA_RESETHAND, so the signal's action is the
// default again: raised here, it is held until the handler returns and then ends the program.
extern "C" void remove_temporary_and_die(int signal_number) {
    if (temporary_exists) ::unlink(temporary_path);
    ::raise(signal_number);
}

sigset_t removing_signal_set() {
    sigset_t set;
    sigemptyset(&set);
    for (const int signal_number : removing_signals) sigaddset(&set, signal_number);
    return set;
}

// Creates the temporary file and records it for the handler, with the signals held meanwhile,
// so that no signal can come between its creation and its record. Returns its descriptor.
int create_temporary() {
    const sigset_t held = removing_signal_set();
    sigset_t before;
    ::sigprocmask(SIG_BLOCK, &held, &before);
    std::memcpy(temporary_path, temporary_pattern, sizeof temporary_pattern);
    const int fd = ::mkstemp(temporary_path);
    const int saved_errno = errno;
    temporary_exists = fd >= 0;
    ::sigprocmask(SIG_SETMASK, &before, nullptr);
    errno = saved_errno;
    return fd;
}

// The permission bits for the report at `path`: those of the regular file there, or what a
// new file normally gets, 0666 less the umask.
mode_t report_mode(const std::string& path) {
    struct stat existing {};
    if (::lstat(path.c_str(), &existing) == 0 && S_ISREG(existing.st_mode)) {
        return existing.st_mode & 0777;
    }
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

file_failure failed(const char* action) {
    return {.action = action, .error = errno};
}

file_failure fill_temporary(int fd, const std::string& path, std::string_view content) {
    if (::fchmod(fd, report_mode(path)) != 0) return failed("write");
    if (!write_all(fd, content)) return failed("write");
    if (::fsync(fd) != 0) return failed("write");
    return {};
}

// Moves the temporary file to `path`, where nothing may be when `keep_existing` is set: the
// kernel's no-replace rename, or on a file system without it a hard link, which is never made
// over an existing name.
int move_into_place(const std::string& path, bool keep_existing) {
    if (!keep_existing) return ::rename(temporary_path, path.c_str());
    if (::renameat2(AT_FDCWD, temporary_path, AT_FDCWD, path.c_str(), RENAME_NOREPLACE) == 0) {
        return 0;
    }
    if (errno != EINVAL && errno != ENOSYS) return -1;
    if (::link(temporary_path, path.c_str()) != 0) return -1;
    ::unlink(temporary_path);
    return 0;
}

file_failure write_through_temporary(const std::string& path, std::string_view content,
                                     bool keep_existing) {
    const int fd = create_temporary();
    if (fd < 0) return failed("create");

    file_failure failure = fill_temporary(fd, path, content);
    if (::close(fd) != 0 && !failure) failure = failed("write");
    if (!failure && move_into_place(path, keep_existing) != 0) failure = failed("create");
    if (failure) ::unlink(temporary_path);
    // A signal that comes before the next line unlinks a name that no longer exists: harmless.
    temporary_exists = 0;
    return failure;
}

}  // namespace

file_failure replace_refusal(const std::string& path) {
    struct stat existing {};
    if (::lstat(path.c_str(), &existing) != 0 || !S_ISREG(existing.st_mode)) return {};
    if ((existing.st_mode & S_IWUSR) != 0) return {};
    return {.action = "replace", .error = EACCES, .write_protected = true};
}

file_failure replace_file(const std::string& path, std::string_view content) {
    if (file_failure refusal = replace_refusal(path)) return refusal;
    return write_through_temporary(path, content, false);
}

file_failure create_new_file(const std::string& path, std::string_view content) {
    return write_through_temporary(path, content, true);
}

bool entry_exists(const std::string& path) {
    struct stat entry {};
    return ::lstat(path.c_str(), &entry) == 0;
}

void remove_temporary_on_signals() {
    install_last_handler(removing_signals, remove_temporary_and_die);
}
