// libFuzzer target: any text as the values of the settings store the save slots are loaded from.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "fuzz_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string e = glimrow::fuzz::CheckSaveSlots({reinterpret_cast<const char*>(data), size});
    if (!e.empty()) {
        std::fprintf(stderr, "save slots: %s\n", e.c_str());
        std::abort();
    }
    return 0;
}
