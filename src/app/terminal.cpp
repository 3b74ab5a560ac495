#include "app/terminal.hpp"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>

#include "app/signal_handlers.hpp"

namespace {

// What a signal handler needs to give the terminal its settings back. Set before the handlers
// are installed, cleared after they are removed.
int restore_fd = -1;
termios restore_settings{};
termios raw_settings{};
int resume_notice_fd = -1;  // the write end of the guard's resume pipe

void set_terminal(int fd, const termios& settings) {
    while (tcsetattr(fd, TCSANOW, &settings) != 0 && errno == EINTR) {}
}

// Only async-signal-safe calls. The handler was installed with SA_RESETHAND, so the signal's
// action is the default again; raised here it is held until the handler returns, then ends the
// program as the signal normally would.
extern "C" void restore_and_die(int signal_number) {
    if (restore_fd >= 0) tcsetattr(restore_fd, TCSANOW, &restore_settings);
    raise(signal_number);
}

extern "C" void restore_and_stop(int);

void set_stop_handler() {
    struct sigaction action {};
    action.sa_handler = restore_and_stop;
    sigemptyset(&action.sa_mask);
    sigaction(SIGTSTP, &action, nullptr);
}

// Ctrl-Z: the shell gets the terminal back as it was while the program is stopped, and the
// keys are raw again when it continues. Only async-signal-safe calls.
extern "C" void restore_and_stop(int signal_number) {
    const int saved_errno = errno;
    if (restore_fd >= 0) tcsetattr(restore_fd, TCSANOW, &restore_settings);
    struct sigaction stop {};
    stop.sa_handler = SIG_DFL;
    sigemptyset(&stop.sa_mask);
    sigaction(signal_number, &stop, nullptr);
    sigset_t just_this;
    sigemptyset(&just_this);
    sigaddset(&just_this, signal_number);
    sigprocmask(SIG_UNBLOCK, &just_this, nullptr);
    raise(signal_number);  // the program stops here until it is continued
    set_stop_handler();
    if (restore_fd >= 0) tcsetattr(restore_fd, TCSANOW, &raw_settings);
    if (resume_notice_fd >= 0) {
        const char notice = 0;
        [[maybe_unused]] const ssize_t sent = write(resume_notice_fd, &notice, 1);
    }
    errno = saved_errno;
}

void install_handlers(raw_keys_guard& guard) {
    install_last_handler(restoring_signals, restore_and_die, guard.previous);
    sigaction(SIGTSTP, nullptr, &guard.previous_stop);
    if (guard.previous_stop.sa_handler != SIG_IGN) set_stop_handler();
}

void remove_handlers(const raw_keys_guard& guard) {
    for (std::size_t i = 0; i < restoring_signals.size(); ++i) {
        sigaction(restoring_signals[i], &guard.previous[i], nullptr);
    }
    sigaction(SIGTSTP, &guard.previous_stop, nullptr);
}

// No line buffering and no echo; signal keys, input and output conversions stay as they were.
termios raw_keys_settings(termios settings) {
    settings.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
    settings.c_lflag |= ISIG;
    settings.c_cc[VMIN] = 1;
    settings.c_cc[VTIME] = 0;
    return settings;
}

}  // namespace

raw_keys_guard::raw_keys_guard(int terminal_fd) {
    if (!isatty(terminal_fd) || tcgetattr(terminal_fd, &saved) != 0) return;
    fd = terminal_fd;
    restore_settings = saved;
    raw_settings = raw_keys_settings(saved);
    restore_fd = fd;
    if (pipe2(resume_pipe.data(), O_CLOEXEC | O_NONBLOCK) == 0) resume_notice_fd = resume_pipe[1];
    install_handlers(*this);
    set_terminal(fd, raw_settings);
}

raw_keys_guard::~raw_keys_guard() {
    if (fd < 0) return;
    set_terminal(fd, saved);
    remove_handlers(*this);
    restore_fd = -1;
    resume_notice_fd = -1;
    for (const int end : resume_pipe) {
        if (end >= 0) close(end);
    }
}

bool wait_for_key(const raw_keys_guard& guard) {
    if (guard.fd < 0 || guard.resume_pipe[0] < 0) return false;
    std::array<pollfd, 2> watched{{{.fd = guard.fd, .events = POLLIN, .revents = 0},
                                   {.fd = guard.resume_pipe[0], .events = POLLIN, .revents = 0}}};
    while (poll(watched.data(), watched.size(), -1) < 0) {
        if (errno != EINTR) return false;  // the read that follows reports the trouble
    }
    if ((watched[1].revents & POLLIN) == 0) return false;
    std::array<char, 16> notices{};
    while (read(guard.resume_pipe[0], notices.data(), notices.size()) > 0) {}
    return true;
}

namespace {

int terminal_key(const termios& settings, int index) {
    const cc_t key = settings.c_cc[index];
    return key == _POSIX_VDISABLE ? -1 : key;
}

}  // namespace

editing_keys editing_keys_of(const raw_keys_guard& guard) {
    if (guard.fd < 0) return {};
    return {
        .end_of_input = terminal_key(guard.saved, VEOF),
        .erase_line = terminal_key(guard.saved, VKILL),
        .erase_word = terminal_key(guard.saved, VWERASE),
    };
}
