/*
 * Tests how a species name is read. name_editor takes keys one at a time through feed_key,
 * returning the echo for each, and stops at done. end_input ends it when the keys run out, and
 * typed_answer yields the name or the default. read_answer drives the same editing from a
 * key_reader over a descriptor and writes the echo to another, while return_unread gives back what
 * the reader fetched ahead. read_first_line instead takes a piped first line byte for byte,
 * stopping as soon as the name is decided.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <functional>
#include <string>
#include <vector>

#include "app/name_entry.hpp"
#include "app/piped_name.hpp"
#include "core/creature_name.hpp"

namespace {

constexpr const char* default_name = "Kesh_Species";
constexpr std::size_t name_limit = 251;
// Backspace, space, backspace moves back, blanks the cell and moves back again, once for each
// character removed, whatever its UTF-8 length.
const std::string erase = "\b \b";

// One row of typed input: the bytes, the name and echo expected, how entry must end, and whether
// the byte limit was hit.
struct typing_case {
    const char* what;
    std::string keys;  // bytes as the keyboard sends them
    std::string name;
    std::string echo;
    entry_end end = entry_end::line;  // input_ended: the input runs out after `keys`
    // -1 means the terminal has no end-of-file key, so byte 4 is an ordinary control code.
    int end_key = -1;                 // the terminal's end-of-file key, if any
    std::size_t max_bytes = name_limit;
    bool too_long = false;
};

// The keys one by one, then the end of input if they did not finish the name; Tab takes the
// names `suggest` gives, if any.
name_answer type_keys(const typing_case& c, std::string& echo,
                      std::function<std::string()> suggest = {}) {
    // Each key is fed as an unsigned char so bytes of 128 and up are not negative; once a key
    // finishes the name, the rest are not fed, which is why 'ab\ncd' gives 'ab'.
    name_editor editor{
        .max_bytes = c.max_bytes, .keys = {.end_of_input = c.end_key}, .suggest = suggest};
    for (const char key : c.keys) {
        if (editor.done) break;
        echo += feed_key(editor, static_cast<unsigned char>(key));
    }
    if (!editor.done) echo += end_input(editor);
    // A name left empty after editing and trimming becomes default_name here.
    return typed_answer(editor, default_name);
}

std::string repeated(const std::string& text, int times) {
    std::string all;
    for (int i = 0; i < times; ++i) all += text;
    return all;
}

// Each echo is the bytes shown in order: for 'Big Bad \x17', Ctrl-W removes 'Bad ' (four
// characters), hence four erase sequences. Input that is dropped shows nothing. Rows with
// max_bytes 3 stop at three bytes, dropping a two-byte character that would make four.
const std::vector<typing_case> typing_cases = {
    {"Enter at once keeps the default", "\r", default_name, "\n"},
    {"line feed ends like carriage return", "ab\ncd", "ab", "ab\n"},
    {"backspace removes and erases the last character", "ab\bc\r", "ac", "ab" + erase + "c\n"},
    {"delete removes like backspace", "ab\x7f\r", "a", "ab" + erase + "\n"},
    {"backspace and delete on an empty name do nothing", "\b\x7f\r", default_name, "\n"},
    {"erasing everything gives the default", "ab\b\b\r", default_name, "ab" + erase + erase + "\n"},
    {"surrounding spaces are dropped", "  Big Zorg \r", "Big Zorg", "  Big Zorg \n"},
    {"and no-break spaces", "\xC2\xA0Zorg\xC2\xA0\r", "Zorg", "\xC2\xA0Zorg\xC2\xA0\n"},
    {"a noncharacter is dropped unseen", "Zo\xEF\xBF\xBFrg\r", "Zorg", "Zorg\n"},
    {"only spaces keeps the default", "  \r", default_name, "  \n"},
    {"Ctrl-U erases the whole name", "ab c\x15Zorg\r", "Zorg",
     "ab c" + repeated(erase, 4) + "Zorg\n"},
    {"Ctrl-W erases the last word and the spaces after it", "Big Bad \x17Zorg\r", "Big Zorg",
     "Big Bad " + repeated(erase, 4) + "Zorg\n"},
    {"Ctrl-W takes UTF-8 characters whole", "a \xC3\xA9\xC3\xA9\x17\r", "a",
     "a \xC3\xA9\xC3\xA9" + repeated(erase, 2) + "\n"},
    {"Ctrl-U and Ctrl-W on an empty name do nothing", "\x15\x17\r", default_name, "\n"},
    {"control codes add and echo nothing",
     "\ta\x01\x07\x1b\x02"
     "b\x9b\r",
     "ab", "ab\n"},
    {"a C1 control character adds and echoes nothing",
     "a\xC2\x9B"
     "b\xC2\x85\r",
     "ab", "ab\n"},
    {"arrow and function keys are consumed whole", "a\x1b[Ab\x1b[1;5Cc\x1bOPd\x1b[15~e\x1b[[Af\r",
     "abcdef", "abcdef\n"},
    {"a lone escape before a letter drops only the escape", "\x1bx\x1b\x1b[Dy\r", "xy", "xy\n"},
    {"a broken key sequence does not swallow Enter", "ab\x1b[1\r", "ab", "ab\n"},
    {"a terminal title sequence leaves only its printable text", "\x1b]0;pwned\x07\r", "]0;pwned",
     "]0;pwned\n"},
    {"a two-byte UTF-8 character is kept whole", "\xC3\xA9t\xC3\xA9\r", "\xC3\xA9t\xC3\xA9",
     "\xC3\xA9t\xC3\xA9\n"},
    {"one backspace removes a UTF-8 character whole", "a\xC3\xA9\b\r", "a",
     "a\xC3\xA9" + erase + "\n"},
    {"continuation bytes in 128..159 stay in a three-byte character", "\xE2\x82\xAC\r",
     "\xE2\x82\xAC", "\xE2\x82\xAC\n"},
    {"a four-byte character is kept whole", "\xF0\x9F\x91\xBD\r", "\xF0\x9F\x91\xBD",
     "\xF0\x9F\x91\xBD\n"},
    {"a lone upper-half byte is no character", "a\xA9\xFF\r", "a", "a\n"},
    {"an unfinished UTF-8 start is dropped",
     "\xC3"
     "A\r",
     "A", "A\n"},
    {"an encoded surrogate is no character", "\xED\xA0\x80\r", default_name, "\n"},
    {"an overlong encoding is no character", "\xC0\xAF\xE0\x80\xAF\r", default_name, "\n"},
    {"end of input before any key keeps the default", "", default_name, "\n",
     entry_end::input_ended},
    {"end of input mid-name ends it as Enter would", "ab", "ab", "ab\n", entry_end::input_ended},
    {"end of input drops an unfinished UTF-8 character", "a\xC3", "a", "a\n",
     entry_end::input_ended},
    {"the end-of-file key after a name ends the line",
     "ab\x04"
     "cd",
     "ab", "ab\n", entry_end::line, 4},
    {"the end-of-file key on an empty name cancels", "\x04", default_name, "\n",
     entry_end::cancelled, 4},
    {"the end-of-file key on an erased name cancels", "a\b\x04", default_name, "a" + erase + "\n",
     entry_end::cancelled, 4},
    {"without an end-of-file key, Ctrl-D is a control code",
     "a\x04"
     "b\r",
     "ab", "ab\n"},
    {"the name stops growing at the limit", "abcd\r", "abc", "abc\n", entry_end::line, -1, 3, true},
    {"a character that would cross the limit is dropped whole", "ab\xC3\xA9\r", "ab", "ab\n",
     entry_end::line, -1, 3, true},
    {"after erasing, the name grows again", "abcd\bx\r", "abx", "abc" + erase + "x\n",
     entry_end::line, -1, 3, true},
};

TEST(NameEntry, KeysEditTheNameAndEcho) {
    for (const auto& c : typing_cases) {
        SCOPED_TRACE(c.what);
        std::string echo;
        const name_answer answer = type_keys(c, echo);
        EXPECT_EQ(answer.name, c.name);
        EXPECT_EQ(echo, c.echo);
        EXPECT_EQ(answer.end, c.end);
        EXPECT_EQ(answer.too_long, c.too_long);
        // typed must be false whenever the default is kept, however that came about: no keys,
        // erasing, only spaces or cancelling.
        EXPECT_EQ(answer.typed, c.name != default_name);
    }
}

TEST(NameEntry, TabFillsInASuggestedNameAndTabAgainTheNext) {
    const std::vector<typing_case> cases = {
        {"Tab fills in the first suggestion", "\t\r", "Ash", "Ash\n"},
        {"Tab again replaces it with the next", "\t\t\r", "Brook",
         "Ash" + repeated(erase, 3) + "Brook\n"},
        {"what was typed gives way, and typing goes on after the suggestion", "ab\tx\r", "Ashx",
         "ab" + repeated(erase, 2) + "Ashx\n"},
        {"Enter alone still keeps the default", "\r", default_name, "\n"},
        {"erased, a suggestion leaves the default", "\t\x15\r", default_name,
         "Ash" + repeated(erase, 3) + "\n"},
        {"a suggestion stops at the limit too", "\t\t\r", "Bro",
         "Ash" + repeated(erase, 3) + "Bro\n", entry_end::line, -1, 3, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each call to suggest returns the next of these names; no case presses Tab more than
        // twice, so next stays within the three.
        const std::vector<std::string> suggestions{"Ash", "Brook", "Cinder"};
        std::size_t next = 0;
        std::string echo;
        const name_answer answer = type_keys(c, echo, [&] { return suggestions[next++]; });
        EXPECT_EQ(answer.name, c.name);
        EXPECT_EQ(echo, c.echo);
        EXPECT_EQ(answer.too_long, c.too_long);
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

// Reads until read returns 0 at the end or -1 on an error, so a pipe's write end must be closed
// first or this would wait.
std::string read_to_end(int fd) {
    std::string bytes;
    char buffer[256];
    ssize_t got = 0;
    while ((got = read(fd, buffer, sizeof buffer)) > 0) bytes.append(buffer, got);
    return bytes;
}

// A file holding `content`, opened for reading; removed as soon as it is open.
int file_holding(const std::string& content) {
    // mkstemp replaces the XXXXXX and creates the file; the offset is rewound so reads start at
    // the content, and unlinking removes the name while the open descriptor keeps the data until
    // closed.
    char path[] = "/tmp/xenogen-input-XXXXXX";
    const int fd = mkstemp(path);
    EXPECT_GE(fd, 0);
    EXPECT_EQ(write(fd, content.data(), content.size()), static_cast<ssize_t>(content.size()));
    lseek(fd, 0, SEEK_SET);
    unlink(path);
    return fd;
}

const entry_request name_request{
    .prompt = "Name?\n", .default_answer = default_name, .max_bytes = name_limit};

// Two prompts read from one pipe: the second answer comes from what the first read ahead.
TEST(NameEntry, AnswersFollowOneAnotherOnAPipe) {
    const pipe_fds in = open_pipe();
    const pipe_fds out = open_pipe();
    // 'ab\bc\n' ends the first answer as 'ac'; 'cd' stays buffered in keys for the second, and
    // closing the write end makes the input end after it.
    const std::string input = "ab\bc\ncd";
    ASSERT_EQ(write(in.write, input.data(), input.size()), static_cast<ssize_t>(input.size()));
    close(in.write);

    key_reader keys{.fd = in.read};
    const name_answer first = read_answer(keys, out.write, name_request);
    const name_answer second = read_answer(keys, out.write, name_request);
    // Nothing is left for the third prompt, which keeps the default.
    const name_answer third = read_answer(keys, out.write, name_request);
    close(out.write);

    EXPECT_EQ(first.name, "ac");
    EXPECT_EQ(first.end, entry_end::line);
    EXPECT_EQ(second.name, "cd");
    EXPECT_EQ(second.end, entry_end::input_ended);
    EXPECT_EQ(third.name, default_name);
    EXPECT_FALSE(third.typed);
    // The echo of the three answers in order: the first with its erase, then 'cd' ended by the end
    // of input, then a bare newline for the empty third.
    EXPECT_EQ(read_to_end(out.read), "ab" + erase + "c\ncd\n\n");
    close(in.read);
    close(out.read);
}

// From a file, what was read ahead is given back, so the next reader starts after the name.
TEST(NameEntry, UnusedInputOfAFileIsGivenBack) {
    const int in = file_holding("Zorg\nrest\n");
    const pipe_fds out = open_pipe();
    key_reader keys{.fd = in};
    EXPECT_EQ(read_answer(keys, out.write, name_request).name, "Zorg");
    // return_unread moves the file's offset back to just after the first line.
    return_unread(keys);
    EXPECT_EQ(read_to_end(in), "rest\n");
    close(in);
    close(out.write);
    close(out.read);
}

// A piped name is read until it is decided: at the first byte that refuses it whatever follows,
// nothing more is read, and only what was read already is taken to show it.
TEST(NameEntry, APipedLineIsReadOnlyUntilTheNameIsDecided) {
    struct case_type {
        const char* what;
        std::string written;  // into a pipe whose writer never ends the line
        std::string text;
    };
    // One byte over max_name_bytes decides that the name is too long.
    const std::string too_long(max_name_bytes + 1, 'x');
    // In every case but the last, text is all that was written; the spaces run past
    // most_line_bytes, so the read stops at that many.
    const std::vector<case_type> cases{
        {"a control byte", "Zo\x01rg", "Zo\x01rg"},
        {"a zero byte first", std::string(3, '\0'), std::string(3, '\0')},
        {"a noncharacter", "Zorg\xEF\xBF\xBF", "Zorg\xEF\xBF\xBF"},
        {"a name over the limit", too_long, too_long},
        {"white space past what a line may hold", std::string(most_line_bytes + 10, ' '),
         std::string(most_line_bytes, ' ')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const pipe_fds in = open_pipe();
        // A read past the decision would fail at once rather than wait for the writer.
        fcntl(in.read, F_SETFL, O_NONBLOCK);
        ASSERT_EQ(write(in.write, c.written.data(), c.written.size()),
                  static_cast<ssize_t>(c.written.size()));
        key_reader keys{.fd = in.read};
        const piped_line line = read_first_line(keys);
        // cut set with no read error shows the line was left unfinished on purpose, not lost to a
        // failing read.
        EXPECT_EQ(line.read_error, 0);
        EXPECT_EQ(line.text, c.text);
        EXPECT_TRUE(line.cut);
        close(in.read);
        close(in.write);
    }

    // From a file, the read stops with the block that decides the name.
    const int in = file_holding(std::string(1 << 20, 'x') + "\nZorg\n");
    key_reader keys{.fd = in};
    const piped_line line = read_first_line(keys);
    // A line of 1 MiB is over the limit within the first buffer, so the text holds exactly one
    // buffer's worth of 'x'.
    EXPECT_EQ(line.text, std::string(keys.buffer.size(), 'x'));
    EXPECT_TRUE(line.cut);
    close(in);
}

// A piped name is its first line as it stands: no byte is a key that edits it.
TEST(NameEntry, APipedLineIsTakenAsItStands) {
    struct line_case {
        const char* what;
        std::string input;
        std::string text;
        std::string rest;  // what the next reader of the file finds
    };
    // rest is what read_to_end finds after return_unread, which shows exactly how much of the file
    // the line took.
    const std::vector<line_case> cases = {
        {"a line", "Zorg\nnext\n", "Zorg", "next\n"},
        {"the end of the input ends it too", "Zorg", "Zorg", ""},
        {"nothing at all", "", "", ""},
        {"an empty line", "\nZorg\n", "", "Zorg\n"},
        {"a carriage return ends it, with its line feed", "Zorg\r\nnext", "Zorg", "next"},
        {"or alone", "Zorg\rnext", "Zorg", "next"},
        {"spaces around it are kept, for the name rule to trim", "  Big  Zorg \t \n",
         "  Big  Zorg \t ", ""},
        {"editing keys are bytes of the line",
         "ab\bc\x7f\x15\x17\x04"
         "d\n",
         "ab\bc\x7f\x15\x17\x04"
         "d",
         ""},
        {"escape sequences too", "\x1b[A\x1b]0;t\x07\n", "\x1b[A\x1b]0;t\x07", ""},
        {"and bytes that are not UTF-8", "\xff\xc3(\n", "\xff\xc3(", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const int in = file_holding(c.input);
        key_reader keys{.fd = in};
        const piped_line line = read_first_line(keys);
        EXPECT_EQ(line.text, c.text);
        EXPECT_FALSE(line.cut);
        EXPECT_EQ(line.read_error, 0);
        return_unread(keys);
        EXPECT_EQ(read_to_end(in), c.rest);
        close(in);
    }
    // A descriptor of -1 makes read fail with EBADF, which read_first_line passes back in
    // read_error.
    key_reader closed{.fd = -1};
    EXPECT_EQ(read_first_line(closed).read_error, EBADF);
}

TEST(NameEntry, ReadErrorsAreReportedNotTakenForTheEnd) {
    struct error_case {
        const char* what;
        int fd;
        int error;
    };
    // Reading from a directory's descriptor fails with EISDIR on Linux, giving a read that fails
    // on a descriptor that is open.
    const int directory = open("/", O_RDONLY | O_DIRECTORY);
    const std::vector<error_case> cases = {
        {"a closed descriptor", -1, EBADF},
        {"a directory", directory, EISDIR},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const pipe_fds out = open_pipe();
        key_reader keys{.fd = c.fd};
        const name_answer answer = read_answer(keys, out.write, name_request);
        close(out.write);
        // A failed read must end entry as read_failed with its errno, not as the end of input, and
        // must not count as typed.
        EXPECT_EQ(answer.end, entry_end::read_failed);
        EXPECT_EQ(answer.read_error, c.error);
        EXPECT_FALSE(answer.typed);
        close(out.read);
    }
    close(directory);
}

}  // namespace
