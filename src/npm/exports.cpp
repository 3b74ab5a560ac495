// The npm package's calls into the engine, as its JavaScript module sees them: plain C functions
// over the library's interface (xenogen/xenogen.hpp) and nothing below it. Texts come in as
// bytes and a length (UTF-8, which may hold any character, a NUL too) and go out through the
// call's result; each call returns 1 when it worked and 0 when the result holds why not, the
// library's message. Seeds and counts come in as decimal text: a JavaScript number holds whole
// numbers exactly only up to 2^53, and they run up to 2^64 - 1. An empty text stands for what
// the library takes when it is given nothing: a first seed from the clock, its default count.

#include <xenogen/xenogen.hpp>

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

// What a call leaves for the module to read: what it made, or why it made nothing.
struct call_result {
    std::string text;
};

std::string_view text_of(const char* bytes, std::size_t size) {
    return size == 0 ? std::string_view{} : std::string_view{bytes, size};
}

// A count given as decimal text, `otherwise` for an empty text, or the refusal of anything
// else, worded as a seed's is.
std::uint64_t count_of(std::string_view text, std::string_view what, std::uint64_t otherwise) {
    if (text.empty()) return otherwise;
    std::uint64_t count = 0;
    const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), count);
    if (failure != std::errc{} || end != text.data() + text.size()) {
        throw xenogen::error("the " + std::string(what) + " '" + std::string(text) +
                             "' is not a whole number from 0 to " +
                             std::to_string(std::numeric_limits<std::uint64_t>::max()));
    }
    return count;
}

std::optional<std::uint64_t> first_seed(std::string_view text) {
    if (text.empty()) return std::nullopt;
    return xenogen::seed_from_text(text);
}

std::string lines(const std::vector<std::string>& texts) {
    std::string joined;
    for (const std::string& text : texts) joined.append(text).append("\n");
    return joined;
}

// Runs `make` and keeps its text, or the reason it failed.
template <typename Make>
int answer(call_result& result, Make&& make) {
    try {
        result.text = make();
        return 1;
    } catch (const xenogen::error& refusal) {
        result.text = refusal.what();
    } catch (const std::bad_alloc&) {
        result.text = "out of memory";
    }
    return 0;
}

}  // namespace

extern "C" {

call_result* xenogen_open() {
    return new call_result;
}

const char* xenogen_result(const call_result* result) {
    return result->text.data();
}

std::size_t xenogen_result_size(const call_result* result) {
    return result->text.size();
}

int xenogen_render(call_result* result, const char* seed, std::size_t seed_size, const char* name,
                   std::size_t name_size, const char* format, std::size_t format_size) {
    return answer(*result, [&] {
        return xenogen::render(xenogen::seed_from_text(text_of(seed, seed_size)),
                               text_of(name, name_size),
                               xenogen::format_named(text_of(format, format_size)));
    });
}

int xenogen_summary(call_result* result, const char* seed, std::size_t seed_size) {
    return answer(*result, [&] {
        return xenogen::summary(xenogen::seed_from_text(text_of(seed, seed_size)));
    });
}

// The matching seeds, one a line.
int xenogen_search(call_result* result, const char* conditions, std::size_t conditions_size,
                   const char* from, std::size_t from_size, const char* count,
                   std::size_t count_size, const char* max_tries, std::size_t max_tries_size) {
    return answer(*result, [&] {
        const xenogen::search_options defaults;
        const xenogen::search_options options{
            .from = first_seed(text_of(from, from_size)),
            .count = count_of(text_of(count, count_size), "count", defaults.count),
            .max_tries =
                count_of(text_of(max_tries, max_tries_size), "maxTries", defaults.max_tries)};
        std::string seeds;
        for (const std::uint64_t seed :
             xenogen::search(text_of(conditions, conditions_size), options)) {
            seeds.append(std::to_string(seed)).append("\n");
        }
        return seeds;
    });
}

int xenogen_stats(call_result* result, const char* conditions, std::size_t conditions_size,
                  const char* from, std::size_t from_size, const char* count,
                  std::size_t count_size, const char* max_tries, std::size_t max_tries_size,
                  const char* format, std::size_t format_size) {
    return answer(*result, [&] {
        const xenogen::stats_options defaults;
        const xenogen::stats_options options{
            .from = first_seed(text_of(from, from_size)),
            .count = count_of(text_of(count, count_size), "count", defaults.count),
            .max_tries =
                count_of(text_of(max_tries, max_tries_size), "maxTries", defaults.max_tries),
            .format = xenogen::format_named(text_of(format, format_size))};
        return xenogen::stats(text_of(conditions, conditions_size), options);
    });
}

// The names, one a line.
int xenogen_suggested_names(call_result* result, const char* seed, std::size_t seed_size,
                            const char* count, std::size_t count_size) {
    return answer(*result, [&] {
        // More than a size_t holds is more than most_suggested_names, which is refused.
        const std::uint64_t wanted = count_of(text_of(count, count_size), "count", 0);
        const std::size_t names = static_cast<std::size_t>(
            std::min<std::uint64_t>(wanted, std::numeric_limits<std::size_t>::max()));
        return lines(
            xenogen::suggested_names(xenogen::seed_from_text(text_of(seed, seed_size)), names));
    });
}

int xenogen_clock_seed(call_result* result) {
    return answer(*result, [] { return std::to_string(xenogen::clock_seed()); });
}

// The version, then every format's name: one a line.
int xenogen_facts(call_result* result) {
    return answer(*result, [] {
        std::string facts = std::string(xenogen::version()) + "\n";
        for (const xenogen::format format : xenogen::formats) {
            facts.append(xenogen::format_name(format)).append("\n");
        }
        return facts;
    });
}

}  // extern "C"
