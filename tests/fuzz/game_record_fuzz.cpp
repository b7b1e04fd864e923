// libFuzzer target: any text as a game record, read and replayed as glimrow-sim --replay does.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "fuzz_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string e = glimrow::fuzz::CheckGameRecord({reinterpret_cast<const char*>(data), size});
    if (!e.empty()) {
        std::fprintf(stderr, "game record: %s\n", e.c_str());
        std::abort();
    }
    return 0;
}
