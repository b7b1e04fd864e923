// The random source: draws stay in range, and a replay seed reproduces a run.
#include "core/random.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <stdexcept>
#include <vector>

namespace glimrow {
namespace {

// The script pins the boundaries of six faces: 0.1666*6 = 0.9996 gives 1, 0.1667*6 = 1.0002 gives
// 2, and u just under 1 still gives 6; DrawFrom(s, 11, 10) spans 11 to 20.
TEST(Random, DrawsCoverOneToNAndNeverMore) {
    ScriptedRandom r{0.0, 0.1666, 0.1667, 0.5, 0.8333, 0.9999999999};
    const std::vector<int> expected{1, 1, 2, 4, 5, 6};
    for (int e : expected) EXPECT_EQ(Draw(r, 6), e);
    ScriptedRandom s{0.0, 0.9999999999};
    EXPECT_EQ(DrawFrom(s, 11, 10), 11);
    EXPECT_EQ(DrawFrom(s, 11, 10), 20);
}

// For every face k, the value from PickU must draw back exactly k.
TEST(Random, PickUSelectsEachOutcome) {
    for (int n : {5, 6, 10}) {
        for (int k = 1; k <= n; ++k) {
            ScriptedRandom r{PickU(k, n)};
            EXPECT_EQ(Draw(r, n), k);
        }
    }
}

TEST(Random, ClockGeneratorStaysInTheUnitInterval) {
    ClockRandom r;
    std::array<int, 6> seen{};
    // Each pass takes one Next and one Draw; 60000 draws give each face about 10000, so 9000
    // leaves room for chance.
    for (int i = 0; i < 60000; ++i) {
        const double u = r.Next();
        ASSERT_GE(u, 0.0);
        ASSERT_LT(u, 1.0);
        ++seen[static_cast<size_t>(Draw(r, 6) - 1)];
    }
    for (int c : seen) EXPECT_GT(c, 9000);  // each face about 10000 times
}

// Construction and Seed both read the variable, so a new generator and a reseeded one restart the
// same run; unsetting it keeps later tests unseeded.
TEST(Random, ReplaySeedRestartsTheSameSequenceAtEverySeedingPoint) {
    setenv("GLIMROW_SEED", "12345", 1);
    ClockRandom a;
    std::vector<double> first;
    for (int i = 0; i < 5; ++i) first.push_back(a.Next());
    a.Seed();
    for (int i = 0; i < 5; ++i) EXPECT_EQ(a.Next(), first[static_cast<size_t>(i)]);
    ClockRandom b;
    EXPECT_EQ(b.Next(), first[0]);

    setenv("GLIMROW_SEED", "54321", 1);
    b.Seed();
    EXPECT_NE(b.Next(), first[0]);
    unsetenv("GLIMROW_SEED");
}

TEST(Random, SeedMustBeDecimal) {
    // Signs, hex and trailing letters refuse the seed, while leading zeros still parse ("007" is
    // 7).
    for (const char* bad : {"12x", "-5", "abc", "0x10"}) {
        setenv("GLIMROW_SEED", bad, 1);
        EXPECT_FALSE(SeedFromEnvironment().has_value()) << bad;
    }
    setenv("GLIMROW_SEED", "007", 1);
    EXPECT_EQ(SeedFromEnvironment(), 7u);
    unsetenv("GLIMROW_SEED");
    EXPECT_FALSE(SeedFromEnvironment().has_value());
}

TEST(Random, ScriptRunningOutIsAnError) {
    ScriptedRandom r{0.5};
    r.Next();
    EXPECT_THROW(r.Next(), std::logic_error);
}

}  // namespace
}  // namespace glimrow
