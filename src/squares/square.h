// One visit to a square: what its opening decided and its answers need, and the table of square kinds.
// The window opens a square through its kind's rules, keeps the returned session, and hands every
// click of a choice back to the same rules with that session; rules never read a widget.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/module1.h"
#include "core/random.h"
#include "core/scene.h"

namespace glimrow {

struct Session {
    int16_t kind = 0;  // SquareKindCode of the square visited; 0: no square open

    // The Tag texts of btn_Work(0) and btn_Work(1): the jobs on offer, or the event number.
    std::array<std::string, 2> workTag;
    // The Tag texts of the other choice buttons as the rules set them (btn_Love2 proposals).
    std::array<std::string, 4> choiceTag;

    // Event squares: the other player of events 13 to 15.
    int16_t Aite = 0;

    // Pick-up squares: the woman met, 1..24.
    int16_t GirlNo = 0;

    // Shop squares: the shop drawn (d), the shelf drawn (s), the item numbers on the shelf
    // (pic_Item Tags) and which slots still show a picture, the good last picked and its slot.
    int16_t shop = 0;
    int16_t shelf = 0;
    std::array<int16_t, 5> shelfItems{};
    std::array<bool, 5> shelfShown{};
    int16_t SelItem = 0;
    int16_t SelPos = 0;
};

// What a square kind does. `answer` receives the button set and index that were clicked (a visible,
// enabled choice); `resume` answers step::Continue and may be empty for kinds that never use it.
struct SquareRules {
    int16_t kind = 0;
    Scene (*open)(const GameState& m, Session& s, Random& rnd) = nullptr;
    Scene (*answer)(const GameState& m, Session& s, ButtonSet set, int index, Random& rnd) = nullptr;
    Scene (*resume)(const GameState& m, Session& s) = nullptr;
};

// The number a Tag text names. Tags are compared as text with the decimal text of each number, so only
// a text written as the game writes numbers names one: digits, no sign, no leading zero. 0 for any
// other text (" 1", "01", "1a", "").
int TagNumber(std::string_view tag);

// Every square kind of the board, one row each.
std::span<const SquareRules> SquareKinds();
// The rules of a kind; nullptr for a kind without rules (the turn then passes after the closing pause).
const SquareRules* FindSquareRules(int16_t kind);

// The pause that ends every square before NextChara, and the usual pause between lines (ms).
inline constexpr int kClosingPauseMs = 3000;
inline constexpr int kPauseMs = 1500;

}  // namespace glimrow
