// One turn played without a window: the policies answer whatever the match asks (the way at each step
// of the walk, the square's choices), and the match plays the die, the walk and the squares through the
// same rules the main window plays. While it plays, the driver checks what must always hold and throws
// RuleBroken at the first step that breaks it.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <tuple>
#include <vector>

#include "core/module1.h"
#include "core/random.h"
#include "core/scene.h"
#include "core/state.h"
#include "play/match.h"
#include "play/panel.h"
#include "play/policy.h"
#include "play/strategy.h"
#include "squares/square.h"

namespace glimrow::sim {

// The policies live beside the match, since the windows seat them too; the simulator seats them as its own.
using play::ComputerPolicy;
using play::FirstPolicy;
using play::MakePolicy;
using play::Option;
using play::Panel;
using play::Policy;
using play::PolicyNames;
using play::Question;
using play::RandomPolicy;
using play::Situation;
using play::Worth;

// Something that must hold in every game did not.
class RuleBroken : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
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

// Plays turns of one game through a match. PassTurn passes the turn on; a caller that passes it itself
// (AdvanceTurn on the state) has the next PlayTurn start the turn afresh.
class TurnDriver : private play::StepWatcher {
public:
    // More answers than this on one square means the square never lets the turn end.
    static constexpr int kMaxAnswers = 100000;

    // `rnd` draws the die and everything the squares draw; `choices` is the policies' own source.
    // `rules` are the square kinds (the game's own unless a test brings others); `seed` is what `rnd`
    // was seeded with, for the game's record.
    TurnDriver(GameState& m, Random& rnd, Random& choices, std::span<const SquareRules> rules = SquareKinds(),
               uint64_t seed = 0);

    void Seat(int16_t cno, Policy& policy) { seats_.at(cno) = &policy; }
    const Panel& panel() const { return match_.panel(); }
    play::Match& match() { return match_; }

    // The current player's whole turn, from the die to the end of the square.
    TurnRecord PlayTurn();
    // The ended turn passes on: NextPlayer, or GameOver when the match has ended the game.
    TurnPass PassTurn();

private:
    void Walk();
    void Opened();
    void Answer();
    void Press(Option o);
    void Before(const GameState& m, const Step& s) override;
    void After(const GameState& m, const Step& s) override;
    Policy& Current() const;

    GameState& m_;
    Random& choices_;
    play::Match match_;
    std::array<Policy*, kMaxPlayers + 1> seats_{};

    // The turn being played.
    TurnRecord t_;
    bool opened_ = false;  // the square's part of the record is filled in
    int endTurns_ = 0;
    int64_t moneyMoved_ = 0;                             // the sum of the money deltas of an event 13 answer
    bool saturated_ = false;                             // a SetState this turn stopped a value at its limit
    std::array<int64_t, kMaxPlayers + 1> approaches_{};  // this turn, per player
    std::array<int64_t, kMaxPlayers + 1> successes_{};
    std::array<int64_t, std::tuple_size_v<decltype(kStateFields)>> before_{};  // what a SetState step starts from
    int16_t love2Expected_ = 0;                                                // what an approach counts to
    std::vector<Option> options_;
    std::array<bool, Panel::kMaxWidgets> lookedAt_{};  // shelf slots picked this visit
};

// Where on the board a player stands, as "row r, column c", or the raw offsets when it is no square.
std::string Where(const PlayerRecord& p);

}  // namespace glimrow::sim
