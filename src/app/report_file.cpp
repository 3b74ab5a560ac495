#include "app/report_file.hpp"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "app/messages.hpp"
#include "app/name_rules.hpp"
#include "app/signal_handlers.hpp"
#include "core/creature_name.hpp"
#include "core/quoting.hpp"
#include "core/text.hpp"
#include "names/auto_names.hpp"

namespace {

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

// Whether anything is at `path`: a file, a directory, or a symbolic link, leading anywhere.
bool entry_exists(const std::string& path) {
    struct stat entry {};
    return ::lstat(path.c_str(), &entry) == 0;
}

}  // namespace

std::string report_file_name(std::string_view name, std::string_view extension) {
    return c(name, extension);
}

std::string batch_file_refusal(std::string_view name, std::uint64_t count,
                               std::string_view extension) {
    if (report_file_name(numbered_name(name, count), extension).size() <= file_name_max) return {};
    return "refused name " + quoted(name) + ": with --count " + std::to_string(count) +
           " the last file name would be longer than " + std::to_string(file_name_max) + " bytes";
}

file_failure replace_refusal(const std::string& path) {
    struct stat existing {};
    if (::lstat(path.c_str(), &existing) != 0 || !S_ISREG(existing.st_mode)) return {};
    if ((existing.st_mode & S_IWUSR) != 0) return {};
    return {.action = "replace", .error = EACCES, .write_protected = true};
}

file_failure save_report(const std::string& file, const creature_data_type& creature,
                         report_format format, std::uint64_t seed, existing_report existing) {
    const bool keep_existing = existing == existing_report::keep;
    if (!keep_existing) {
        if (file_failure refusal = replace_refusal(file)) return refusal;
    }
    return write_through_temporary(file, report_document(format, creature, seed), keep_existing);
}

file_failure save_document(const std::string& file, std::string_view content) {
    if (file_failure refusal = replace_refusal(file)) return refusal;
    return write_through_temporary(file, content, false);
}

file_failure save_auto_named_report(creature_data_type& creature, auto_names& names,
                                    report_format format, std::uint64_t seed, saved_report& saved) {
    const std::string_view extension = file_extension(format);
    for (;;) {
        saved.file = report_file_name(creature.name, extension);
        if (!entry_exists(saved.file)) {
            const file_failure failure =
                save_report(saved.file, creature, format, seed, existing_report::keep);
            if (failure.error != EEXIST) return failure;  // written, or failed for good
        }
        if (saved.kept.empty()) saved.kept = saved.file;
        write_next_auto_name(creature.name, names);
    }
}

bool report_exists(const std::string& path) {
    struct stat entry {};
    return ::lstat(path.c_str(), &entry) == 0 && !S_ISDIR(entry.st_mode);
}

void complain_about(const std::string& file, const file_failure& failure) {
    const std::string why =
        failure.write_protected ? "it is write-protected" : std::strerror(failure.error);
    complain("cannot " + std::string(failure.action) + " " + quoted(file) + ": " + why);
}

bool disk_full(const file_failure& failure) {
    return failure && (failure.error == ENOSPC || failure.error == EDQUOT);
}

void remove_temporary_on_signals() {
    install_last_handler(removing_signals, remove_temporary_and_die);
}
