// How often the draws come up over many simulated games, against the chances the rules give them.
// One fixed seed; each count must lie within kZ binomial standard deviations of its expectation, so the
// tolerances follow from the numbers of trials and nothing is tuned by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "sim/game.h"
#include "sim/tally.h"
#include "squares/girls.h"
#include "squares/shops.h"

using namespace glimrow;
using namespace glimrow::sim;

namespace {

// About a hundred counts are checked; at 4.5 standard deviations a right draw fails one of them with a
// chance below 1 in 1000, while a share off by a tenth (an event at 1/18 instead of 1/20) shows.
constexpr double kZ = 4.5;
constexpr int kGames = 2000;

const Tally& Played() {
    static const Tally tally = [] {
        RandomPolicy random;
        GameSetup setup{4, 12, {nullptr, &random, &random, &random, &random}};
        Tally t;
        for (uint64_t g = 0; g < kGames; ++g) t.Game(PlayGame(setup, 20240 + g, &t));
        return t;
    }();
    return tally;
}

void ExpectShare(int64_t count, int64_t trials, double p, const std::string& what) {
    const double mean = static_cast<double>(trials) * p;
    const double sd = std::sqrt(static_cast<double>(trials) * p * (1 - p));
    EXPECT_LE(std::abs(static_cast<double>(count) - mean), kZ * sd)
        << what << ": " << count << " of " << trials << ", expected " << mean << " within " << kZ * sd;
}

template <std::size_t N>
int64_t Sum(const Counts<N>& c) {
    int64_t s = 0;
    for (int64_t v : c) s += v;
    return s;
}

TEST(Distribution, DieFacesEachOneSixth) {
    const Tally& t = Played();
    ASSERT_EQ(Sum(t.die), int64_t{kGames} * 12 * 4 * 4);
    for (int f = 1; f <= 6; ++f) ExpectShare(t.die[f], Sum(t.die), 1.0 / 6, "face " + std::to_string(f));
}

TEST(Distribution, EachEventOneTwentiethTheShrineTwo) {
    const Tally& t = Played();
    const int64_t n = t.squares[kEvent];
    ASSERT_GT(n, 100000);
    EXPECT_EQ(t.events[8], 0) << "8 is always kept as the shrine, 16";
    for (int e = 1; e <= 20; ++e) {
        if (e == 8) continue;
        ExpectShare(t.events[e], n, e == 16 ? 2.0 / 20 : 1.0 / 20, "event " + std::to_string(e));
    }
}

TEST(Distribution, EachWomanOneTwentyFourth) {
    const Tally& t = Played();
    const int64_t n = t.squares[kPickUp];
    ASSERT_EQ(Sum(t.women), n);
    for (int w = 1; w <= kGirlCount; ++w) ExpectShare(t.women[w], n, 1.0 / 24, "woman " + std::to_string(w));
}

// One job from 1-10 on the first button and one from 11-20 on the second, each a tenth of its group.
TEST(Distribution, JobPairsOneFromEachGroup) {
    const Tally& t = Played();
    const int64_t n = t.squares[kJob];
    ASSERT_EQ(Sum(t.offeredFirst), n);
    ASSERT_EQ(Sum(t.offeredSecond), n);
    for (int j = 1; j <= 20; ++j) {
        const bool first = j <= 10;
        EXPECT_EQ((first ? t.offeredSecond : t.offeredFirst)[j], 0) << "job " << j << " on the wrong button";
        ExpectShare((first ? t.offeredFirst : t.offeredSecond)[j], n, 1.0 / 10, "job " + std::to_string(j));
    }
}

// d = 1..11 picks the shop: the accessory store two draws in eleven, the clothes store three, the
// others one each; the two stores with three shelves draw each shelf a third of the time.
TEST(Distribution, EachShopKindAsItsDrawSays) {
    const Tally& t = Played();
    const int64_t n = t.squares[kShop];
    ASSERT_EQ(Sum(t.shops), n);
    struct Kind {
        std::string_view name;
        int draws;
    };
    for (const Kind k :
         {Kind{"アクセサリー、雑貨店", 2}, Kind{"靴、カバン店", 1}, Kind{"カーショップ", 1}, Kind{"ヘアサロン", 1},
          Kind{"エステサロン", 1}, Kind{"洋品店", 3}, Kind{"化粧品店", 1}, Kind{"コンビニ", 1}}) {
        int64_t count = 0;
        int draws = 0;
        int64_t shelves[4] = {};
        for (int16_t d = 1; d <= 11; ++d) {
            if (ShopName(d) != k.name) continue;
            count += t.shops[d];
            ++draws;
            for (int s = 0; s <= 3; ++s) shelves[s] += t.shelves[d][s];
        }
        ASSERT_EQ(draws, k.draws) << k.name;
        ExpectShare(count, n, k.draws / 11.0, std::string(k.name));
        if (k.name == "アクセサリー、雑貨店" || k.name == "洋品店") {
            for (int s = 1; s <= 3; ++s)
                ExpectShare(shelves[s], count, 1.0 / 3, std::string(k.name) + " shelf " + std::to_string(s));
        } else if (k.name == "ヘアサロン" || k.name == "エステサロン") {
            EXPECT_EQ(shelves[0], count) << k.name << " has no shelf";
        } else {
            EXPECT_EQ(shelves[1], count) << k.name << " has one shelf";
        }
    }
}

}  // namespace
