#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "app/name_entry.hpp"

namespace {

constexpr const char* default_name = "Kesh_Species";

struct typing_case {
    const char* what;
    std::string keys;  // bytes as the keyboard sends them
    std::string name;
    std::string echo;
    bool ended = false;  // input runs out after `keys`
    int end_key = -1;
};

// The keys one by one, then the end of input if they did not finish the name.
name_answer type_keys(const typing_case& c, std::string& echo) {
    name_editor editor{.end_key = c.end_key};
    for (const char key : c.keys) {
        if (editor.done) break;
        echo += feed_key(editor, static_cast<unsigned char>(key));
    }
    if (!editor.done) echo += end_input(editor);
    return typed_answer(editor, default_name);
}

const std::vector<typing_case> typing_cases = {
    {"Enter at once keeps the default", "\r", default_name, "\n"},
    {"line feed ends like carriage return", "ab\ncd", "ab", "ab\n"},
    {"backspace removes and erases the last character", "ab\bc\r", "ac", "ab\b \bc\n"},
    {"delete removes like backspace", "ab\x7f\r", "a", "ab\b \b\n"},
    {"backspace and delete on an empty name do nothing", "\b\x7f\r", default_name, "\n"},
    {"erasing everything gives the default", "ab\b\b\r", default_name, "ab\b \b\b \b\n"},
    {"only spaces is a name", "  \r", "  ", "  \n"},
    {"control codes add and echo nothing",
     "\ta\x01\x07\x1b\x02"
     "b\x9b\r",
     "ab", "ab\n"},
    {"arrow and function keys are consumed whole", "a\x1b[Ab\x1b[1;5Cc\x1bOPd\x1b[15~e\x1b[[Af\r",
     "abcdef", "abcdef\n"},
    {"a lone escape before a letter drops only the escape", "\x1bx\x1b\x1b[Dy\r", "xy", "xy\n"},
    {"a broken key sequence does not swallow Enter", "ab\x1b[1\r", "ab", "ab\n"},
    {"a two-byte UTF-8 character is kept whole", "\xC3\xA9t\xC3\xA9\r", "\xC3\xA9t\xC3\xA9",
     "\xC3\xA9t\xC3\xA9\n"},
    {"one backspace removes a UTF-8 character whole", "a\xC3\xA9\b\r", "a", "a\xC3\xA9\b \b\n"},
    {"continuation bytes in 128..159 stay in a three-byte character", "\xE2\x82\xAC\r",
     "\xE2\x82\xAC", "\xE2\x82\xAC\n"},
    {"a three-byte character is removed whole", "x\xE2\x82\xAC\b\r", "x", "x\xE2\x82\xAC\b \b\n"},
    {"a four-byte character is kept whole", "\xF0\x9F\x91\xBD\r", "\xF0\x9F\x91\xBD",
     "\xF0\x9F\x91\xBD\n"},
    {"a lone upper-half byte is a graphic character", "\xA9\r", "\xA9", "\xA9\n"},
    {"an unfinished UTF-8 start counts byte by byte",
     "\xC3"
     "A\b\r",
     "\xC3",
     "\xC3"
     "A\b \b\n"},
    {"an unfinished start drops its bytes in 128..159", "\xE2\x82\r", "\xE2", "\xE2\n"},
    {"an encoded surrogate is no character", "\xED\xA0\x80\r", "\xED\xA0", "\xED\xA0\n"},
    {"end of input before any key keeps the default", "", default_name, "\n", true},
    {"end of input mid-name ends it as Enter would", "ab", "ab", "ab\n", true},
    {"end of input inside a UTF-8 character keeps its graphic bytes", "a\xC3", "a\xC3", "a\xC3\n",
     true},
    {"the terminal's end-of-file key ends the input",
     "ab\x04"
     "cd",
     "ab", "ab\n", true, 4},
    {"without an end-of-file key, Ctrl-D is a control code",
     "a\x04"
     "b\r",
     "ab", "ab\n"},
};

TEST(NameEntry, KeysEditTheNameAndEcho) {
    for (const auto& c : typing_cases) {
        SCOPED_TRACE(c.what);
        std::string echo;
        const name_answer answer = type_keys(c, echo);
        EXPECT_EQ(answer.name, c.name);
        EXPECT_EQ(echo, c.echo);
        EXPECT_EQ(answer.input_ended, c.ended);
    }
}

struct pipe_fds {
    int read = -1;
    int write = -1;
};

pipe_fds open_pipe() {
    int fds[2];
    EXPECT_EQ(pipe(fds), 0);
    return {fds[0], fds[1]};
}

std::string read_to_end(int fd) {
    std::string bytes;
    char buffer[256];
    ssize_t got = 0;
    while ((got = read(fd, buffer, sizeof buffer)) > 0) bytes.append(buffer, got);
    return bytes;
}

struct piped_case {
    const char* what;
    std::string input;
    std::string name;
    std::string echo;
    bool ended;
    std::string left;  // input still unread after the name
};

// Standard input that is not a terminal is read byte by byte as keys, and not past the line end.
TEST(NameEntry, ReadsKeysFromAPipe) {
    const std::vector<piped_case> cases = {
        {"a line and more", "ab\bc\ncd", "ac", "ab\b \bc\n", false, "cd"},
        {"a name without line end", "Zorg", "Zorg", "Zorg\n", true, ""},
        {"no input at all", "", default_name, "\n", true, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const pipe_fds in = open_pipe();
        const pipe_fds out = open_pipe();
        ASSERT_EQ(write(in.write, c.input.data(), c.input.size()),
                  static_cast<ssize_t>(c.input.size()));
        close(in.write);

        const name_answer answer = get_string(in.read, out.write, default_name);
        close(out.write);

        EXPECT_EQ(answer.name, c.name);
        EXPECT_EQ(answer.input_ended, c.ended);
        EXPECT_EQ(read_to_end(out.read), c.echo);
        EXPECT_EQ(read_to_end(in.read), c.left);
        close(in.read);
        close(out.read);
    }
}

TEST(NameEntry, ReadErrorEndsTheInput) {
    const pipe_fds out = open_pipe();
    const name_answer answer = get_string(-1, out.write, default_name);
    close(out.write);
    EXPECT_EQ(answer.name, default_name);
    EXPECT_TRUE(answer.input_ended);
    EXPECT_EQ(read_to_end(out.read), "\n");
    close(out.read);
}

}  // namespace
