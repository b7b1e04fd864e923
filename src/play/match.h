// The match: one game in play. It holds the game state, the random source, where the turn stands (the
// die, the walk, a square open, a scene waiting for its pause, between turns, the end) and the record
// of every action taken. Drivers (the simulator, the windows, computer seats) only send it actions; it
// answers with what happened as steps, or refuses an action that is not legal now and changes nothing.
// It alone decides whose turn it is and when the game is over.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "core/module1.h"
#include "core/random.h"
#include "core/scene.h"
#include "core/state.h"
#include "play/history.h"
#include "play/panel.h"
#include "play/scene_runner.h"
#include "squares/square.h"

namespace glimrow::play {

enum class Phase : int8_t {
    Die,           // the die spins for the current player
    Walk,          // steps left, ways open
    Square,        // a square's choices wait for the player
    Scene,         // a scene waits for its pause to elapse
    BetweenTurns,  // the turn has ended; it passes on with NextTurn
    Ended,         // the game is over
};
std::string_view PhaseName(Phase p);

// One action as the record keeps it.
struct Action {
    enum Kind : int8_t { Die, Walk, Press, Pause, Next, Period, Load };
    Kind kind = Die;
    int16_t a = 0;  // Die: spins; Walk: direction; Press: set; Period: months; Load: index into the loads
    int16_t b = 0;  // Die: the face it stopped on; Press: index
    bool operator==(const Action&) const = default;
};

// Everything needed to play a game again to the same state: the state it began from, the seed of its
// random source and the actions, with every game loaded in the middle of it.
struct Record {
    uint64_t seed = 0;
    GameState start;
    std::vector<Action> actions;
    std::vector<GameState> loads;
};

// What an action came to. Refused: `refused` says why and nothing changed. The steps are valid until
// the next action.
struct Result {
    std::string_view refused;
    std::span<const Step> steps;
    explicit operator bool() const { return refused.empty(); }
};

class Match {
public:
    // The game in `m` begins with the die of its current player. `rnd` draws the die and everything the
    // squares draw; `seed` is what it was seeded with, for the record. `rules` are the square kinds.
    Match(GameState& m, Random& rnd, uint64_t seed, std::span<const SquareRules> rules = SquareKinds());
    // Its scene runner answers Continue through the match itself.
    Match(const Match&) = delete;
    Match& operator=(const Match&) = delete;

    // ---- actions ----
    // One turn of the die's animation: a new face drawn.
    Result SpinDie();
    // The die stops on the face it shows (a die never spun draws one), and the walk begins.
    Result StopDie();
    // One step in a direction (kUp..kLeft): open, and not the way just walked. The last step opens the square.
    Result Walk(int dir);
    // A choice of the open square: shown and enabled. While a scene waits, a choice whose answer is
    // quick (no pause, no end, nothing asked again) plays beside it; any other replaces it.
    Result Press(ButtonSet set, int index);
    // The pause the scene waits on has elapsed: the scene goes on.
    Result PauseElapsed();
    // The ended turn passes to the next player, or the game is over.
    Result NextTurn();
    // The play period changed (3 to 99 months). A period shorter than the months played ends the game
    // when this month is over.
    Result ChangePeriod(int months);
    // A saved game takes the place of this one and its current player's die spins.
    Result Load(const GameState& g);

    // Not actions, for tests that move the game on themselves; a record that needs them does not replay.
    // The state was moved on outside the match: the current player's turn starts afresh.
    void Restart() { BeginTurn(); }
    // The turn in play ends where it stands; NextTurn passes it on.
    void EndTurnNow();
    // The piece stands on a square the test chose (SquareKind set): it opens as if the walk ended there.
    Result OpenSquareHere();

    // Plays one recorded action; refused as the action would be.
    Result Apply(const Action& a, std::span<const GameState> loads);

    // ---- where it stands ----
    Phase phase() const { return phase_; }
    bool over() const { return phase_ == Phase::Ended; }
    const GameState& state() const { return m_; }
    const Panel& panel() const { return panel_; }
    const Session& session() const { return session_; }
    const SquareRules* square() const { return square_; }
    int back() const { return back_; }  // the way back in a walk, -1 at its first step
    int spins() const { return spins_; }
    // Whether the piece stood on a square at the die's stop and at the last step.
    bool onBoard() const { return onBoard_; }
    // Whether a step that way is legal now.
    bool CanWalk(int dir) const;
    // Steps a scene had after its end of turn (they never run), for the checks.
    std::span<const Step> dropped() const { return runner_.dropped(); }
    const Record& record() const { return record_; }
    Record TakeRecord() { return std::move(record_); }
    // Whether actions are kept (on by default; a computer's play-outs need none).
    void KeepRecord(bool keep) { keep_ = keep; }

    void Watch(StepWatcher* w) { runner_.Watch(w); }
    // The story this match tells as it plays (none: it keeps none). One that does not lead up to the game
    // in play begins afresh with it; the caller keeps it alive while the match plays.
    void Chronicle(History* h);
    History* chronicle() const { return history_; }

private:
    Result Play(Scene scene);
    // Where the turn stands after the steps that ran.
    Result Reached(const Ran& r);
    void Note(Action a);
    void BeginTurn();
    Result Open();

    GameState& m_;
    Random& rnd_;
    std::span<const SquareRules> rules_;
    Phase phase_ = Phase::Die;
    int back_ = -1;
    int spins_ = 0;
    bool onBoard_ = true;
    Panel panel_;
    const SquareRules* square_ = nullptr;
    Session session_;
    ResumeFn resume_;  // the open square's rules answer Continue
    SceneRunner runner_;
    History* history_ = nullptr;
    Record record_;
    bool keep_ = true;
};

// Plays a record from its start: the final state in `out`. Throws std::runtime_error naming the
// action a damaged record could not play.
void Replay(const Record& r, GameState& out, std::span<const SquareRules> rules = SquareKinds());

}  // namespace glimrow::play
