#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// The one rule a species name follows, wherever it comes from: --name, the prompt, or the web
// page, so that a name gives the same report and the same command to make it again everywhere.
// A report is written to a file named after the species, NAME.txt (or .md, .json, .html), which
// is why the rule depends on the extension.

// The name a species has until one is given.
inline constexpr std::string_view default_species_name = "Kesh_Species";

// The longest file name the file systems we write to accept, in bytes.
inline constexpr std::size_t file_name_max = 255;

// The longest name whose file, the name followed by `extension`, still fits in a file name.
constexpr std::size_t max_name_bytes(std::string_view extension) {
    return file_name_max - extension.size();
}

// Why `name` cannot name a species, or empty when it can. A name is valid UTF-8, holds no
// control character (C0, DEL, C1) and no '/', does not start with '.' (the report would be a
// hidden file) and leaves room for `extension` in a file name. Surrounding spaces are trimmed
// before the check, by the caller.
std::string name_refusal(std::string_view name, std::string_view extension);

// The refusal of a name longer than the limit for `extension`.
std::string length_refusal(std::string_view extension);

// Species `number` of a batch: the name followed by "-" and the number.
std::string numbered_name(std::string_view name, std::uint64_t number);

// The same, written into `out` (which `name` must not view): `out` keeps its buffer, so a batch
// that names every species this way does not allocate a name for each.
void write_numbered_name(std::string& out, std::string_view name, std::uint64_t number);
