#include <gtest/gtest.h>

#include <string>

#include "core/text_buffer.hpp"

// copy_text takes a different path for each band of sizes; every size up to past the last band
// must copy exactly the text, and nothing beyond it.
TEST(TextBuffer, CopyTextCopiesEverySizeExactly) {
    std::string source;
    for (std::size_t size = 0; size <= 80; ++size) {
        source.push_back(static_cast<char>('a' + size % 26));
        const std::string_view text(source.data(), size);
        std::string target(100, '#');
        const char* const end = copy_text(target.data(), text);
        EXPECT_EQ(end - target.data(), static_cast<std::ptrdiff_t>(size));
        EXPECT_EQ(target.substr(0, size), text) << "size " << size;
        EXPECT_EQ(target.substr(size), std::string(100 - size, '#')) << "size " << size;
    }
}

TEST(TextBuffer, AdvanceToKeepsWhatWasWrittenUpToThere) {
    text_buffer out;
    append(out, "ab");
    char* const at = room(out, 3);
    at[0] = 'c';
    at[1] = 'd';
    advance_to(out, at + 2);
    EXPECT_EQ(view(out), "abcd");
}
