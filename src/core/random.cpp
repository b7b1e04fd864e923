// Clock-seeded generator with a replay seed, and the scripted source used by tests.
#include "core/random.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace glimrow {

std::optional<uint64_t> SeedFromEnvironment() {
    const char* text = std::getenv("GLIMROW_SEED");
    if (text == nullptr || *text == '\0') return std::nullopt;
    try {
        size_t used = 0;
        const std::string s(text);
        const unsigned long long v = std::stoull(s, &used, 10);
        // The minus check is needed because stoull accepts "-5" and wraps it into a huge value.
        if (used == s.size() && s.front() != '-') return v;
    } catch (const std::exception&) {
    }
    // The warning is printed once, although every call to Seed reads the variable again.
    static bool warned = false;
    if (!warned) std::fputs("glimrow: GLIMROW_SEED is not a decimal number; seeding from the clock\n", stderr);
    warned = true;
    return std::nullopt;
}

ClockRandom::ClockRandom() {
    Seed();
}

// With GLIMROW_SEED set, each seeding point restarts the same sequence.
void ClockRandom::Seed() {
    seed_ = SeedFromEnvironment().value_or(
        static_cast<uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count()));
    gen_.seed(seed_);
    // Set here and cleared by the first draw, so FreshSeed reports a seed only while nothing has
    // been drawn from it.
    fresh_ = true;
}

std::optional<uint64_t> ClockRandom::FreshSeed() const {
    return fresh_ ? std::optional(seed_) : std::nullopt;
}

double ClockRandom::Next() {
    fresh_ = false;
    // 53 random bits scaled into [0, 1); never reaches 1.
    return static_cast<double>(gen_() >> 11) * 0x1.0p-53;
}

double ScriptedRandom::Next() {
    // An exhausted script throws instead of inventing a value, so a test sees any extra draw.
    if (values_.empty()) throw std::logic_error("ScriptedRandom: script exhausted");
    const double u = values_.front();
    values_.pop_front();
    return u;
}

}  // namespace glimrow
