// The town board: 67 squares on a 13 x 9 grid of 64-pixel cells, joined by two-way roads.
// A board position is the offset of the map picture, which slides under the fixed piece.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "core/module1.h"

namespace glimrow {

inline constexpr int kBoardColumns = 13;
inline constexpr int kBoardRows = 9;
inline constexpr int kCell = 64;

// Directions in the order of OpenDir and of the move buttons.
enum Direction : int { kUp = 0, kRight = 1, kDown = 2, kLeft = 3 };
inline constexpr Direction Opposite(int d) {
    return static_cast<Direction>((d + 2) % 4);
}

struct Square {
    int row = 0;
    int column = 0;
    int16_t kind = 0;            // SquareKindCode
    std::array<bool, 4> open{};  // up, right, down, left
};

// Map offset of a grid cell.
inline constexpr int16_t MapxOf(int column) {
    return static_cast<int16_t>(128 - kCell * column);
}
inline constexpr int16_t MapyOf(int row) {
    return static_cast<int16_t>(128 - kCell * row);
}

// Offset change of one step in a direction.
inline constexpr int StepDx(int dir) {
    return dir == kRight ? -kCell : dir == kLeft ? kCell : 0;
}
inline constexpr int StepDy(int dir) {
    return dir == kUp ? kCell : dir == kDown ? -kCell : 0;
}

// The board, row by row as a designer draws it: kind letter (J job, E event, P pick-up, S shop)
// and the open directions (U R D L); an empty cell is no square.
// clang-format off
inline constexpr std::array<std::array<std::string_view, kBoardColumns>, kBoardRows> kBoardGrid{{
//    0       1        2       3       4       5       6       7       8       9       10      11      12
    {{"",    "",     "J RD", "E RL", "E RL", "P RDL", "E RL", "J DL", "",     "",     "",     "",     ""    }},  // 0
    {{"",    "J RD", "P UL", "",     "",     "S UD", "",     "S UR", "E RL", "S RL", "E DL", "",     ""    }},  // 1
    {{"",    "E UD", "",     "",     "",     "S UD", "",     "",     "E RD", "E RL", "S URL","J DL", ""    }},  // 2
    {{"E RD","J UL", "",     "",     "",     "J UR", "E RL", "J DL", "J UD", "",     "",     "J UD", ""    }},  // 3
    {{"E UD","J RD", "J RL", "S RL", "S DL", "",     "",     "S URD","E UL", "",     "",     "E UR", "E DL"}},  // 4
    {{"P UR","P URDL","E RDL","S RL","S UDL", "P RD", "S RL", "J UL", "",     "",     "",     "",     "E UD"}},  // 5
    {{"",    "P UD", "J UD", "",     "E UR", "E UDL", "",     "",     "",     "J RD", "P RL", "J DL", "E UD"}},  // 6
    {{"",    "P UD", "J UD", "",     "",     "J UD", "",     "",     "E RD", "P UL", "",     "P UR", "E UL"}},  // 7
    {{"",    "J UR", "E URL","J RL", "S RL", "E URL", "S RL", "J RL", "J UL", "",     "",     "",     ""    }},  // 8
}};
// clang-format on

inline constexpr int kSquareCount = 67;

// Every square of the board, in reading order.
const std::array<Square, kSquareCount>& SquareTable();

// The square at an exact map offset, if there is one.
std::optional<Square> FindSquare(int16_t mapx, int16_t mapy);

// The board lookup: reads the map picture's offset (rounded to whole pixels), writes SquareKind and
// OpenDir. A position not on the board leaves both as they were; returns whether a square was found.
bool CheckMap(GameState& m, double mapLeft, double mapTop);

}  // namespace glimrow
