#include "app/messages.hpp"

#include <unistd.h>

#include <string>

#include "app/report_file.hpp"

bool say(std::string_view line) {
    std::string text(line);
    text += '\n';
    return write_all(STDERR_FILENO, text);
}

void complain(std::string_view message) {
    say(std::string("xenogen: ").append(message));
}
