#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/creature.hpp"
#include "names/auto_names.hpp"
#include "report/report_format.hpp"

// A species' report file: the name it has, how it is written, and what is said when it cannot
// be. Reports are written in the current directory.

// The file name rule: the report file of a species name is the name followed by its format's
// extension (file_extension), Zorg.txt or Zorg.md, Zorg.json, Zorg.html, Zorg.svg.
std::string report_file_name(std::string_view name, std::string_view extension);

// Why a batch of `count` species named after `name` cannot be written to files with `extension`,
// or empty when it can: its last file, NAME-COUNT with the extension, would have a name longer
// than a file name may be.
std::string batch_file_refusal(std::string_view name, std::uint64_t count,
                               std::string_view extension);

// Why a report could not be written: what failed and the error number, or none on success.
struct file_failure {
    const char* action = nullptr;  // "create", "write" or "replace"; none when it was written
    int error = 0;                 // errno
    bool write_protected = false;  // "replace": the file there is write-protected
    explicit operator bool() const { return action != nullptr; }
};

// What becomes of an entry that is at a report's file already.
enum class existing_report {
    replace,  // the report replaces it, unless it is write-protected (replace_refusal)
    keep,     // it stays, and the report is not written: the failure is "create" with EEXIST
};

// Writes the report of a named creature, made from `seed`, in `format` to `file` (its
// report_file_name), atomically: the report goes to a temporary file beside it, is flushed to
// disk and renamed over `file`, or with `keep` to it only where nothing is (the kernel's
// no-replace rename, or a hard link on a file system without it). On failure nothing is left
// behind and an existing file is untouched. A symbolic link at `file` is replaced, not
// followed. A report that replaces a regular file keeps its permission bits; a new one gets
// 0666 less the umask.
file_failure save_report(const std::string& file, const creature_data_type& creature,
                         report_format format, std::uint64_t seed,
                         existing_report existing = existing_report::replace);

// Writes `content`, a whole document other than one species' report (a cast's), to `file` as
// save_report writes a report: atomically, replacing what is there unless it is write-protected.
file_failure save_document(const std::string& file, std::string_view content);

// Where the report of a species named by --auto-name went: its file, and the file its name first
// led to when a report was there already and was kept.
struct saved_report {
    std::string file;
    std::string kept;
};

// Writes the report of a species that --auto-name named under a name no entry has yet, so that no
// report is replaced: a name whose report is there already takes the next number (the creature
// is renamed), and `saved` says where the report went.
file_failure save_auto_named_report(creature_data_type& creature, auto_names& names,
                                    report_format format, std::uint64_t seed, saved_report& saved);

// Why the file at `path` may not be replaced, or none: a regular file whose owner may not write
// it is write-protected, and is left alone. The mode is its owner's word, so this holds for root
// too, whom the system would let write it.
file_failure replace_refusal(const std::string& path);

// Whether a report is at `path` to ask about before replacing it: an entry that is no directory.
bool report_exists(const std::string& path);

// Says on standard error why the report file `file` could not be written: "cannot write
// 'Zorg.txt': No space left on device".
void complain_about(const std::string& file, const file_failure& failure);

// Whether a failure means the disk is full, so that no further file can be written either.
bool disk_full(const file_failure& failure);

// From now on, SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE and SIGXFSZ remove the temporary file
// of a report being written, then end the program as the signal normally would. A signal
// ignored before keeps being ignored. Call once, before the first report is written.
void remove_temporary_on_signals();
