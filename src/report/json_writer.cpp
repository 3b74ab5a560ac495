/*
 * Turns a run of writer calls into JSON text appended to the writer's string, keeping three pieces
 * of state between calls: the nesting depth, whether the container under way is still empty, and
 * whether a key awaits its value. Every value-writing call goes through start_value first, which
 * decides on the comma and, when indented, the line break and indentation; open and close adjust
 * depth and the empty flag around it. Texts pass through sequence_at, so valid multibyte
 * characters are copied as they are, single bytes are escaped where JSON needs it, and each broken
 * sequence becomes one U+FFFD.
 */
#include "report/json_writer.hpp"

#include <algorithm>
#include <charconv>
#include <cstddef>

namespace {

// Where a value or key begins: after the comma that parts it from the one before, and indented
// on a line of its own, except for a member's value, which follows its key.
void start_value(json_writer& json) {
    // A value after put_key stays on the key's line with no comma; clearing the flag makes the
    // next call start a new member.
    if (json.after_key) {
        json.after_key = false;
        return;
    }
    // Every value but the first in its container gets a comma before it; open sets empty so a
    // nested container's first value gets none.
    if (!json.empty) json.out += ',';
    json.empty = false;
    // At depth 0 nothing is indented, so a top-level value starts right where the output stands.
    if (json.layout == json_writer::indented && json.depth > 0) {
        json.out += '\n';
        json.out.append(static_cast<std::size_t>(json.depth) * 2, ' ');
    }
}

void open(json_writer& json, char bracket) {
    start_value(json);
    json.out += bracket;
    ++json.depth;
    json.empty = true;
}

void close(json_writer& json, char bracket) {
    --json.depth;
    // An empty container closes on the same line, so an empty array is written "[]" in both
    // layouts; otherwise the bracket goes on its own line at the outer depth. Setting empty
    // afterwards makes the closed container count as a value of its parent.
    if (!json.empty && json.layout == json_writer::indented) {
        json.out += '\n';
        json.out.append(static_cast<std::size_t>(json.depth) * 2, ' ');
    }
    json.out += bracket;
    json.empty = false;
}

// How many bytes from `at` form one UTF-8 character, or, when they form none, the broken start
// of one that a single U+FFFD stands for (the longest start of a valid sequence, at least one
// byte).
struct utf8_sequence {
    std::size_t length;
    bool valid;
};

// Lead bytes C0, C1 and F5 to FF never start a sequence and count as one broken byte. Example: E2
// 82 followed by an ASCII letter returns {2, false}, so the two bytes become one U+FFFD and the
// letter is read next.
utf8_sequence sequence_at(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80) return {1, true};
    std::size_t continuations = 0;
    unsigned char lowest = 0x80;
    unsigned char highest = 0xbf;
    if (lead >= 0xc2 && lead <= 0xdf) {
        continuations = 1;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        continuations = 2;
        if (lead == 0xe0) lowest = 0xa0;   // no overlong forms
        if (lead == 0xed) highest = 0x9f;  // no surrogates
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        continuations = 3;
        if (lead == 0xf0) lowest = 0x90;   // no overlong forms
        if (lead == 0xf4) highest = 0x8f;  // nothing past U+10FFFF
    } else {
        return {1, false};
    }
    // Only the first continuation byte has a narrowed range; the bounds then reset to 80 to BF. A
    // sequence cut off by the end of the text returns the bytes read so far as broken.
    for (std::size_t length = 1; length <= continuations; ++length) {
        if (at + length >= text.size()) return {length, false};
        const auto next = static_cast<unsigned char>(text[at + length]);
        if (next < lowest || next > highest) return {length, false};
        lowest = 0x80;
        highest = 0xbf;
    }
    return {continuations + 1, true};
}

void put_escaped(std::string& out, unsigned char byte) {
    switch (byte) {
        case '"':
            out += "\\\"";
            return;
        case '\\':
            out += "\\\\";
            return;
        case '\b':
            out += "\\b";
            return;
        case '\f':
            out += "\\f";
            return;
        case '\n':
            out += "\\n";
            return;
        case '\r':
            out += "\\r";
            return;
        case '\t':
            out += "\\t";
            return;
        default:
            break;
    }
    if (byte < 0x20) {
        constexpr std::string_view hex = "0123456789abcdef";
        out += "\\u00";
        out += hex[byte >> 4];
        out += hex[byte & 0xf];
        return;
    }
    out += static_cast<char>(byte);
}

template <typename Number>
void put_digits(json_writer& json, Number number) {
    start_value(json);
    // 24 bytes hold the longest 64-bit value, 20 characters with a sign, so to_chars has room for
    // any number passed here.
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, number).ptr;
    json.out.append(digits, end);
}

}  // namespace

void begin_object(json_writer& json) {
    open(json, '{');
}

void end_object(json_writer& json) {
    close(json, '}');
}

void begin_array(json_writer& json) {
    open(json, '[');
}

void end_array(json_writer& json) {
    close(json, ']');
}

void put_key(json_writer& json, std::string_view key) {
    // The key goes through put_text, so it gets start_value's comma and indentation; after_key
    // then lets the following value skip both.
    put_text(json, key);
    json.out += json.layout == json_writer::indented ? ": " : ":";
    json.after_key = true;
}

void put_text(json_writer& json, std::string_view text) {
    start_value(json);
    json.out += '"';
    for (std::size_t at = 0; at < text.size();) {
        const utf8_sequence sequence = sequence_at(text, at);
        if (!sequence.valid) {
            json.out += "\xef\xbf\xbd";
        } else if (sequence.length == 1) {
            put_escaped(json.out, static_cast<unsigned char>(text[at]));
        } else {
            json.out.append(text.substr(at, sequence.length));
        }
        at += sequence.length;
    }
    json.out += '"';
}

void put_number(json_writer& json, std::int64_t number) {
    put_digits(json, number);
}

void put_number(json_writer& json, std::uint64_t number) {
    put_digits(json, number);
}

void put_bool(json_writer& json, bool value) {
    start_value(json);
    json.out += value ? "true" : "false";
}

void put_null(json_writer& json) {
    start_value(json);
    json.out += "null";
}

void put_json(json_writer& json, std::string_view value) {
    start_value(json);
    // Each line of the pasted value after its first is prefixed with this writer's indent, so a
    // value indented from depth 0 lines up under the current nesting; the first line is placed by
    // start_value.
    const std::string indent(static_cast<std::size_t>(json.depth) * 2, ' ');
    for (std::size_t at = 0; at < value.size();) {
        const std::size_t end = std::min(value.find('\n', at), value.size());
        if (at > 0) {
            json.out += '\n';
            json.out += indent;
        }
        json.out.append(value.substr(at, end - at));
        at = end + 1;
    }
}
