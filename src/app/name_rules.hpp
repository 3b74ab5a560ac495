#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// The one rule a species name follows, whether it comes from --name or from the prompt, and the
// report file it names: the name followed by its format's extension (file_extension), Zorg.txt
// or Zorg.md, Zorg.json, Zorg.html.

// The longest file name the file systems we write to accept, in bytes.
inline constexpr std::size_t file_name_max = 255;

// The longest name whose file, the name followed by `extension`, still fits in a file name.
constexpr std::size_t max_name_bytes(std::string_view extension) {
    return file_name_max - extension.size();
}

// The report file of a species name: the name followed by `extension`.
std::string report_file_name(std::string_view name, std::string_view extension);

// Species `number` of a batch: the name followed by "-" and the number.
std::string numbered_name(std::string_view name, std::uint64_t number);

// The same, written into `out` (which `name` must not view): `out` keeps its buffer, so a batch
// that names every species this way does not allocate a name for each.
void write_numbered_name(std::string& out, std::string_view name, std::uint64_t number);

// Why `name` cannot name a species, or empty when it can. A name is valid UTF-8, holds no
// control character (C0, DEL, C1) and no '/', does not start with '.' (the report would be a
// hidden file) and leaves room for `extension` in a file name. Surrounding spaces are trimmed
// before the check, by the caller.
std::string name_refusal(std::string_view name, std::string_view extension);

// "refused name 'NAME': why" when `name` cannot name a species, or empty when it can; the same
// for a name from --name and from standard input. NAME is shown printably, and a name over the
// limit only up to the limit, followed by "...".
std::string name_refusal_message(std::string_view name, std::string_view extension);
