// Game number n of a long run of different games, for the autosave writer and the test that kills it: each
// number gives its own player money, names, week and current player, so a mixed-up file cannot pass as one.
#pragma once

#include <string>

#include "core/board.h"
#include "core/module1.h"

namespace glimrow::testing {

inline GameState NumberedGame(int n) {
    GameState m;
    m.NewGame();
    m.Allno = static_cast<int16_t>(2 + n % 3);
    m.Monthno = 12;
    m.NowMonth = static_cast<int16_t>(1 + n % 12);
    m.NowWeek = static_cast<int16_t>(1 + n % 4);
    m.Chara = static_cast<int16_t>(1 + n % m.Allno);
    for (int k = 1; k <= m.Allno; ++k) {
        PlayerRecord& p = m.Player[k];
        p.Name = "game " + std::to_string(n) + " player " + std::to_string(k);
        p.Imgno = static_cast<int16_t>(k);
        p.Money = n * 10 + k;
        p.Like = static_cast<int16_t>((n + k) % 1000);
        p.Item[static_cast<size_t>(1 + (n + k) % kItemCount)] = 1;
    }
    return m;
}

}  // namespace glimrow::testing
