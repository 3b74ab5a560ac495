#pragma once

#include <string>

// The --help text: a usage line, examples, every option of the option table with its
// description, then how names, the prompt and the exit status work.
std::string help_text();

// The options part of it: each option's spellings and argument, and its description beside them,
// in the order of the option table.
std::string option_descriptions();
