#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "core/text.hpp"
#include "program_runner.hpp"
#include "report/fields.hpp"
#include "report/key_table.hpp"

// The README's table of keys is the field table written out: a key renamed, a label changed or
// a value added here and not there fails this test, which prints the table as it must stand.

namespace {

constexpr std::string_view begin_marker = "<!-- begin key table -->\n";
constexpr std::string_view end_marker = "<!-- end key table -->\n";

std::string cell(std::string_view text) {
    std::string escaped;
    for (const char letter : text) {
        if (letter == '|') escaped += '\\';
        escaped += letter;
    }
    return escaped;
}

// A number's lowest and highest, and the words it may show instead; an enumerated text's
// values, "in order: " first when < <= > >= compare them; a list's entries, and the word a
// search and the statistics take a list without entries for.
std::string values_of(const field_info& field) {
    std::string values = range_of(field);
    if (field.ordered) values = "in order: ";
    for (const std::string_view value : field.values) {
        if (field.kind == value_kind::list && value == no_entries) continue;
        if (!values.empty() && !values.ends_with(": ")) values += ", ";
        // the empty text, which a middling personality score shows, has no code span
        values += value.empty() ? "(empty)" : "`" + cell(value) + "`";
    }
    if (field.kind == value_kind::list) values += ", `None` (no entry)";
    return values;
}

std::string key_table() {
    std::string table = "| key | report line | JSON | values |\n|---|---|---|---|\n";
    for (const field_info& field : fields) {
        const std::string_view json = json_kind_of(field.kind);
        table += "| `" + std::string(field.key) + "` | " + cell(report_line_of(field)) + " | " +
                 (json == "true" ? "`true`" : std::string(json)) + " | " + values_of(field) +
                 " |\n";
    }
    return table;
}

}  // namespace

TEST(KeyTable, ReadmeListsEveryKeyAsTheFieldTableHasIt) {
    const std::string readme = read_file(XENOGEN_README);
    const auto begin = readme.find(begin_marker);
    const auto end = readme.find(end_marker);
    std::string section;
    if (begin != std::string::npos && end != std::string::npos && begin < end) {
        section = readme.substr(begin + begin_marker.size(), end - begin - begin_marker.size());
    }
    EXPECT_EQ(section, key_table()) << "README.md's key table must stand between the lines\n"
                                    << begin_marker << "and\n"
                                    << end_marker << "and read:\n"
                                    << key_table();
}

// Keys are typed by people who search for a trait: short, lower case, snake_case, unique.
TEST(KeyTable, KeysAreLowerSnakeCaseAndUnique) {
    for (const field_info& field : fields) {
        EXPECT_EQ(field.key.find_first_not_of("abcdefghijklmnopqrstuvwxyz_"),
                  std::string_view::npos)
            << field.key;
        EXPECT_LE(field.key.size(), 24u) << field.key;
        const auto named = field_named(field.key);
        ASSERT_TRUE(named) << field.key;
        EXPECT_EQ(&info(*named), &field) << field.key << " names another field";
    }
    for (const std::string_view key :
         {"environment", "diet", "feeding_method", "metabolism", "society", "size", "build",
          "integument", "st", "dx", "iq", "ht", "galactic_standing", "other"}) {
        EXPECT_TRUE(field_named(key)) << key;
    }
}
