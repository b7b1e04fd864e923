// libFuzzer target: any text as a game's story kept beside a saved game, read and told on by a match.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "fuzz_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string e = glimrow::fuzz::CheckHistory({reinterpret_cast<const char*>(data), size});
    if (!e.empty()) {
        std::fprintf(stderr, "history: %s\n", e.c_str());
        std::abort();
    }
    return 0;
}
