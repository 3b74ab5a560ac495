#pragma once

#include <string>
#include <string_view>

// Writes all of `content` to the file descriptor; false (errno set) when any write fails.
bool write_all(int fd, std::string_view content);

// Replaces the file at `path` (in the current directory) with `content` atomically: the content
// goes to a temporary file beside it, is flushed to disk and renamed over `path`. On failure
// nothing is left behind, an existing file is untouched, and the reason is returned; on success
// the result is empty. A symbolic link at `path` is replaced, not followed.
std::string replace_file(const std::string& path, std::string_view content);
