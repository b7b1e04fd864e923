// Reads GLIMROW_TIME_SCALE.
#include "core/pacing.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace glimrow {

namespace {
// Input that is not wholly a finite non-negative number, such as "2x", "-1" or "inf", gets a
// warning and falls back to 1; 0 is accepted.
double ReadScale() {
    const char* text = std::getenv("GLIMROW_TIME_SCALE");
    if (text == nullptr || *text == '\0') return 1.0;
    try {
        size_t used = 0;
        const std::string s(text);
        const double v = std::stod(s, &used);
        if (used == s.size() && std::isfinite(v) && v >= 0.0) return v;
    } catch (const std::exception&) {
    }
    std::fputs("glimrow: GLIMROW_TIME_SCALE must be a non-negative number; using 1\n", stderr);
    return 1.0;
}
}  // namespace

double TimeScale() {
    // Read only on the first call; later changes to the environment are ignored.
    static const double scale = ReadScale();
    return scale;
}

int Paced(int ms) {
    // lround rounds halves away from zero: 5 ms at a scale of 0.5 gives 3.
    return static_cast<int>(std::lround(ms * TimeScale()));
}

}  // namespace glimrow
