// Starting values of a new game.
#include "core/module1.h"

namespace glimrow {

std::size_t NameLength(std::string_view utf8) {
    std::size_t units = 0;
    for (const char ch : utf8) {
        const auto b = static_cast<unsigned char>(ch);
        if ((b & 0xC0) != 0x80) ++units;  // a character starts here
        if (b >= 0xF0) ++units;           // beyond the BMP: a surrogate pair
    }
    return units;
}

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
