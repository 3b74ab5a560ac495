#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

// One line on standard error that shows how a long search or batch is getting on. It appears
// only when standard error is a terminal and the work has run for about a second, is redrawn a
// few times a second, and is erased when the work ends.
struct progress_line {
    bool enabled = false;
    bool shown = false;
    std::chrono::steady_clock::time_point started{};
    std::chrono::steady_clock::time_point drawn{};
};

// A progress line on `fd`, enabled when `wanted` and `fd` is a terminal.
progress_line start_progress_line(int fd, bool wanted);

// Shows `text` when the line is due; `text` is made only then.
template <typename MakeText>
void update(progress_line& line, int fd, MakeText&& make_text);

// Erases the line, if it was shown.
void finish(progress_line& line, int fd);

// What a search shows: seeds tried, matches, the rate and how rare a match is.
std::string search_progress_text(std::uint64_t tried, std::uint64_t found, double seconds);

// What the search for a cast's role shows: which role, and the seeds tried at what rate.
std::string role_progress_text(std::size_t role, std::size_t roles, std::string_view expression,
                               std::uint64_t tried, double seconds);

// What a batch shows: species made of how many, and the rate.
std::string batch_progress_text(std::uint64_t made, std::uint64_t wanted, double seconds);

// Implementation of the template.
bool progress_due(progress_line& line);
void draw(progress_line& line, int fd, const std::string& text);
double seconds_since_start(const progress_line& line);

template <typename MakeText>
void update(progress_line& line, int fd, MakeText&& make_text) {
    if (line.enabled && progress_due(line)) draw(line, fd, make_text(seconds_since_start(line)));
}
