// The engine's calls as the page's JavaScript sees them: plain C functions over a session that
// the page opens once. Texts come in as bytes and a length (UTF-8 from the page, which may hold
// any character, a NUL too) and go out through the session's result; each call returns 1 when it
// worked and 0 when the result holds why not. Counts come in as JavaScript numbers (doubles),
// whole and at most 2^53; seeds never do.

#include <cmath>
#include <cstddef>
#include <string>
#include <string_view>

#include "core/clock_seed.hpp"
#include "web/page_cast.hpp"
#include "web/page_conditions.hpp"
#include "web/page_names.hpp"
#include "web/page_render.hpp"
#include "web/page_rules.hpp"
#include "web/page_search.hpp"
#include "web/page_session.hpp"

namespace {

std::string_view text_of(const char* bytes, std::size_t size) {
    // A zero length gives an empty view without reading the pointer, so the page may pass any
    // pointer for an empty text. Otherwise the bytes are taken as they are, NULs included.
    return size == 0 ? std::string_view{} : std::string_view{bytes, size};
}

// A count the page passed, when it is a whole number from 0 to 2^53.
bool whole_count(double number, std::uint64_t& count) {
    // Every whole number from 0 up to 2^53 is exactly representable as a double, so the conversion
    // below loses nothing.
    constexpr double largest = 9007199254740992.0;  // 2^53
    // The negated range test also rejects NaN, since every comparison with NaN is false. The trunc
    // test rejects fractions such as 2.5.
    if (!(number >= 0 && number <= largest) || std::trunc(number) != number) return false;
    count = static_cast<std::uint64_t>(number);
    return true;
}

}  // namespace

extern "C" {

page_session* xenogen_open_session() {
    // The page owns this session and must hand it back to xenogen_close_session. Every other call
    // needs a session opened here.
    return new page_session;
}

void xenogen_close_session(page_session* session) {
    // Deleting a null pointer does nothing, so closing a null session is harmless.
    delete session;
}

const char* xenogen_result(const page_session* session) {
    // The bytes stay valid until the next call that rewrites this session's result. Read exactly
    // xenogen_result_size bytes, since the text may hold NULs.
    return session->result.bytes.get();
}

std::size_t xenogen_result_size(const page_session* session) {
    return session->result.size;
}

int xenogen_render(page_session* session, const char* seed, std::size_t seed_size, const char* name,
                   std::size_t name_size, const char* format, std::size_t format_size) {
    // The bool from render_species becomes the 1 or 0 the page reads.
    return render_species(*session, text_of(seed, seed_size), text_of(name, name_size),
                          text_of(format, format_size));
}

int xenogen_render_list(page_session* session, const char* species, std::size_t species_size,
                        const char* format, std::size_t format_size) {
    return render_species_list(*session, text_of(species, species_size),
                               text_of(format, format_size));
}

int xenogen_search(page_session* session, const char* first_seed, std::size_t first_seed_size,
                   const char* conditions, std::size_t conditions_size, double from_try,
                   double tries) {
    std::uint64_t from = 0;
    std::uint64_t count = 0;
    // Both numbers are checked before the seed or the conditions are looked at, so a bad count
    // fails first.
    if (!whole_count(from_try, from) || !whole_count(tries, count)) {
        return fail(*session, "the seeds to try are counted in whole numbers up to 2^53");
    }
    return search_seeds(*session, text_of(first_seed, first_seed_size),
                        text_of(conditions, conditions_size), from, count);
}

int xenogen_check_conditions(page_session* session, const char* conditions,
                             std::size_t conditions_size) {
    return check_conditions(*session, text_of(conditions, conditions_size));
}

int xenogen_complete_conditions(page_session* session, const char* typed, std::size_t typed_size) {
    // This always returns 1. The page reads whatever complete_conditions left in the result.
    complete_conditions(*session, text_of(typed, typed_size));
    return 1;
}

int xenogen_quick_filters(page_session* session, const char* conditions,
                          std::size_t conditions_size) {
    // This returns 1 whatever the conditions hold; the result carries the outcome.
    quick_filters(*session, text_of(conditions, conditions_size));
    return 1;
}

int xenogen_set_condition(page_session* session, const char* conditions,
                          std::size_t conditions_size, const char* key, std::size_t key_size,
                          const char* value, std::size_t value_size) {
    // This returns 1 whatever the inputs hold; the result carries the outcome.
    set_condition(*session, text_of(conditions, conditions_size), text_of(key, key_size),
                  text_of(value, value_size));
    return 1;
}

int xenogen_field_values(page_session* session, const char* key, std::size_t key_size) {
    return list_field_values(*session, text_of(key, key_size));
}

int xenogen_suggest_names(page_session* session, const char* seed, std::size_t seed_size,
                          double count) {
    std::uint64_t names = 0;
    // A fraction, a negative number or NaN gives this message before any name is made.
    if (!whole_count(count, names)) return fail(*session, "names are counted in whole numbers");
    return suggest_names(*session, text_of(seed, seed_size), names);
}

int xenogen_species_name(page_session* session, const char* name, std::size_t name_size) {
    return page_species_name(*session, text_of(name, name_size));
}

int xenogen_cast(page_session* session, const char* seed, std::size_t seed_size, const char* roles,
                 std::size_t roles_size, const char* name, std::size_t name_size,
                 const char* format, std::size_t format_size, double count, double max_tries) {
    std::uint64_t species = 0;
    std::uint64_t tries = 0;
    // The species count is only checked to be whole here; make_cast_document checks its range.
    if (!whole_count(count, species) || !whole_count(max_tries, tries)) {
        return fail(*session, "a cast's species and tries are counted in whole numbers");
    }
    return make_cast_document(*session, text_of(seed, seed_size), species,
                              text_of(roles, roles_size), text_of(name, name_size),
                              text_of(format, format_size), tries);
}

int xenogen_defaults(page_session* session) {
    page_defaults(*session);
    return 1;
}

int xenogen_formats(page_session* session) {
    page_formats(*session);
    return 1;
}

int xenogen_clock_seed(page_session* session) {
    clear(session->result);
    // The seed goes out as decimal text, never as a double, which could not hold every 64-bit
    // value.
    append(session->result, std::to_string(clock_seed()));
    return 1;
}

}  // extern "C"
