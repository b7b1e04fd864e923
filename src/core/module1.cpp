// Starting values of a new game.
#include "core/module1.h"

namespace glimrow {

void PlayerRecord::ResetForNewGame() {
    Str = Int = Cool = Clear = Like = 10;
    Money = 10000;
    Love = Love2 = 0;
    Mapx = kStartMapx;
    Mapy = kStartMapy;
    Item.fill(0);
}

void GameState::NewGame() {
    for (int k = 1; k <= kMaxPlayers; ++k) Player[k].ResetForNewGame();
    Chara = NowMonth = NowWeek = 1;
}

}  // namespace glimrow
