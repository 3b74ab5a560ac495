#pragma once

// xenogen for other programs: the species, reports, portraits, searches, statistics, names and
// campaign casts of the xenogen program, byte for byte, from C++17 or later. This header is the
// whole interface, and it needs no other header of xenogen's. Link the library `xenogen`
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

// The format of that name, in any case, or of its other name (txt, md, htm), as --format reads
// it; xenogen::error for any other.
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

// The species a cast holds at the least and at the most.
inline constexpr std::size_t smallest_cast = 2;
inline constexpr std::size_t largest_cast = 64;

// What a cast is made from, as `xenogen --cast N` takes it.
struct cast_options {
    std::optional<std::uint64_t> seed{};  // its first species' seed; none: a seed from the clock
    // One slot each, in slot order, each in the --where syntax with several conditions joined
    // by '&': "society=hive & size>=big". A role takes the first species from the seed on that
    // meets it and is not in the cast yet; the free slots take the rest in order.
    std::vector<std::string> roles{};
    // The sector's name, trimmed as a species' name is and following the same rule; empty: the
    // name suggested from the seed.
    std::string sector{};
    std::uint64_t max_tries = default_max_tries;  // seeds a role may try, from the seed on
};

// One species of a cast: exactly the species its seed makes, named with its first suggested
// name (a name that comes again takes -2, -3, ... in slot order).
struct cast_member {
    std::uint64_t seed = 0;
    std::string name{};
    std::optional<std::size_t> role{};  // the role it fills (an index into cast::roles), if any
};

// How two species of a cast stand to one another.
enum class relation_kind {
    patron,    // from a client race to its patron
    alliance,  // members of one religious alliance
    trade,     // races that run a trade cartel or control a transfer point
    rivalry,   // military powers, and a military power and a neighbour (from the military power)
    distrust,  // from a neighbour to a race of bad reputation or a wolfling race
};

// "patron", "alliance", "trade", "rivalry" or "distrust", as the cast's JSON names them.
std::string_view relation_name(relation_kind kind);

struct cast_relation {
    relation_kind kind = relation_kind::patron;
    std::size_t from = 0;             // an index into cast::members
    std::optional<std::size_t> to{};  // an index into cast::members; none: a power beyond the map
    std::string reason{};             // the fields it comes from, so a game master can disagree
};

// A campaign's cast, as `xenogen --cast N --format json` writes it: the sector's name, the
// cast's seed and roles, its species in slot order and their relations.
struct cast {
    std::string sector{};
    std::uint64_t seed = 0;
    std::vector<std::string> roles{};
    std::vector<cast_member> members{};
    std::vector<cast_relation> relations{};
};

// The cast of `species` species (smallest_cast to largest_cast) that `xenogen --cast SPECIES
// --seed SEED --role ROLE... --name SECTOR` makes. The same seed, roles and sector always give
// the same cast. Refused, with the program's reason: a count out of range, more roles than
// slots, a role no species can have (at once, as search() refuses its conditions), a sector's
// name the program refuses, and a role that no species meets within max_tries seeds ("no
// species for the role 'iq>=7' in 15 tries from seed 1"). The search runs on the calling thread.
cast make_cast(std::size_t species, const cast_options& options = {});

// The cast that make_cast(species, options) makes, written as `xenogen --cast SPECIES ...
// --stdout --format FORMAT` writes it: text (the index and relations, then each species'
// report), json (one line), html (the printable document) or svg (the sector map). A cast in
// Markdown is a folder of notes, not one document: format::markdown is an error. Give a seed
// to have the same cast as make_cast() made.
std::string render_cast(std::size_t species, const cast_options& options, format f);

}  // namespace xenogen
