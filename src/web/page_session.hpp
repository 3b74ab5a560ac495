#pragma once

#include "core/creature.hpp"
#include "core/text_buffer.hpp"

// What the page's calls into the engine reuse from one call to the next: the record and the
// result text. Each call leaves its result in `result`, the text of what it made or, when it
// fails, the reason, for the page to read before its next call.
struct page_session {
    creature_data_type creature;
    text_buffer result;
};

// Replaces the result with `reason` and returns false: how a call that fails ends.
inline bool fail(page_session& session, std::string_view reason) {
    clear(session.result);
    append(session.result, reason);
    return false;
}

// Adds `line` and a line break to the result.
inline void append_line(text_buffer& result, std::string_view line) {
    append(result, line);
    append(result, "\n");
}
