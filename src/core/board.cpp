// Builds the square table from the designer grid and looks positions up in it.
#include "core/board.h"

#include <cmath>

namespace glimrow {

namespace {

constexpr int16_t KindOf(char letter) {
    switch (letter) {
        case 'J':
            return kJob;
        case 'E':
            return kEvent;
        case 'P':
            return kPickUp;
        case 'S':
            return kShop;
        default:
            return 0;
    }
}

constexpr std::array<Square, kSquareCount> BuildTable() {
    std::array<Square, kSquareCount> table{};
    int n = 0;
    for (int r = 0; r < kBoardRows; ++r) {
        for (int c = 0; c < kBoardColumns; ++c) {
            const std::string_view cell = kBoardGrid[r][c];
            if (cell.empty()) continue;
            Square s{r, c, KindOf(cell[0]), {}};
            for (char d : cell.substr(1)) {
                if (d == 'U') s.open[kUp] = true;
                if (d == 'R') s.open[kRight] = true;
                if (d == 'D') s.open[kDown] = true;
                if (d == 'L') s.open[kLeft] = true;
            }
            table[n++] = s;
        }
    }
    return table;
}

constexpr std::array<Square, kSquareCount> kTable = BuildTable();

// Where each cell's square is in the table, plus one; 0 for a cell without a square.
constexpr auto kCellIndex = [] {
    std::array<std::array<int8_t, kBoardColumns>, kBoardRows> index{};
    for (int n = 0; n < kSquareCount; ++n) index[kTable[n].row][kTable[n].column] = static_cast<int8_t>(n + 1);
    return index;
}();

// The grid cell of a map offset: the offset of a cell's square, or -1 between cells and off the grid.
constexpr int CellOf(int offset, int cells) {
    const int d = 128 - offset;
    if (d < 0 || d % kCell != 0 || d / kCell >= cells) return -1;
    return d / kCell;
}

int16_t ToInt16(double v) {
    const double r = std::nearbyint(v);
    if (r > 32767.0) return 32767;
    if (r < -32768.0) return -32768;
    return static_cast<int16_t>(r);
}

}  // namespace

const std::array<Square, kSquareCount>& SquareTable() {
    return kTable;
}

std::optional<Square> FindSquare(int16_t mapx, int16_t mapy) {
    const int column = CellOf(mapx, kBoardColumns);
    const int row = CellOf(mapy, kBoardRows);
    if (column < 0 || row < 0) return std::nullopt;
    const int n = kCellIndex[row][column];
    if (n == 0) return std::nullopt;
    return kTable[n - 1];
}

bool CheckMap(GameState& m, double mapLeft, double mapTop) {
    const auto square = FindSquare(ToInt16(mapLeft), ToInt16(mapTop));
    if (!square) return false;
    m.SquareKind = square->kind;
    for (int k = 0; k < 4; ++k) m.OpenDir[k + 1] = square->open[k] ? 1 : 0;
    return true;
}

}  // namespace glimrow
