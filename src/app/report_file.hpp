#pragma once

#include <string>
#include <string_view>

// Writes all of `content` to the file descriptor; false (errno set) when any write fails.
bool write_all(int fd, std::string_view content);

// Why a file could not be replaced: what failed and the error number, or none on success.
struct file_failure {
    const char* action = nullptr;  // "create", "write" or "replace"; none when it was replaced
    int error = 0;                 // errno
    bool write_protected = false;  // "replace": the file there is write-protected
    explicit operator bool() const { return action != nullptr; }
};

// Why the file at `path` may not be replaced, or none: a regular file whose owner may not write
// it is write-protected, and is left alone. The mode is its owner's word, so this holds for root
// too, whom the system would let write it.
file_failure replace_refusal(const std::string& path);

// Replaces the file at `path` (in the current directory) with `content` atomically: the content
// goes to a temporary file beside it, is flushed to disk and renamed over `path`. On failure
// nothing is left behind and an existing file is untouched. A symbolic link at `path` is
// replaced, not followed. The new file keeps the permission bits of the regular file it
// replaces; a new one gets 0666 less the umask. A write-protected file is not replaced
// (replace_refusal).
file_failure replace_file(const std::string& path, std::string_view content);

// Writes `content` to a new file at `path` as replace_file does, but only where nothing is:
// when any entry is at `path` already, or comes there meanwhile, it is left as it is and the
// failure is "create" with EEXIST.
file_failure create_new_file(const std::string& path, std::string_view content);

// Whether anything is at `path`: a file, a directory, or a symbolic link, leading anywhere.
bool entry_exists(const std::string& path);

// From now on, SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE and SIGXFSZ remove the temporary file
// of a replace_file in progress, then end the program as the signal normally would. A signal
// ignored before keeps being ignored. Call once, before the first replace_file.
void remove_temporary_on_signals();
