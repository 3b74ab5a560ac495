#pragma once

#include <signal.h>

#include <span>

// Installs `handler` for each of `signals` that is not ignored, with all of `signals` held
// while it runs and with SA_RESETHAND, so that the handler can tidy up and then end the program
// by raising the signal again, which then takes its default action. A signal ignored before
// stays ignored. When `previous` is given, it receives the action each signal had before, in
// the same order, so that it can be put back.
void install_last_handler(std::span<const int> signals, void (*handler)(int),
                          std::span<struct sigaction> previous = {});
