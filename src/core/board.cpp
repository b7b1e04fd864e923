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
    for (const Square& s : kTable) {
        if (MapxOf(s.column) == mapx && MapyOf(s.row) == mapy) return s;
    }
    return std::nullopt;
}

bool CheckMap(GameState& m, double mapLeft, double mapTop) {
    const auto square = FindSquare(ToInt16(mapLeft), ToInt16(mapTop));
    if (!square) return false;
    m.SquareKind = square->kind;
    for (int k = 0; k < 4; ++k) m.OpenDir[k + 1] = square->open[k] ? 1 : 0;
    return true;
}

}  // namespace glimrow
