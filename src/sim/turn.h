// One turn played without a window: the die, the walk along the open roads, the square's scenes and
// every choice answered by the player's policy, through the same rules the main window plays. While it
// plays, it checks what must always hold and throws RuleBroken at the first step that breaks it.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <vector>

#include "core/module1.h"
#include "core/random.h"
#include "core/scene.h"
#include "sim/policy.h"
#include "squares/square.h"

namespace glimrow::sim {

// Something that must hold in every game did not.
class RuleBroken : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The choice widgets of the main window as a player sees them: which are shown, which enabled.
// Shown widgets are hidden when the turn ends; the enabled state stays, as a button's does.
class Panel {
public:
    static constexpr int kSets = 8;
    static constexpr int kMaxWidgets = 5;

    // The choice steps (ShowChoices, EnableChoice, HideChoices, ShowItem, HideItem); others pass by.
    void Apply(const Step& s);
    bool Usable(ButtonSet set, int index) const;
    bool AnyShown() const;
    // What NextChara does to the choices.
    void HideAll();
    // One widget as a window shows it, for a panel read off the window's own widgets.
    void Set(ButtonSet set, int index, bool shown, bool enabled);
    // Every usable choice: the shelf pictures, then the button sets in ButtonSet order, each in index order.
    void Options(std::vector<Option>& out) const;

    // How many widgets a set has in the window (btn_Work(0..1), btn_Shop2(0..3), pic_Item(0..4), ...).
    static int Count(ButtonSet set);

private:
    // One bit per widget of a set, bit i for widget i.
    static uint8_t Bit(ButtonSet set, int index);  // 0 for a widget the set does not have
    std::array<uint8_t, kSets> shown_{};
    std::array<uint8_t, kSets> enabled_ = [] {
        std::array<uint8_t, kSets> all{};
        all.fill(0xFF);
        return all;
    }();
};

// What one turn came to, for the tallies.
struct TurnRecord {
    int16_t cno = 0;
    int16_t die = 0;
    int16_t kind = 0;               // the square the walk ended on
    int16_t event = 0;              // event squares: the event (16 for the shrine)
    int16_t aite = 0;               // events 13 to 15: the other player
    std::array<int16_t, 2> jobs{};  // job squares: the two on offer
    int16_t job = 0;                // and the one taken
    int16_t girl = 0;               // pick-up squares: the woman met
    int16_t shop = 0;               // shop squares: the draw d that chose the shop
    int16_t shelf = 0;              // and the shelf s (0 for a salon)
    int16_t purchases = 0;          // goods and treatments paid for
    int answers = 0;                // choices taken on the square
};

// Plays turns of one game. The caller sets up the game state and passes the turn on with AdvanceTurn.
class TurnDriver {
public:
    // More answers than this on one square means the square never lets the turn end.
    static constexpr int kMaxAnswers = 100000;

    // `rnd` draws the die and everything the squares draw; `choices` is the policies' own source.
    // `rules` are the square kinds (the game's own unless a test brings others).
    TurnDriver(GameState& m, Random& rnd, Random& choices, std::span<const SquareRules> rules = SquareKinds());

    void Seat(int16_t cno, Policy& policy) { seats_.at(cno) = &policy; }
    const Panel& panel() const { return panel_; }

    // The current player's whole turn, from the die to the end of the square.
    TurnRecord PlayTurn();

private:
    void Walk(TurnRecord& t);
    void OpenSquare(TurnRecord& t);
    void Answer(TurnRecord& t);
    void Run(const Scene& scene, TurnRecord& t);
    void ApplyChecked(const Step& s, TurnRecord& t);
    Policy& Current() const;

    GameState& m_;
    Random& rnd_;
    Random& choices_;
    std::span<const SquareRules> rules_;
    std::array<Policy*, kMaxPlayers + 1> seats_{};
    Panel panel_;

    // The square being played.
    const SquareRules* square_ = nullptr;
    Session session_;
    int endTurns_ = 0;
    int64_t moneyMoved_ = 0;                             // the sum of the money deltas of an event 13 answer
    bool saturated_ = false;                             // a SetState this turn stopped a value at its limit
    std::array<int64_t, kMaxPlayers + 1> approaches_{};  // this turn, per player
    std::array<int64_t, kMaxPlayers + 1> successes_{};
    std::vector<Option> options_;
    std::array<bool, Panel::kMaxWidgets> lookedAt_{};  // shelf slots picked this visit
};

// Where on the board a player stands, as "row r, column c", or the raw offsets when it is no square.
std::string Where(const PlayerRecord& p);

}  // namespace glimrow::sim
