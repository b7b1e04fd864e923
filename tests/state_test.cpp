// Status arithmetic, new-game values and the calendar step.
#include "core/state.h"

#include <gtest/gtest.h>

#include <limits>

#include "core/module1.h"

namespace glimrow {
namespace {

GameState Game(int players, int months) {
    GameState m;
    m.Allno = static_cast<int16_t>(players);
    m.Monthno = static_cast<int16_t>(months);
    m.NewGame();
    return m;
}

TEST(SetState, AddsDeltasToOnePlayerOnly) {
    GameState m = Game(3, 5);
    // The delta order, as the checks below bear out, is Str, Int, Cool, Clear, Like, Money, Love:
    // Str 10+2=12, Like 10-12=-2, Money 10000-25000=-15000.
    SetState(m, 2, {2, -1, 3, 0, -12, -25000, 1});
    const PlayerRecord& p = m.Player[2];
    EXPECT_EQ(p.Str, 12);
    EXPECT_EQ(p.Int, 9);
    EXPECT_EQ(p.Cool, 13);
    EXPECT_EQ(p.Clear, 10);
    EXPECT_EQ(p.Like, -2);  // values may go below zero
    EXPECT_EQ(p.Money, -15000);
    EXPECT_EQ(p.Love, 1);
    EXPECT_EQ(m.Player[1].Str, 10);
    EXPECT_EQ(m.Player[3].Money, 10000);
}

// Each field clamps to its own type's range, 16-bit for stats and Love and 32-bit for Money,
// instead of wrapping around.
TEST(SetState, SaturatesAtTheLimitsOfEachField) {
    constexpr int16_t max16 = std::numeric_limits<int16_t>::max();
    constexpr int16_t min16 = std::numeric_limits<int16_t>::min();
    constexpr int32_t max32 = std::numeric_limits<int32_t>::max();
    constexpr int32_t min32 = std::numeric_limits<int32_t>::min();
    GameState m = Game(2, 3);
    PlayerRecord& p = m.Player[1];
    p.Str = max16 - 1;
    p.Int = min16 + 1;
    p.Money = max32 - 5;
    p.Love = max16;
    // Str max16-1 plus 5 stops at max16, Int min16+1 minus 5 stops at min16, and Money max32-5
    // plus 100 stops at max32.
    SetState(m, 1, {5, -5, 0, 0, 0, 100, 1});
    EXPECT_EQ(p.Str, max16);
    EXPECT_EQ(p.Int, min16);
    EXPECT_EQ(p.Money, max32);
    EXPECT_EQ(p.Love, max16);

    p.Money = min32 + 1;
    p.Cool = min16;
    // Money min32+1 minus 10 clamps to min32, and Cool already at min16 stays there.
    SetState(m, 1, {0, 0, -1, 0, 0, -10, 0});
    EXPECT_EQ(p.Money, min32);
    EXPECT_EQ(p.Cool, min16);

    // Away from the limits the arithmetic is exact in both directions.
    SetState(m, 1, {0, 0, 7, 0, 0, 11, 0});
    // A clamped value carries no leftover: adding 7 to Cool at min16 gives exactly min16+7.
    EXPECT_EQ(p.Cool, min16 + 7);
    EXPECT_EQ(p.Money, min32 + 11);
}

// NewGame resets the turn, calendar, stats, money, love, map position and items of every record,
// but leaves Name and Imgno as set.
TEST(NewGame, EveryRecordStartsAfreshButKeepsNameAndFace) {
    GameState m = Game(4, 3);
    m.Player[3].Name = "たろう";
    m.Player[3].Imgno = 2;
    m.Player[3].Love2 = 9;
    m.Player[3].Item[34] = 1;
    m.Player[4].Mapx = 64;
    m.Chara = 3;
    m.NowMonth = 4;
    m.NowWeek = 2;
    m.NewGame();
    EXPECT_EQ(m.Chara, 1);
    EXPECT_EQ(m.NowMonth, 1);
    EXPECT_EQ(m.NowWeek, 1);
    for (int k = 1; k <= 4; ++k) {
        const PlayerRecord& p = m.Player[k];
        // Only the sum of the five stats is checked; at 218 each one starts at 10.
        EXPECT_EQ(p.Str + p.Int + p.Cool + p.Clear + p.Like, 50);
        EXPECT_EQ(p.Money, 10000);
        EXPECT_EQ(p.Love, 0);
        EXPECT_EQ(p.Love2, 0);
        EXPECT_EQ(p.Mapx, -320);
        EXPECT_EQ(p.Mapy, -128);
        for (int i = 1; i <= kItemCount; ++i) EXPECT_EQ(p.Item[i], 0);
    }
    EXPECT_EQ(m.Player[3].Name, "たろう");
    EXPECT_EQ(m.Player[3].Imgno, 2);
}

// Three players: the last seat in week 4 of month 2 wraps to seat 1, week 1 of month 3.
TEST(Calendar, ThirdPlayerAtTheEndOfAMonthStartsTheNextMonth) {
    GameState m = Game(3, 5);
    m.NowMonth = 2;
    m.NowWeek = 4;
    m.Chara = 3;
    EXPECT_EQ(AdvanceTurn(m), TurnPass::NewMonth);
    EXPECT_EQ(m.Chara, 1);
    EXPECT_EQ(m.NowWeek, 1);
    EXPECT_EQ(m.NowMonth, 3);
}

TEST(Calendar, PassesInOrderWithinAWeek) {
    GameState m = Game(4, 3);
    m.NowWeek = 2;
    EXPECT_EQ(AdvanceTurn(m), TurnPass::NextPlayer);
    EXPECT_EQ(m.Chara, 2);
    m.Chara = 4;
    EXPECT_EQ(AdvanceTurn(m), TurnPass::NewWeek);
    EXPECT_EQ(m.Chara, 1);
    EXPECT_EQ(m.NowWeek, 3);
    EXPECT_EQ(m.NowMonth, 1);
}

// turns starts at 1 for the turn in progress, so 2 players over 5 months reach GameOver after
// 5*4*2=40.
TEST(Calendar, GameLastsMonthsTimesFourTimesPlayersTurns) {
    for (auto [players, months] : {std::pair{2, 5}, {3, 3}, {4, 7}, {2, 99}}) {
        GameState m = Game(players, months);
        int turns = 1;
        while (AdvanceTurn(m) != TurnPass::GameOver) ++turns;
        EXPECT_EQ(turns, months * 4 * players) << players << " players, " << months << " months";
        EXPECT_EQ(m.Chara, 1);
        EXPECT_EQ(m.NowWeek, 1);
        EXPECT_EQ(m.NowMonth, months + 1);
    }
}

// Lowering Monthno to 3 during month 4 makes the next month end, into month 5, report GameOver
// instead of NewMonth.
TEST(Calendar, ShorterPlayPeriodEndsTheGameAtTheNextMonthEnd) {
    GameState m = Game(2, 10);
    m.NowMonth = 4;
    m.NowWeek = 4;
    m.Chara = 2;
    m.Monthno = 3;  // changed during month 4
    EXPECT_EQ(AdvanceTurn(m), TurnPass::GameOver);
    EXPECT_EQ(m.NowMonth, 5);
}

}  // namespace
}  // namespace glimrow
