/*
 * Installs one handler for a set of signals; while it runs, it blocks the whole set, and after the
 * first delivery the action reverts to the default.
 */
#include "app/signal_handlers.hpp"

void install_last_handler(std::span<const int> signals, void (*handler)(int),
                          std::span<struct sigaction> previous) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    for (const int signal_number : signals) sigaddset(&action.sa_mask, signal_number);
    action.sa_flags = SA_RESETHAND;
    for (std::size_t i = 0; i < signals.size(); ++i) {
        struct sigaction before {};
        sigaction(signals[i], nullptr, &before);
        if (!previous.empty()) previous[i] = before;
        // A signal that was ignored stays ignored. When previous is given, it receives each
        // signal's prior action at the same index.
        if (before.sa_handler == SIG_IGN) continue;
        sigaction(signals[i], &action, nullptr);
    }
}
