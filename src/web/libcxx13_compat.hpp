#pragma once

// The pieces of the C++20 library that the engine uses and that the libc++ 13 of Debian's
// Emscripten (3.1.6) lacks: the std::ranges algorithms and std::make_unique_for_overwrite.
// The web build includes this header ahead of every source (-include); with a newer library
// it adds nothing. Only what the engine uses is here, each with the standard's meaning, built
// on the iterator algorithms: a web build that fails on a missing name gets it added here.

#include <algorithm>
#include <iterator>
#include <memory>
#include <ranges>

#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 15000

namespace std::ranges {

template <class Range, class Value>
constexpr auto find(Range&& range, const Value& value) {
    return std::find(ranges::begin(range), ranges::end(range), value);
}

template <class Range, class Predicate>
constexpr auto find_if(Range&& range, Predicate predicate) {
    return std::find_if(ranges::begin(range), ranges::end(range), predicate);
}

template <class Range, class Predicate>
constexpr auto find_if_not(Range&& range, Predicate predicate) {
    return std::find_if_not(ranges::begin(range), ranges::end(range), predicate);
}

template <class Range, class Predicate>
constexpr bool all_of(Range&& range, Predicate predicate) {
    return std::all_of(ranges::begin(range), ranges::end(range), predicate);
}

template <class Range, class Predicate>
constexpr bool any_of(Range&& range, Predicate predicate) {
    return std::any_of(ranges::begin(range), ranges::end(range), predicate);
}

template <class Range, class Predicate>
constexpr bool none_of(Range&& range, Predicate predicate) {
    return std::none_of(ranges::begin(range), ranges::end(range), predicate);
}

template <class Range1, class Range2, class Predicate = std::equal_to<>>
constexpr bool equal(Range1&& first, Range2&& second, Predicate predicate = {}) {
    return std::equal(ranges::begin(first), ranges::end(first), ranges::begin(second),
                      ranges::end(second), predicate);
}

// The first place where `wanted` occurs in `range`, as a subrange; empty when it does not occur
// (and, as in the standard, when `wanted` is empty).
template <class Range1, class Range2, class Predicate = std::equal_to<>>
constexpr auto search(Range1&& range, Range2&& wanted, Predicate predicate = {}) {
    const auto end = ranges::end(range);
    const auto found = std::search(ranges::begin(range), end, ranges::begin(wanted),
                                   ranges::end(wanted), predicate);
    const auto size = std::distance(ranges::begin(wanted), ranges::end(wanted));
    return subrange(found, found == end ? end : std::next(found, size));
}

template <class Range, class Compare = std::less<>>
constexpr void sort(Range&& range, Compare compare = {}) {
    std::sort(ranges::begin(range), ranges::end(range), compare);
}

}  // namespace std::ranges

namespace std {

template <class Array>
requires is_unbounded_array_v<Array> unique_ptr<Array> make_unique_for_overwrite(size_t size) {
    return unique_ptr<Array>(new remove_extent_t<Array>[size]);
}

}  // namespace std

#endif
