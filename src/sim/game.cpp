// Whole games: the setup the settings window would make, the turn cycle, and the checks of the calendar.
#include "sim/game.h"

#include <exception>
#include <string>

#include "core/random.h"
#include "core/state.h"

namespace glimrow::sim {

namespace {

// The policies' source is a different stream from the game's, derived from the same seed.
constexpr uint64_t kChoiceStream = 0x9E3779B97F4A7C15ull;

// Before each turn, and after a pass that does not end the game, the calendar must be at player
// 1..Allno, week 1..4 and month 1..Monthno. After the pass that ends the game it must be exactly
// one step past the last turn: player 1, week 1, month Monthno + 1. Any other position throws
// RuleBroken with the three numbers, and PlayGame then adds the seed and the turn.
void CheckCalendar(const GameState& m, TurnPass pass) {
    const bool over = pass == TurnPass::GameOver;
    const bool ok = over ? (m.Chara == 1 && m.NowWeek == 1 && m.NowMonth == m.Monthno + 1)
                         : (m.Chara >= 1 && m.Chara <= m.Allno && m.NowWeek >= 1 && m.NowWeek <= 4 && m.NowMonth >= 1 &&
                            m.NowMonth <= m.Monthno);
    if (!ok) {
        throw RuleBroken("the calendar stands at month " + std::to_string(m.NowMonth) + ", week " +
                         std::to_string(m.NowWeek) + ", player " + std::to_string(m.Chara));
    }
}

}  // namespace

// Builds a fresh game, seats a policy in each player's place, then alternates PlayTurn and
// PassTurn until a pass reports GameOver. Any std::exception is caught and thrown again as a
// RuleBroken that names the seed, turn and calendar. Awards and the record are taken only from a
// game that ended cleanly.
GameResult PlayGame(const GameSetup& setup, uint64_t seed, GameObserver* observer) {
    GameResult result;
    GameState& m = result.final;
    m.Allno = setup.players;
    m.Monthno = setup.months;
    // Every slot up to kMaxPlayers gets a name and face, not only the seats in play.
    for (int k = 1; k <= kMaxPlayers; ++k) {
        m.Player[k].Name = "P" + std::to_string(k);
        m.Player[k].Imgno = static_cast<int16_t>(k);
    }
    m.NewGame();

    SeededRandom rnd(seed);
    // Keeping the policies' draws in their own stream means the game's own draws come only from
    // `seed`.
    SeededRandom choices(seed ^ kChoiceStream);
    TurnDriver driver(m, rnd, choices, setup.rules, seed);
    driver.match().Chronicle(setup.history);
    // For example, 12 months with 4 players gives 12 × 4 × 4 = 192 turns.
    const int expected = setup.months * 4 * setup.players;
    try {
        if (setup.players < 2 || setup.players > kMaxPlayers)
            throw RuleBroken("a game of " + std::to_string(setup.players) + " players");
        for (int k = 1; k <= setup.players; ++k) {
            if (setup.seats[k] == nullptr) throw RuleBroken("player " + std::to_string(k) + " has no policy");
            driver.Seat(static_cast<int16_t>(k), *setup.seats[k]);
        }
        for (;;) {
            // Checked before playing, so a pass that never reports GameOver stops at turn expected
            // + 1 instead of looping forever.
            if (result.turns >= expected) throw RuleBroken("the game went on past its last turn");
            const TurnRecord t = driver.PlayTurn();
            ++result.turns;
            if (observer != nullptr) observer->Turn(m, t);
            const TurnPass pass = driver.PassTurn();
            CheckCalendar(m, pass);
            if (pass == TurnPass::GameOver) break;
        }
        // This catches a GameOver that comes too early.
        if (result.turns != expected) {
            throw RuleBroken("the game lasted " + std::to_string(result.turns) + " turns, not " +
                             std::to_string(expected));
        }
    } catch (const std::exception& e) {
        // If PlayTurn fails on the fifth turn, turns is still 4 and the message names turn 5. If a
        // check fails after the count went up, it names the turn the calendar has already moved
        // to.
        throw RuleBroken("seed " + std::to_string(seed) + ", turn " + std::to_string(result.turns + 1) + " (month " +
                         std::to_string(m.NowMonth) + ", week " + std::to_string(m.NowWeek) + ", player " +
                         std::to_string(m.Chara) + "): " + e.what());
    }
    result.awards = DecideAwards(m);
    result.record = driver.match().TakeRecord();
    return result;
}

}  // namespace glimrow::sim
