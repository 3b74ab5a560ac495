#include "app/messages.hpp"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "app/report_file.hpp"
#include "core/text.hpp"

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
