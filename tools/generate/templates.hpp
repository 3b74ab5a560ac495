#pragma once

#include <span>
#include <string>
#include <string_view>

// How generated text goes into the files that hold it: a template's @NAME@ placeholders, or the
// lines between two markers of a checked-in document.

struct placeholder {
    std::string_view name;  // as the template writes it between the @ signs
    std::string text;
};

// `pattern` with each @NAME@ (capital letters and underscores) replaced by the text of the
// placeholder of that name. Throws std::invalid_argument for a name none has, so that a template
// cannot ask for what is not written. Any other "@" stays as it is.
std::string fill_template(std::string_view pattern, std::span<const placeholder> placeholders);

// `document` with the lines between the lines "<!-- begin NAME -->" and "<!-- end NAME -->"
// replaced by `lines`. Throws std::invalid_argument when the markers are missing.
std::string replace_section(std::string_view document, std::string_view name,
                            std::string_view lines);
