// libFuzzer target: name entry over arbitrary key bytes (`make fuzz`).
#include <cstdio>
#include <cstdlib>

#include "properties.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string violation = name_entry_violation({data, size});
    if (!violation.empty()) {
        std::fprintf(stderr, "name entry: %s\n", violation.c_str());
        std::abort();
    }
    return 0;
}
