#pragma once

#include <string_view>

#include "core/text_buffer.hpp"

// Text written into HTML and XML so that it shows exactly as it stands: a species name may hold
// <script>, quotes or an ampersand.

// HTML text or attribute value: & < > " ' as character references.
void put_html(text_buffer& out, std::string_view text);

// XML text or attribute value (SVG): as put_html, and each control character that XML 1.0 cannot
// hold at all (C0 but tab, line feed and carriage return) as U+FFFD, so that any name gives a
// well-formed document.
void put_xml(text_buffer& out, std::string_view text);
