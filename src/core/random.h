// The one source of chance: uniform reals in [0, 1), and draws from 1 to n built on them.
#pragma once

#include <cstdint>
#include <deque>
#include <initializer_list>
#include <optional>
#include <random>

namespace glimrow {

class Random {
public:
    virtual ~Random() = default;
    // A uniform real u with 0 <= u < 1.
    virtual double Next() = 0;
    // A seeding point of the game (main window opens, music starts).
    virtual void Seed() {}
    // The seed of a generator that has drawn nothing since it was seeded, so that a game beginning now
    // can be replayed from it; none for a source that cannot say.
    virtual std::optional<uint64_t> FreshSeed() const { return std::nullopt; }
};

// Int(u * n) + 1: a draw from 1 to n.
inline int Draw(Random& rnd, int n) {
    return static_cast<int>(rnd.Next() * n) + 1;
}
// Int(u * n) + from: a draw from `from` to from + n - 1.
inline int DrawFrom(Random& rnd, int from, int n) {
    return static_cast<int>(rnd.Next() * n) + from;
}

// The game's generator. Seeds from the clock, or from GLIMROW_SEED when that is set, so a run can be replayed.
class ClockRandom final : public Random {
public:
    ClockRandom();
    double Next() override;
    void Seed() override;
    std::optional<uint64_t> FreshSeed() const override;

private:
    std::mt19937_64 gen_;
    uint64_t seed_ = 0;
    bool fresh_ = false;
};

// A generator with a fixed seed: the same seed gives the same draws, for replaying a simulated game.
class SeededRandom final : public Random {
public:
    explicit SeededRandom(uint64_t seed) : gen_(seed), seed_(seed) {}
    double Next() override {
        fresh_ = false;
        return static_cast<double>(gen_() >> 11) * 0x1.0p-53;
    }
    std::optional<uint64_t> FreshSeed() const override { return fresh_ ? std::optional(seed_) : std::nullopt; }

private:
    std::mt19937_64 gen_;
    uint64_t seed_ = 0;
    bool fresh_ = true;
};

// Parses GLIMROW_SEED; nullopt when unset or not a decimal number.
std::optional<uint64_t> SeedFromEnvironment();

// Hands out a fixed list of values, for replaying one outcome in a test.
class ScriptedRandom final : public Random {
public:
    ScriptedRandom(std::initializer_list<double> values) : values_(values) {}
    // Throws std::logic_error when the script runs out: the code drew more often than the test expected.
    double Next() override;
    void Push(double u) { values_.push_back(u); }
    size_t Remaining() const { return values_.size(); }

private:
    std::deque<double> values_;
};

// The u that makes Draw(rnd, n) yield k (1 <= k <= n): the middle of k's slice of [0, 1).
inline double PickU(int k, int n) {
    return (k - 0.5) / n;
}

}  // namespace glimrow
