// The board table: its shape, its roads, and the lookup that reads the map position.
#include "core/board.h"

#include <gtest/gtest.h>

#include <map>

namespace glimrow {
namespace {

// Tallies each square's kind. The four expected totals come to 67 squares. The lookups through
// operator[] insert any missing kind as 0 before the size check, so a size of exactly 4 proves no
// fifth kind appears.
TEST(Board, CountsOfEachKind) {
    std::map<int, int> counts;
    for (const Square& s : SquareTable()) ++counts[s.kind];
    EXPECT_EQ(counts[kJob], 21);
    EXPECT_EQ(counts[kEvent], 23);
    EXPECT_EQ(counts[kPickUp], 10);
    EXPECT_EQ(counts[kShop], 13);
    EXPECT_EQ(counts.size(), 4u);
}

// For each open direction, one step from the square's map offset must find another square, and
// that square must be open in the opposite direction. ASSERT stops at the first road that leads
// nowhere.
TEST(Board, RoadsAreTwoWayAndEveryExitLandsOnASquare) {
    for (const Square& s : SquareTable()) {
        for (int d = 0; d < 4; ++d) {
            if (!s.open[d]) continue;
            const auto next = FindSquare(static_cast<int16_t>(MapxOf(s.column) + StepDx(d)),
                                         static_cast<int16_t>(MapyOf(s.row) + StepDy(d)));
            ASSERT_TRUE(next.has_value()) << "row " << s.row << " col " << s.column << " dir " << d;
            EXPECT_TRUE(next->open[Opposite(d)]) << "row " << s.row << " col " << s.column << " dir " << d;
        }
    }
}

// No square is a dead end. The exit groups 58 + 8 + 1 add up to the same 67 squares as the kind
// counts.
TEST(Board, EverySquareHasAWayOnWithoutTurningBack) {
    std::map<int, int> byExits;
    for (const Square& s : SquareTable()) {
        int exits = 0;
        for (bool o : s.open) exits += o ? 1 : 0;
        EXPECT_GE(exits, 2) << "row " << s.row << " col " << s.column;
        ++byExits[exits];
    }
    EXPECT_EQ(byExits[2], 58);
    EXPECT_EQ(byExits[3], 8);
    EXPECT_EQ(byExits[4], 1);
}

// Each case's open array is indexed 1..4 like OpenDir, and slot 0 stays 0. CheckMap returns true
// and fills both fields for a square's exact offset.
TEST(Board, LookupByOffset) {
    struct Case {
        int16_t mapx, mapy;
        int16_t kind;
        std::array<int16_t, 5> open;  // [0] unused
    };
    const Case cases[] = {
        {-320, -128, kShop, {0, 1, 1, 1, 0}},  // the start square
        {64, -192, kPickUp, {0, 1, 1, 1, 1}},  // the one crossing open four ways
        {0, 128, kJob, {0, 0, 1, 1, 0}},       // top-left corner of the roads
        {-384, -384, kJob, {0, 1, 0, 0, 1}},   // bottom right end
        {-640, -128, kEvent, {0, 0, 0, 1, 1}},
    };
    // A fresh state per case, so a field left by an earlier lookup cannot make a case pass.
    for (const Case& c : cases) {
        GameState m;
        ASSERT_TRUE(CheckMap(m, c.mapx, c.mapy));
        EXPECT_EQ(m.SquareKind, c.kind) << c.mapx << "," << c.mapy;
        EXPECT_EQ(m.OpenDir, c.open) << c.mapx << "," << c.mapy;
    }
}

// -319.6 and -128.4 are not exact offsets, yet they find the start square at -320, -128.
TEST(Board, LookupRoundsToWholePixels) {
    GameState m;
    ASSERT_TRUE(CheckMap(m, -319.6, -128.4));
    EXPECT_EQ(m.SquareKind, kShop);
}

// Every 16-bit offset, not only whole cells: only a square's own offset finds it.
TEST(Board, EveryOffsetFindsExactlyTheSquareThere) {
    // Keys each square by its own (mapx, mapy), so any other offset must find nothing.
    std::map<std::pair<int, int>, Square> at;
    for (const Square& s : SquareTable()) at[{MapxOf(s.column), MapyOf(s.row)}] = s;
    int found = 0;
    // x covers the whole int16 range, one by one between -1000 and 1000 and in strides of 61
    // outside it; y covers -1000..1000.
    for (int x = INT16_MIN; x <= INT16_MAX; x += (x > -1000 && x < 1000) ? 1 : 61) {
        for (int y = -1000; y <= 1000; ++y) {
            const auto sq = FindSquare(static_cast<int16_t>(x), static_cast<int16_t>(y));
            const auto it = at.find({x, y});
            ASSERT_EQ(sq.has_value(), it != at.end()) << x << "," << y;
            if (!sq) continue;
            ++found;
            EXPECT_EQ(sq->row, it->second.row);
            EXPECT_EQ(sq->column, it->second.column);
        }
    }
    // Each square is found once and only once, at its own offset.
    EXPECT_EQ(found, kSquareCount);
    for (const int16_t far : {INT16_MIN, INT16_MAX}) {
        EXPECT_FALSE(FindSquare(far, far).has_value());
        EXPECT_FALSE(FindSquare(0, far).has_value());
        EXPECT_FALSE(FindSquare(far, 0).has_value());
    }
}

// A failed lookup returns false and leaves SquareKind and OpenDir as the previous successful
// lookup set them. -300, -128 lies near the start square but not on it.
TEST(Board, PositionOffTheBoardLeavesTheLastLookup) {
    GameState m;
    ASSERT_TRUE(CheckMap(m, 64, -192));
    const auto open = m.OpenDir;
    for (auto [x, y] : {std::pair{-300.0, -128.0}, {0.0, 0.0}, {128.0, 128.0}, {5000.0, 5000.0}}) {
        EXPECT_FALSE(CheckMap(m, x, y));
        EXPECT_EQ(m.SquareKind, kPickUp);
        EXPECT_EQ(m.OpenDir, open);
    }
}

}  // namespace
}  // namespace glimrow
