#pragma once

#include <signal.h>

#include <array>
#include <span>

// The signals that end the program after it has removed what it was writing: an interrupt, a
// request to end, a closed terminal, a quit, a closed pipe and a file grown past its limit.
inline constexpr std::array<int, 6> removing_signals{SIGINT,  SIGTERM, SIGHUP,
                                                     SIGQUIT, SIGPIPE, SIGXFSZ};

// Installs `handler` for each of `signals` that is not ignored, with all of `signals` held
// while it runs and with SA_RESETHAND, so that the handler can tidy up and then end the program
// by raising the signal again, which then takes its default action. A signal ignored before
// stays ignored. When `previous` is given, it receives the action each signal had before, in
// the same order, so that it can be put back.
void install_last_handler(std::span<const int> signals, void (*handler)(int),
                          std::span<struct sigaction> previous = {});
