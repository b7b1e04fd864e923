// The computer player's judgement on hand-made states (a shop's shelf, a pick-up, the walk), and whole
// games against the simple policies.
#include "play/strategy.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "core/ceremony.h"
#include "core/random.h"
#include "play/scene_runner.h"
#include "sim/awards.h"
#include "sim/game.h"
#include "sim/turn.h"
#include "squares/girls.h"
#include "squares/items.h"

using namespace glimrow;
using namespace glimrow::sim;
using namespace glimrow::play;

namespace {

// The last turn of a two-player game: player 1 moves, both own the same possessions, and player 2
// leads every other award, so the collector award is the one player 1 can still win.
GameState LastTurn(int32_t money) {
    GameState m;
    m.Allno = 2;
    m.Monthno = 3;
    for (int k = 1; k <= kMaxPlayers; ++k) {
        m.Player[k].Name = "P" + std::to_string(k);
        m.Player[k].Imgno = static_cast<int16_t>(k);
    }
    m.NewGame();
    m.NowMonth = 3;
    m.NowWeek = 4;
    m.Chara = 1;
    for (int k = 1; k <= 2; ++k) {
        m.Player[k].Item[1] = 1;
        m.Player[k].Item[2] = 1;
    }
    PlayerRecord& rival = m.Player[2];
    rival.Str = rival.Int = rival.Cool = rival.Clear = rival.Like = 60;
    rival.Love = 3;
    rival.Money = 5000000;
    m.Player[1].Money = money;
    m.SquareKind = kShop;
    return m;
}

// A shop visit played with the policy's own hands: the opening, then every choice the policy makes
// until the turn ends. Returns the options taken.
struct Visit {
    std::vector<Option> taken;
    bool ended = false;
};

Visit PlayShop(GameState& m, std::initializer_list<double> opening, Policy& policy) {
    const SquareRules& shop = *FindSquareRules(kShop);
    Session s;
    s.kind = kShop;
    ScriptedRandom draws(opening);
    SeededRandom own(5);
    Panel panel;
    Visit v;
    // Played as the match plays it, through the one scene runner, every pause at once.
    const ResumeFn resume = [&] { return shop.resume(m, s); };
    SceneRunner runner(m, panel);
    runner.Answering(&resume);
    auto run = [&](Scene scene) {
        SceneStop stop = runner.Play(std::move(scene)).stop;
        while (stop == SceneStop::Pause) stop = runner.Go().stop;
        if (stop == SceneStop::EndTurn) v.ended = true;
    };
    run(shop.open(m, s, draws));
    for (int guard = 0; guard < 20 && !v.ended; ++guard) {
        std::vector<Option> options;
        panel.Options(options);
        if (options.empty()) break;
        const std::size_t k = policy.ChooseOn(m, Situation{&shop, &s, &panel}, Question::Choice, options, own);
        v.taken.push_back(options.at(k));
        run(shop.answer(m, s, options[k].set, options[k].index, draws));
    }
    return v;
}

// The 靴、カバン店 (d = 3): スニーカー 20000, 革靴 15000, リュック 5000, バッグA 8000, バッグB 7000.
const double kShoeShop = PickU(3, 11);

TEST(Shop, TakesTheAffordablePossessionThatWinsTheCollectorAward) {
    // 18000 yen: リュック, バッグA and バッグB each leave the date money.
    GameState m = LastTurn(18000);
    ComputerPolicy computer;
    const Visit v = PlayShop(m, {kShoeShop}, computer);
    ASSERT_TRUE(v.ended);
    ASSERT_GE(v.taken.size(), 3u);
    EXPECT_EQ(v.taken[0].set, ButtonSet::Item);
    EXPECT_EQ(v.taken[1], (Option{ButtonSet::Shop, 0}));  // 購入する
    EXPECT_EQ(ceremony::CountItems(m.Player[1]), 3);
    EXPECT_GE(m.Player[1].Money, kDateReserve);
    EXPECT_TRUE(DecideAwards(m)[8][1]);
    EXPECT_FALSE(DecideAwards(m)[8][2]);
}

TEST(Shop, RefusesEveryPurchaseThatLeavesNoMoneyForADate) {
    struct Case {
        int32_t money;
        bool buys;
    };
    // リュック at 5000 is the cheapest: it leaves a date's money from 15000 yen up.
    for (const Case c : {Case{14999, false}, Case{12000, false}, Case{5000, false}, Case{15000, true}}) {
        SCOPED_TRACE(c.money);
        GameState m = LastTurn(c.money);
        ComputerPolicy computer;
        const Visit v = PlayShop(m, {kShoeShop}, computer);
        ASSERT_TRUE(v.ended);
        EXPECT_EQ(ceremony::CountItems(m.Player[1]), c.buys ? 3 : 2);
        if (!c.buys) {
            EXPECT_EQ(m.Player[1].Money, c.money);
            EXPECT_EQ(v.taken.back(), (Option{ButtonSet::Shop, 1}));  // 店を出る
        }
    }
}

TEST(Shop, APickedGoodIsNotBoughtWhenItLeavesNoMoneyForADate) {
    // A person's hands picked バッグA before the computer took over: 購入する is enabled, but it leaves.
    GameState m = LastTurn(17000);
    const SquareRules& shop = *FindSquareRules(kShop);
    Session s;
    s.kind = kShop;
    ScriptedRandom draws({kShoeShop});
    Panel panel;
    for (const Scene& scene : {shop.open(m, s, draws), shop.answer(m, s, ButtonSet::Item, 3, draws)}) {
        for (const Step& st : scene) panel.Apply(st);
    }
    ASSERT_TRUE(panel.Usable(ButtonSet::Shop, 0));
    std::vector<Option> options;
    panel.Options(options);
    ComputerPolicy computer;
    SeededRandom own(1);
    const std::size_t k = computer.ChooseOn(m, Situation{&shop, &s, &panel}, Question::Choice, options, own);
    EXPECT_NE(options[k], (Option{ButtonSet::Shop, 0}));
    EXPECT_NE(options[k], (Option{ButtonSet::Item, 3}));  // and it does not pick it again
}

TEST(Worth, GrowsWithALeadSurerAtTheEndAndFallsShortOfTheDateMoney) {
    // What taking 体力 from 10 to 61, past the rival's 60, is worth.
    auto gain = [](GameState m) {
        m.Player[1].Str = 10;
        const double behind = Worth(m, 1);
        m.Player[1].Str = 61;
        return Worth(m, 1) - behind;
    };
    GameState end = LastTurn(20000);
    GameState early = end;
    early.NowMonth = 1;
    early.NowWeek = 1;
    EXPECT_GT(gain(end), 0.9);
    EXPECT_GT(gain(early), 0.1);
    EXPECT_LT(gain(early), gain(end));  // early on, a lead of one can still be lost

    GameState poor = end;
    poor.Player[1].Money = 9000;
    EXPECT_LT(Worth(poor, 1), Worth(end, 1));
}

// ---- whole games ----

TEST(Games, OneComputerSeatWinsTheTitleMoreOftenThanThreeRandomSeats) {
    ComputerPolicy computer;
    RandomPolicy random;
    GameSetup setup;
    setup.players = 4;
    setup.months = 12;
    setup.seats = {nullptr, &computer, &random, &random, &random};
    int wins = 0;
    constexpr int kGames = 40;
    for (int g = 0; g < kGames; ++g) wins += PlayGame(setup, 1000 + static_cast<uint64_t>(g)).awards[9][1] ? 1 : 0;
    // A random seat holds the title in about a third of games (ties count for each).
    EXPECT_GE(wins, kGames / 2);
}

TEST(Games, ComputerSeatsKeepEveryRuleInGamesOfEverySize) {
    ComputerPolicy a;
    ComputerPolicy b;
    FirstPolicy first;
    for (int players = 2; players <= 4; ++players) {
        GameSetup setup;
        setup.players = static_cast<int16_t>(players);
        setup.months = 3;
        setup.seats = {nullptr, &a, &b, &first, &a};
        // PlayGame throws at the first step that breaks a rule.
        const GameResult r = PlayGame(setup, 77 + static_cast<uint64_t>(players));
        EXPECT_EQ(r.turns, 3 * 4 * players);
    }
}

}  // namespace
