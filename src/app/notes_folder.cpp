#include "app/notes_folder.hpp"

#include <fcntl.h>
#include <signal.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <stdexcept>

#include "app/messages.hpp"
#include "app/signal_handlers.hpp"

namespace {

// The temporary folder and the files in it so far, for the signal handler: fixed buffers it can
// read, large enough for a cast's largest folder (64 species, the index and the map), each path
// the folder's short name, '/', and a file name of at most 255 bytes.
constexpr char folder_pattern[] = ".xenogen-XXXXXX";
constexpr std::size_t most_files = 70;
constexpr std::size_t path_room = sizeof folder_pattern + 1 + 255;
char folder_path[sizeof folder_pattern] = {};
char file_paths[most_files][path_room] = {};
volatile sig_atomic_t folder_exists = 0;
volatile sig_atomic_t files_made = 0;

// Only async-signal-safe calls; the action is the default again (SA_RESETHAND), so the signal
// raised here ends the program once the handler returns.
extern "C" void remove_folder_and_die(int signal_number) {
    for (sig_atomic_t k = 0; k < files_made; ++k) ::unlink(file_paths[k]);
    if (folder_exists) ::rmdir(folder_path);
    ::raise(signal_number);
}

// Runs `step` with the removing signals held, so that no signal comes between making a folder or
// a file and recording it for the handler; errno is what `step` left.
template <typename Step>
auto with_signals_held(Step step) {
    sigset_t held;
    sigemptyset(&held);
    for (const int signal_number : removing_signals) sigaddset(&held, signal_number);
    sigset_t before;
    ::sigprocmask(SIG_BLOCK, &held, &before);
    const auto result = step();
    const int saved_errno = errno;
    ::sigprocmask(SIG_SETMASK, &before, nullptr);
    errno = saved_errno;
    return result;
}

folder_failure failed_to(const char* action) {
    return {.action = action, .error = errno};
}

bool make_temporary_folder() {
    return with_signals_held([] {
        std::memcpy(folder_path, folder_pattern, sizeof folder_pattern);
        files_made = 0;
        folder_exists = ::mkdtemp(folder_path) != nullptr;
        return static_cast<bool>(folder_exists);
    });
}

// Removes what the temporary folder holds and the folder itself.
void remove_temporary_folder() {
    with_signals_held([] {
        for (sig_atomic_t k = 0; k < files_made; ++k) ::unlink(file_paths[k]);
        files_made = 0;
        if (folder_exists) ::rmdir(folder_path);
        folder_exists = 0;
        return 0;
    });
}

// Creates one file in the temporary folder, recorded for the handler; its descriptor.
int create_file(const std::string& name) {
    return with_signals_held([&] {
        char* path = file_paths[files_made];
        std::memcpy(path, folder_path, sizeof folder_pattern - 1);
        path[sizeof folder_pattern - 1] = '/';
        std::memcpy(path + sizeof folder_pattern, name.c_str(), name.size() + 1);
        const int fd = ::open(path, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) files_made = files_made + 1;
        return fd;
    });
}

folder_failure write_note(const note_file& note) {
    const int fd = create_file(note.name);
    if (fd < 0) return failed_to("create");
    folder_failure failure;
    if (!write_all(fd, note.content) || ::fsync(fd) != 0) failure = failed_to("write");
    if (::close(fd) != 0 && !failure) failure = failed_to("write");
    return failure;
}

// The folder's own entries flushed, so that its files are there after a crash once it has its
// name.
folder_failure flush_folder() {
    const int fd = ::open(folder_path, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return failed_to("write");
    folder_failure failure;
    if (::fsync(fd) != 0) failure = failed_to("write");
    ::close(fd);
    return failure;
}

// Gives the temporary folder its name, unless something has it already. Where the file system
// cannot rename without replacing, a folder that appeared after the check would be replaced only
// if empty, as rename() replaces no folder that holds anything.
folder_failure name_folder(const std::string& folder) {
    if (::renameat2(AT_FDCWD, folder_path, AT_FDCWD, folder.c_str(), RENAME_NOREPLACE) == 0) {
        return {};
    }
    if (errno != EINVAL && errno != ENOSYS) return failed_to("create");
    if (name_taken(folder)) {
        errno = EEXIST;
        return failed_to("create");
    }
    if (::rename(folder_path, folder.c_str()) != 0) return failed_to("create");
    return {};
}

folder_failure fill_folder(const std::vector<note_file>& notes) {
    // a new folder gets what mkdir gives it, 0777 less the umask, rather than mkdtemp's 0700
    const mode_t mask = ::umask(0);
    ::umask(mask);
    if (::chmod(folder_path, 0777 & ~mask) != 0) return failed_to("create");
    for (const note_file& note : notes) {
        if (folder_failure failure = write_note(note)) return failure;
    }
    return flush_folder();
}

}  // namespace

bool name_taken(const std::string& path) {
    struct stat entry {};
    return ::lstat(path.c_str(), &entry) == 0;
}

folder_failure write_notes_folder(const std::string& folder, const std::vector<note_file>& notes) {
    if (notes.size() > most_files) throw std::logic_error("more notes than a folder takes");
    if (name_taken(folder)) {
        errno = EEXIST;
        return failed_to("create");
    }
    if (!make_temporary_folder()) return failed_to("create");
    folder_failure failure = fill_folder(notes);
    if (!failure) failure = name_folder(folder);
    if (failure) {
        remove_temporary_folder();
        return failure;
    }
    // named, the folder is no longer the handler's to remove
    with_signals_held([] {
        files_made = 0;
        folder_exists = 0;
        return 0;
    });
    return {};
}

void remove_temporary_folder_on_signals() {
    install_last_handler(removing_signals, remove_folder_and_die);
}
