#pragma once

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

// Splits written text into its lines (without line ends).
inline std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// A labelled line as the column writer writes it: the label padded to 44 characters.
inline std::string labelled(std::string_view label, std::string_view value) {
    return std::string(label) + std::string(44 - label.size(), ' ') + ": " + std::string(value);
}
