/*
 * Output helpers over POSIX write. write_all loops until every byte is written, and say, complain
 * and write_stdout build on it to add a line end, the program's prefix, or a report of the
 * failure.
 */
#include "app/messages.hpp"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "core/text.hpp"

bool write_all(int fd, std::string_view content) {
    while (!content.empty()) {
        const ssize_t written = ::write(fd, content.data(), content.size());
        if (written < 0) {
            // A signal interrupted the write before any byte went out, so the same bytes are
            // written again.
            if (errno == EINTR) continue;
            return false;
        }
        content.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

bool say(std::string_view line) {
    std::string text(line);
    text += '\n';
    return write_all(STDERR_FILENO, text);
}

void complain(std::string_view message) {
    say(std::string("xenogen: ").append(message));
}

int write_stdout(std::string_view text) {
    if (write_all(STDOUT_FILENO, text)) return 0;
    complain(c("cannot write to standard output: ", std::strerror(errno)));
    return 1;
}
