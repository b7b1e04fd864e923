// libFuzzer target: any bytes as a message from the network, read as the host and the players read them.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "fuzz_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string e = glimrow::fuzz::CheckNetMessage({reinterpret_cast<const char*>(data), size});
    if (!e.empty()) {
        std::fprintf(stderr, "network message: %s\n", e.c_str());
        std::abort();
    }
    return 0;
}
