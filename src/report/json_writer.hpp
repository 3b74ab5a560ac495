#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Writes JSON as a run of calls: objects, arrays, texts, whole numbers and booleans, either all
// on one line or indented by two blanks a level. A text is written as UTF-8 with what JSON must
// escape escaped; bytes that are not UTF-8 show as U+FFFD, one for each broken sequence.
//
//   json_writer json{out, json_writer::indented};
//   begin_object(json);
//   put_key(json, "limbs");
//   put_number(json, 4);
//   end_object(json);

struct json_writer {
    enum layout_type : bool { one_line, indented };

    std::string& out;
    layout_type layout = one_line;
    int depth = 0;
    bool empty = true;       // the object or array under way holds nothing yet
    bool after_key = false;  // a member's key is written and its value is due
};

void begin_object(json_writer& json);
void end_object(json_writer& json);
void begin_array(json_writer& json);
void end_array(json_writer& json);
// The key of an object's next member; its value follows.
void put_key(json_writer& json, std::string_view key);
void put_text(json_writer& json, std::string_view text);
void put_number(json_writer& json, std::int64_t number);
void put_number(json_writer& json, std::uint64_t number);
void put_bool(json_writer& json, bool value);
void put_null(json_writer& json);
// A value already written as JSON by a writer of the same layout (at the top level, without a
// line end after it), placed as it stands; indented, each of its lines takes the writer's depth.
void put_json(json_writer& json, std::string_view value);
