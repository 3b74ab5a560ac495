#pragma once

#include <string>

// The --help text: a usage line, examples, every option of the option table with its
// description, then how names, the prompt and the exit status work.
std::string help_text();
