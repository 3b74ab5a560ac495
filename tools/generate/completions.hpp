#pragma once

#include <vector>

#include "generate/templates.hpp"

enum class shell_kind { bash, zsh, fish };

// What the build fills into a shell's completion template (completions/*.in), in that shell's
// syntax:
//   @XENOGEN_WHERE_KEYS@    the keys a search condition can name: every key but the name's
//   @XENOGEN_WHERE_VALUES@  the branches of a case statement that set `values` to what a
//                           condition on a key compares with, in lower case as it is typed
// and the option table's rows:
//   bash  @XENOGEN_OPTIONS@ every option's spellings; the patterns of a case statement over the
//         option before the word being completed: @XENOGEN_FREE_ARGUMENT_OPTIONS@ (a number or
//         a name, nothing to offer), @XENOGEN_FORMAT_OPTIONS@ (offer @XENOGEN_FORMATS@) and
//         @XENOGEN_CONDITION_OPTIONS@ (a search condition)
//   zsh   @XENOGEN_OPTION_SPECS@ the specifications _arguments takes, one a line;
//         @XENOGEN_FORMATS@ the formats, name:description, one a line
//   fish  @XENOGEN_OPTION_COMPLETIONS@ a `complete` command for each option
std::vector<placeholder> completion_placeholders(shell_kind shell);
