#pragma once

#include <signal.h>
#include <termios.h>

#include <array>

// The signals after which the terminal gets its settings back before the program dies of them.
inline constexpr std::array<int, 6> restoring_signals{SIGINT,  SIGTERM, SIGHUP,
                                                      SIGQUIT, SIGPIPE, SIGABRT};

// While it lives, a terminal on `fd` delivers each key at once and does not echo it; the keys
// that raise signals (Ctrl-C) keep working. When the guard ends, the terminal gets its settings
// back; so it does when one of `restoring_signals` arrives meanwhile, after which the program
// dies of that signal as usual. Stopped by Ctrl-Z (SIGTSTP), the program hands the terminal back
// as it was and takes raw keys again when continued, which wait_for_key() reports. A signal
// ignored before keeps being ignored. Does nothing when `fd` is not a terminal. Only one guard
// may live at a time.
struct raw_keys_guard {
    explicit raw_keys_guard(int fd);
    ~raw_keys_guard();
    raw_keys_guard(const raw_keys_guard&) = delete;
    raw_keys_guard& operator=(const raw_keys_guard&) = delete;

    int fd = -1;      // the terminal switched to raw keys, or -1 when none was
    termios saved{};  // its settings before
    std::array<struct sigaction, restoring_signals.size()> previous{};  // handlers before
    struct sigaction previous_stop {};                                  // SIGTSTP handler before
    std::array<int, 2> resume_pipe{-1, -1};  // a byte arrives here each time it is continued
};

// Waits until the guarded terminal has a key to read, or the program was stopped and continued
// meanwhile; true in the second case, so that the prompt can be drawn again. Returns false at
// once when the guard holds no terminal.
bool wait_for_key(const raw_keys_guard& guard);

// The line-editing keys, which raw keys deliver as plain bytes; -1 for a key that is not there.
struct editing_keys {
    int end_of_input = -1;  // end of input, on a terminal its end-of-file key (Ctrl-D)
    int erase_line = 21;    // erases the whole line (Ctrl-U)
    int erase_word = 23;    // erases the last word (Ctrl-W)
};

// The editing keys of the guarded terminal, as it is set up (VEOF, VKILL, VWERASE); the
// defaults above, without an end-of-input key, when the guard holds no terminal.
editing_keys editing_keys_of(const raw_keys_guard& guard);
