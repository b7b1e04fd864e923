// Reads GLIMROW_TIME_SCALE and puts the game speed on top of it.
#include "core/pacing.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace glimrow {

namespace {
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
    static const double scale = ReadScale();
    return scale;
}

int Paced(int ms) {
    return Paced(ms, GameSpeed::Normal);
}

double SpeedFactor(GameSpeed speed) {
    switch (speed) {
        case GameSpeed::Fast:
            return 0.5;
        case GameSpeed::Fastest:
            return 0.1;
        case GameSpeed::Normal:
            break;
    }
    return 1.0;
}

const char* SpeedName(GameSpeed speed) {
    switch (speed) {
        case GameSpeed::Fast:
            return "速い";
        case GameSpeed::Fastest:
            return "最速";
        case GameSpeed::Normal:
            break;
    }
    return "普通";
}

int Paced(int ms, GameSpeed speed) {
    return std::max(0, static_cast<int>(std::lround(ms * TimeScale() * SpeedFactor(speed))));
}

}  // namespace glimrow
