#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// The one rule a species name follows, wherever it comes from: --name, the prompt, or the web
// page, so that a name gives the same report and the same command to make it again everywhere.
// A report is written to a file named after the species, NAME.txt (or .md, .json, .html, .svg),
// so a name leaves room for the longest of these extensions: a name that names a species in one
// format names it in every other, and on the page as in the program.

// The name a species has until one is given.
inline constexpr std::string_view default_species_name = "Kesh_Species";

// The longest file name the file systems we write to accept, in bytes.
inline constexpr std::size_t file_name_max = 255;

// The longest extension a report file has, ".json" and ".html" (report_format.cpp checks that
// every format's fits).
inline constexpr std::size_t longest_extension_bytes = 5;

// The longest name: its report's file name fits in every format.
inline constexpr std::size_t max_name_bytes = file_name_max - longest_extension_bytes;

// The name in what was typed: without what surrounds it unseen, a byte-order mark at its start
// (as an editor saves one at the start of a file) and Unicode white space at either end, the
// no-break space as well as the ASCII space. Every name is trimmed so before its check.
std::string_view trimmed_name(std::string_view typed);

// Why `name` cannot name a species, or empty when it can. A name is valid UTF-8, holds no
// control character (C0, DEL, C1), noncharacter (U+FFFE, U+FFFF and the like) or '/', does not
// start with '.' (the report would be a hidden file) and is at most max_name_bytes long. The
// name is trimmed (trimmed_name) before the check, by the caller.
std::string name_refusal(std::string_view name);

// Whether every name typed as `start` and then anything more is refused, whatever follows: a
// byte that is no UTF-8, a control character within it, a noncharacter or a '/', a '.' first, or
// more than max_name_bytes before any white space that may end it. An unfinished character at
// the end may still be completed. What reads a name as it comes in can stop at once.
bool refused_whatever_follows(std::string_view start);

// The refusal of a name longer than max_name_bytes.
std::string length_refusal();

// Species `number` of a batch: the name followed by "-" and the number.
std::string numbered_name(std::string_view name, std::uint64_t number);

// The same, written into `out` (which `name` must not view): `out` keeps its buffer, so a batch
// that names every species this way does not allocate a name for each.
void write_numbered_name(std::string& out, std::string_view name, std::uint64_t number);
