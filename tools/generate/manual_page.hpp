#pragma once

#include <string_view>
#include <vector>

#include "generate/templates.hpp"

// What the build fills into the manual page's template, man/xenogen.1.in:
//   @XENOGEN_VERSION@, @XENOGEN_RELEASE_DATE@   the title line's version and its release day
//   @XENOGEN_OPTION_ITEMS@                      OPTIONS: an item for each row of the option table
//   @XENOGEN_KEY_ITEMS@                         KEYS: an item for each field of the field table
//   @XENOGEN_NAME_MAX@, @XENOGEN_FILE_NAME_MAX@   the longest name, and the longest file name
std::vector<placeholder> manual_page_placeholders(std::string_view version,
                                                  std::string_view release_date);
