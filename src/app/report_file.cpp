#include "app/report_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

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

// The permissions a newly created file normally gets: 0666 less the umask.
mode_t new_file_mode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

std::string failure(const char* what) {
    return std::string(what) + ": " + std::strerror(errno);
}

std::string fill_temporary(int fd, std::string_view content) {
    if (::fchmod(fd, new_file_mode()) != 0) return failure("cannot set permissions");
    if (!write_all(fd, content)) return failure("cannot write");
    if (::fsync(fd) != 0) return failure("cannot flush to disk");
    return {};
}

}  // namespace

std::string replace_file(const std::string& path, std::string_view content) {
    // A short fixed temporary name, so that any name short enough for the report itself fits.
    std::vector<char> temporary{'.', 'x', 'e', 'n', 'o', 'g', 'e', 'n',
                                '-', 'X', 'X', 'X', 'X', 'X', 'X', '\0'};
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) return failure("cannot create a file in the current directory");

    std::string error = fill_temporary(fd, content);
    if (::close(fd) != 0 && error.empty()) error = failure("cannot write");
    if (error.empty() && ::rename(temporary.data(), path.c_str()) != 0)
        error = failure("cannot create");
    if (!error.empty()) ::unlink(temporary.data());
    return error;
}
