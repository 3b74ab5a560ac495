#pragma once

// xenogen for other programs: the species, reports, portraits, searches, statistics and names
// of the xenogen program, byte for byte, from C++17 or later. This header is the whole
// interface, and it needs no other header of xenogen's. Link the library `xenogen`
// (find_package(xenogen) gives the target xenogen::xenogen; pkg-config's name is xenogen).
//
// Stable within a major version: a function, type or member named here keeps its meaning, and
// the same seed gives the same bytes, in every release of the same major version; later minor
// versions may add to it.
//
// Every function that is given something the program would refuse throws xenogen::error, whose
// what() is the program's message for it. Functions may also throw std::bad_alloc. They keep no
// state from one call to the next, so several threads may call them at once.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace xenogen {

// What every function of this interface throws for a refused request: a seed, a name, a format,
// conditions or counts the program would refuse, or a search that ends short.
class error : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The version of xenogen, "1.0.0", as `xenogen --version` shows it.
std::string_view version();

// The formats a report is written in, as `xenogen --format` takes them.
enum class format { text, markdown, json, html, svg };

// Every format, in the order above.
inline constexpr format formats[] = {format::text, format::markdown, format::json, format::html,
                                     format::svg};

// "text", "markdown", "json", "html" or "svg".
std::string_view format_name(format f);

// The format of that name; xenogen::error for any other.
format format_named(std::string_view name);

// The seed written in decimal digits alone, 0 to 18446744073709551615; xenogen::error for any
// other text.
std::uint64_t seed_from_text(std::string_view text);

// A new seed from the clock, as the program takes one when it is given none.
std::uint64_t clock_seed();

// The name a species has when it is given none: "Kesh_Species".
std::string_view default_name();

// The report of the species of `seed`, named `name`, in `f`: exactly the bytes that
// `xenogen --seed SEED --name NAME --stdout --format FORMAT` writes. The name is trimmed of
// surrounding white space and a byte-order mark before it; an empty one gives the default name.
// A name the program refuses (not UTF-8, a control character, a noncharacter or '/', a leading
// '.', longer than 250 bytes) is an error.
std::string render(std::uint64_t seed, std::string_view name = {}, format f = format::text);

// The species' portrait: render(seed, name, format::svg).
std::string portrait(std::uint64_t seed, std::string_view name = {});

// The species in one sentence, as its Markdown note and its card begin: "A tall, slight,
// hyperactive carnivore of the tundra that hunts by pouncing and lives in family groups."
std::string summary(std::uint64_t seed);

// One value of a species, under the key that its JSON object gives it (and --where searches).
enum class value_kind {
    text,    // `text`
    number,  // `number`
    list,    // `list`, possibly empty
    flag,    // a trait the species has, such as "increased_strength"; the key alone says it
};

struct value {
    std::string key{};  // "diet", "weight", "weapons"
    value_kind kind = value_kind::text;
    std::string text{};
    long long number = 0;
    std::vector<std::string> list{};
};

// A species as its JSON report holds it: its name, its seed, and its values in the report's
// order, with the same keys and values as `xenogen --format json` writes. A list is there even
// when it is empty; another value is left out where the report leaves its line out; where the
// report shows "Many" in place of a number, the flag KEY_many is there in place of KEY.
struct species {
    std::string name{};
    std::uint64_t seed = 0;
    std::vector<value> values{};

    // The value under `key`, or nullptr when the species has none.
    const value* find(std::string_view key) const;
};

// The species of `seed`, named as render() names it.
species describe(std::uint64_t seed, std::string_view name = {});

// Seeds a search tries at most unless told otherwise, as the program's --max-tries.
inline constexpr std::uint64_t default_max_tries = 100'000'000;

// Where a search starts and how far it goes.
struct search_options {
    std::optional<std::uint64_t> from{};  // the first seed tried; none: a seed from the clock
    std::uint64_t count = 1;              // matches to find, at least 1
    std::uint64_t max_tries = default_max_tries;  // seeds to try at most, at least 1
};

// The seeds from `from` on (wrapping at 2^64) whose species meet every one of `conditions`,
// the program's --where conditions joined by '&': "society=hive|herd & size>=big & iq>=6"; the
// first `count` of them, in seed order, as `xenogen --where ... --count N` finds them. Each is
// exactly the species its seed makes. No condition at all is met by every seed.
// Conditions the program refuses are an error with its reason ("no field 'deit'; did you mean
// 'diet'?", "no species has iq>=12: iq is 4 to 7 for every species"), and so is a search that
// finds fewer than `count` within `max_tries` seeds ("found 1 of 3 in 1,000 tries"). The search
// runs on the calling thread.
std::vector<std::uint64_t> search(std::string_view conditions, const search_options& options = {});

// The species --stats counts without --count.
inline constexpr std::uint64_t default_stats_count = 1'000'000;

struct stats_options {
    std::optional<std::uint64_t> from{};             // the first seed; none: a seed from the clock
    std::uint64_t count = default_stats_count;       // species counted, at least 1
    std::uint64_t max_tries = default_max_tries;     // with conditions: seeds to try at most
    xenogen::format format = xenogen::format::text;  // text or json
};

// How often each key shows each value over `count` species: those of the seeds from `from` on,
// or with conditions (as search() takes them) the first `count` that meet them. The summary
// `xenogen --stats` prints, as text or as its JSON object.
std::string stats(std::string_view conditions, const stats_options& options = {});

// The most names suggested_names() gives in one call.
inline constexpr std::size_t most_suggested_names = 100'000;

// The first `count` names that sound like the species of `seed`, as `xenogen --seed SEED
// --suggest COUNT` prints them. Each follows the name rule, so render() takes it.
std::vector<std::string> suggested_names(std::uint64_t seed, std::size_t count);

}  // namespace xenogen
