// libFuzzer target: any bytes as the hall-of-fame file.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "fuzz_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string e = glimrow::fuzz::CheckHallOfFame({reinterpret_cast<const char*>(data), size});
    // A non-empty message means the check failed; it goes to stderr, then abort makes libFuzzer
    // keep the input as a crash.
    if (!e.empty()) {
        std::fprintf(stderr, "hall of fame: %s\n", e.c_str());
        std::abort();
    }
    return 0;
}
