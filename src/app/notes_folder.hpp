#pragma once

#include <string>
#include <vector>

#include "app/report_file.hpp"
#include "cast/cast_documents.hpp"

// A notes folder is written whole or not at all, and never into a folder that exists: a game
// master edits those notes. Its files go into a temporary folder beside it, are flushed to disk,
// and the temporary folder is renamed to the folder's name only if nothing has that name; on
// failure, or on a signal that ends the program, the temporary folder and its files are removed.

// Why a folder could not be written: what failed and the error number (EEXIST when something
// has the folder's name), or none when it was written.
using folder_failure = file_failure;

// Whether something, a folder or a file or a link, has the name `path` in the current directory.
bool name_taken(const std::string& path);

// Writes `notes` into a new folder `folder` in the current directory. The folder gets 0777 less
// the umask, its files 0666 less the umask.
folder_failure write_notes_folder(const std::string& folder, const std::vector<note_file>& notes);

// From now on, SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE and SIGXFSZ remove the temporary folder
// of a write_notes_folder in progress, then end the program as the signal normally would. Call
// once, before the first write_notes_folder.
void remove_temporary_folder_on_signals();
