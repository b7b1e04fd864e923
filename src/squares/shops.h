// Shop squares: one of eight shops drawn on every visit, a shelf of five goods or a salon's treatments,
// as many purchases as the money allows, and "店を出る" to end the turn.
#pragma once

#include <string_view>

#include "core/module1.h"
#include "core/random.h"
#include "core/scene.h"
#include "squares/square.h"

namespace glimrow {

// The shop opens for the current player: d drawn from 1 to 11 (and s from 1 to 3 for the two stores
// whose shelf varies), kept in the session with the goods on the shelf.
Scene IbentShop(const GameState& m, Session& s, Random& rnd);

// Shelf slot `index` was clicked: name and price, and whether "購入する" may be pressed. The scene has
// no pause, so it can run while a purchase is waiting in its own.
Scene pic_Item_Click(const GameState& m, Session& s, int index);

// 0: buy the good last picked, checked again against what the player owns and holds at the click;
// 1: leave the shop and end the turn.
Scene btn_Shop_Click(const GameState& m, Session& s, int index);

// Beauty salon (btn_Shop2) and hair salon (btn_Shop3): 0 to 2 a treatment, 3 leave.
Scene btn_Shop2_Click(const GameState& m, Session& s, int index);
Scene btn_Shop3_Click(const GameState& m, Session& s, int index);

// After a purchase's pause: "購入する" set from the good shown now; a salon's buttons from the money now.
Scene ResumeShop(const GameState& m, Session& s);

// The name of the shop a draw d opens ("アクセサリー、雑貨店" for 1 and 2, ..., "コンビニ" for 11); "" outside 1..11.
std::string_view ShopName(int16_t d);
// The front a draw d shows, N of "shopN.gif" (each shop its own, 1 to 8); 0 outside 1..11.
int16_t ShopFront(int16_t d);

// The shop square's row of the square table.
Scene OpenShop(const GameState& m, Session& s, Random& rnd);
Scene AnswerShop(const GameState& m, Session& s, ButtonSet set, int index, Random& rnd);

}  // namespace glimrow
