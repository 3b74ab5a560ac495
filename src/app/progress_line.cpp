/*
 * Times and words the progress line on standard error. start_progress_line enables it only when
 * the descriptor is a terminal. The update template in the header calls progress_due and then
 * draw, so the text is built only when a redraw is due. The fields started, drawn and shown are
 * shared between these calls, and finish relies on shown to know whether there is anything to
 * erase.
 */
#include "app/progress_line.hpp"

#include <unistd.h>

#include <cstdio>

#include "app/messages.hpp"
#include "core/quoting.hpp"
#include "core/text.hpp"

namespace {

using std::chrono::milliseconds;
using std::chrono::steady_clock;

// Work shorter than a second never shows a line; after that, the line is redrawn at most every
// quarter second.
constexpr milliseconds quiet_start{1000};
constexpr milliseconds redraw_every{250};

// Back to the start of the line and erase it.
constexpr std::string_view clear_terminal_line = "\r\033[K";

std::string rate_text(double per_second) {
    char text[32];
    if (per_second >= 1e6) {
        std::snprintf(text, sizeof text, "%.1fM", per_second / 1e6);
    } else if (per_second >= 1e3) {
        std::snprintf(text, sizeof text, "%.0fk", per_second / 1e3);
    } else {
        std::snprintf(text, sizeof text, "%.0f", per_second);
    }
    return text;
}

}  // namespace

progress_line start_progress_line(int fd, bool wanted) {
    const auto now = steady_clock::now();
    return {.enabled = wanted && ::isatty(fd) == 1, .shown = false, .started = now, .drawn = now};
}

bool progress_due(progress_line& line) {
    const auto now = steady_clock::now();
    // drawn starts equal to started, so the first draw comes once quiet_start has passed; each
    // later one needs redraw_every since the last.
    if (now - line.started < quiet_start || now - line.drawn < redraw_every) return false;
    line.drawn = now;
    return true;
}

double seconds_since_start(const progress_line& line) {
    return std::chrono::duration<double>(steady_clock::now() - line.started).count();
}

void draw(progress_line& line, int fd, const std::string& text) {
    line.shown = true;
    write_all(fd, std::string(clear_terminal_line) + text);  // a progress line may be lost
}

void finish(progress_line& line, int fd) {
    // A line that was never drawn leaves the terminal untouched.
    if (line.shown) write_all(fd, clear_terminal_line);
    line.shown = false;
}

std::string search_progress_text(std::uint64_t tried, std::uint64_t found, double seconds) {
    std::string text = "xenogen: " + grouped_number(tried) + " seeds tried, " +
                       grouped_number(found) + (found == 1 ? " match, " : " matches, ") +
                       rate_text(static_cast<double>(tried) / seconds) + " seeds/s";
    // The rarity is added only after a match, which avoids dividing by zero: 120,000 tried with 3
    // found gives "about 1 in 40,000".
    if (found > 0) text += ", about 1 in " + grouped_number(tried / found);
    return text;
}

std::string role_progress_text(std::size_t role, std::size_t roles, std::string_view expression,
                               std::uint64_t tried, double seconds) {
    // Roles are counted from zero here but shown from 1.
    return "xenogen: role " + std::to_string(role + 1) + " of " + std::to_string(roles) + ", " +
           printable(expression) + ": " + grouped_number(tried) + " seeds tried, " +
           rate_text(static_cast<double>(tried) / seconds) + " seeds/s";
}

std::string batch_progress_text(std::uint64_t made, std::uint64_t wanted, double seconds) {
    return "xenogen: " + grouped_number(made) + " of " + grouped_number(wanted) + " species, " +
           rate_text(static_cast<double>(made) / seconds) + " species/s";
}
