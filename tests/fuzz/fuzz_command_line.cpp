// libFuzzer target: the command-line parser over arbitrary argument vectors (`make fuzz`).
#include <cstdio>
#include <cstdlib>

#include "properties.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string violation = command_line_violation({data, size});
    if (!violation.empty()) {
        std::fprintf(stderr, "command line: %s\n", violation.c_str());
        std::abort();
    }
    return 0;
}
