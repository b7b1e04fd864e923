// The match: what each phase takes and refuses, the end of a shortened game, and the game record.
#include "play/match.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "core/board.h"
#include "core/random.h"
#include "play/record.h"
#include "sim/game.h"
#include "play/policy.h"
#include "play/strategy.h"
#include "sim/turn.h"

using namespace glimrow;
using namespace glimrow::play;

namespace {

// Every draw the same: a die that always shows `face`.
class FixedRandom final : public Random {
public:
    // The value is worked out by PickU once, at construction, so every draw returns it; the walk
    // test builds a die showing 3 and expects StopDie to leave m.Steps at 3.
    explicit FixedRandom(int face) : u_(PickU(face, 6)) {}
    double Next() override { return u_; }

private:
    double u_;
};

// Every square alike: two job buttons, the second disabled; the first pays, waits and ends the turn.
Scene TestOpen(const GameState& /*m*/, Session& s, Random& /*rnd*/) {
    // The tags go into the session, and Snapshot reads workTag, so opening a square counts as a
    // visible change.
    s.workTag = {"1", "2"};
    // Only index 0 is enabled, so the phase test expects index 1 (disabled) and index 2 (past the
    // two buttons) to be refused in every phase.
    return Scene{step::SetMessage{"open"}, step::ShowChoices{ButtonSet::Work, {{"a", "1", true}, {"b", "2", false}}}};
}
Scene TestAnswer(const GameState& m, Session& /*s*/, ButtonSet /*set*/, int /*index*/, Random& /*rnd*/) {
    // The answer raises Str of the player in turn, waits kPauseMs, then ends the turn. Pressing in
    // Square therefore leaves the match in Scene, and PauseElapsed carries it on to BetweenTurns,
    // the order Fixture depends on.
    return Scene{step::ApplyState{m.Chara, {.Str = 1}}, step::Pause{kPauseMs}, step::EndTurn{}};
}
// One rule per square kind, all sharing the same open and answer, so whichever square the first
// open way reaches behaves alike.
constexpr std::array<SquareRules, 4> kTestRules{{{kJob, TestOpen, TestAnswer, nullptr},
                                                 {kEvent, TestOpen, TestAnswer, nullptr},
                                                 {kPickUp, TestOpen, TestAnswer, nullptr},
                                                 {kShop, TestOpen, TestAnswer, nullptr}}};

// Two players, three months, week 4 of month 3, player 2 in turn: the last turn of the game, so
// passing it ends the game, which is how Fixture reaches Ended. Names are set for every seat
// before NewGame.
GameState LastTurn() {
    GameState m;
    m.Allno = 2;
    m.Monthno = 3;
    for (int k = 1; k <= kMaxPlayers; ++k) m.Player[k].Name = "P" + std::to_string(k);
    m.NewGame();
    m.NowMonth = 3;
    m.NowWeek = 4;
    m.Chara = 2;
    return m;
}

// Directions are tried in order from kUp to kLeft, and the first that CanWalk allows is returned.
// The result is -1 if none is open.
int FirstWay(const Match& x) {
    for (int d = kUp; d <= kLeft; ++d) {
        if (x.CanWalk(d)) return d;
    }
    return -1;
}

// A match brought to a phase by legal actions, on the last turn of its game.
struct Fixture {
    // Members are built in declaration order, so m and rnd exist before x is built from them;
    // moving x above them would hand it unbuilt objects.
    GameState m = LastTurn();
    FixedRandom rnd{1};
    Match x{m, rnd, 7, kTestRules};

    // Each step moves one phase on and returns once the wanted phase is reached: StopDie to Walk,
    // Walk to Square, Press to Scene, PauseElapsed to BetweenTurns, NextTurn to Ended. Failures
    // are only EXPECTed here; the test ASSERTs the phase right after.
    explicit Fixture(Phase to) {
        if (to == Phase::Die) return;
        EXPECT_TRUE(x.StopDie());
        if (to == Phase::Walk) return;
        EXPECT_TRUE(x.Walk(FirstWay(x)));
        if (to == Phase::Square) return;
        EXPECT_TRUE(x.Press(ButtonSet::Work, 0));
        if (to == Phase::Scene) return;
        EXPECT_TRUE(x.PauseElapsed());
        if (to == Phase::BetweenTurns) return;
        EXPECT_TRUE(x.NextTurn());
    }
};

// Everything an action could change.
struct Snapshot {
    // GifPath is appended to the state text so that a change to it alone still shows as a
    // difference.
    std::string state;
    Phase phase;
    Panel panel;
    int back, spins;
    std::size_t actions, loads;
    int16_t kind;
    std::array<std::string, 2> tags;
    // The defaulted equality compares every field in turn, so any single changed field makes two
    // snapshots unequal.
    bool operator==(const Snapshot&) const = default;
};
Snapshot Take(const Match& x) {
    return {StateText(x.state()) + x.state().GifPath,
            x.phase(),
            x.panel(),
            x.back(),
            x.spins(),
            x.record().actions.size(),
            x.record().loads.size(),
            x.session().kind,
            x.session().workTag};
}

// legal lists the phases in which act must succeed; an empty list means the act must be refused in
// every phase.
struct Act {
    const char* name;
    std::function<Result(Match&)> act;
    std::vector<Phase> legal;
};

TEST(Match, EachPhaseTakesItsActionsAndRefusesTheRestChangingNothing) {
    // The loaded state differs from the fixture's state in month and in player 1's money, so a
    // successful load always changes the snapshot.
    const GameState loaded = [] {
        GameState g = LastTurn();
        g.NowMonth = 2;
        g.Player[1].Money = 123;
        return g;
    }();
    using P = Phase;
    // Fourteen acts, each with the phases where it is legal. Walk gets kUp outside Walk, where
    // FirstWay could yield -1. ChangePeriod(2) is below the month 3 in play, and the "game over"
    // load puts Chara 3 in a two-player game.
    const std::vector<Act> acts{
        {"spin the die", [](Match& x) { return x.SpinDie(); }, {P::Die}},
        {"stop the die", [](Match& x) { return x.StopDie(); }, {P::Die}},
        {"walk an open way", [](Match& x) { return x.Walk(x.phase() == P::Walk ? FirstWay(x) : kUp); }, {P::Walk}},
        {"walk nowhere", [](Match& x) { return x.Walk(4); }, {}},
        {"press the enabled choice", [](Match& x) { return x.Press(ButtonSet::Work, 0); }, {P::Square, P::Scene}},
        {"press the disabled choice", [](Match& x) { return x.Press(ButtonSet::Work, 1); }, {}},
        {"press a hidden choice", [](Match& x) { return x.Press(ButtonSet::Love, 0); }, {}},
        {"press past the buttons", [](Match& x) { return x.Press(ButtonSet::Work, 2); }, {}},
        {"a pause elapsed", [](Match& x) { return x.PauseElapsed(); }, {P::Scene}},
        {"pass the turn", [](Match& x) { return x.NextTurn(); }, {P::BetweenTurns}},
        {"change the period",
         [](Match& x) { return x.ChangePeriod(5); },
         {P::Die, P::Walk, P::Square, P::Scene, P::BetweenTurns}},
        {"a period too short", [](Match& x) { return x.ChangePeriod(2); }, {}},
        {"load a game",
         [&](Match& x) { return x.Load(loaded); },
         {P::Die, P::Walk, P::Square, P::Scene, P::BetweenTurns}},
        {"load a game over",
         [](Match& x) {
             GameState g = LastTurn();
             g.Chara = 3;
             return x.Load(g);
         },
         {}},
    };
    // Each of the 6 phases is paired with each of the 14 acts, 84 runs, and every run builds a new
    // Fixture so no act's effect leaks into the next.
    for (const Phase phase : {P::Die, P::Walk, P::Square, P::Scene, P::BetweenTurns, P::Ended}) {
        for (const Act& a : acts) {
            Fixture f(phase);
            ASSERT_EQ(f.x.phase(), phase);
            const Snapshot before = Take(f.x);
            const Result r = a.act(f.x);
            const bool legal = std::find(a.legal.begin(), a.legal.end(), phase) != a.legal.end();
            // A Result converts to true on success, and refused holds the reason; it is printed so
            // a mismatch names the phase, the act and why.
            EXPECT_EQ(static_cast<bool>(r), legal) << PhaseName(phase) << ": " << a.name << " (" << r.refused << ")";
            if (legal) {
                // A legal act must change at least one snapshot field. A refused one must give a
                // reason and leave every field exactly as before.
                EXPECT_NE(Take(f.x), before) << PhaseName(phase) << ": " << a.name << " changed nothing";
            } else {
                EXPECT_FALSE(r.refused.empty());
                EXPECT_EQ(Take(f.x), before) << PhaseName(phase) << ": " << a.name << " refused, yet changed";
            }
        }
    }
}

// With a die of 3 and the start at row 4, column 7: left is closed, up leads to row 3, column 7,
// and down from there is the way back. Two steps left spend the last of the 3 steps at row 3,
// column 5, and the match enters Square.
TEST(Match, AWalkNeverTurnsBackNorTakesAClosedWay) {
    GameState m = LastTurn();
    FixedRandom rnd(3);
    Match x(m, rnd, 0, kTestRules);
    ASSERT_TRUE(x.StopDie());
    EXPECT_EQ(m.Steps, 3);
    // The start (row 4, column 7) is open up, right and down; the way back is open at the first step.
    const Snapshot start = Take(x);
    EXPECT_EQ(x.Walk(kLeft).refused, "that way is closed");
    EXPECT_EQ(Take(x), start);
    ASSERT_TRUE(x.Walk(kUp));
    const Snapshot walked = Take(x);
    EXPECT_EQ(x.Walk(kDown).refused, "that is the way back");
    EXPECT_EQ(Take(x), walked);
    EXPECT_TRUE(x.Walk(kLeft));
    EXPECT_TRUE(x.Walk(kLeft));
    EXPECT_EQ(x.phase(), Phase::Square);
    // Player 2 is checked because LastTurn puts Chara 2 in turn.
    EXPECT_EQ(sim::Where(m.Player[2]), "row 3, column 5");
}

// A scene waiting in its pause: a choice whose answer is quick plays beside it and the scene keeps
// waiting; the rest of the waiting scene runs when the pause has elapsed.
TEST(Match, AQuickAnswerPlaysBesideAWaitingScene) {
    // The lambdas capture nothing, so the unary plus below turns them into plain function pointers
    // for SquareRules.
    static constexpr auto open = [](const GameState&, Session&, Random&) {
        return Scene{step::ShowChoices{ButtonSet::Work, {{"a", "1", true}, {"b", "2", true}}}};
    };
    static constexpr auto answer = [](const GameState& m, Session&, ButtonSet, int index, Random&) {
        // Index 1 has no pause and applies at once; index 0 pauses before raising Str, leaving the
        // scene waiting.
        if (index == 1) return Scene{step::ApplyState{m.Chara, {.Int = 1}}};
        return Scene{step::Pause{kPauseMs}, step::ApplyState{m.Chara, {.Str = 1}}};
    };
    const std::array<SquareRules, 4> rules{{{kJob, +open, +answer, nullptr},
                                            {kEvent, +open, +answer, nullptr},
                                            {kPickUp, +open, +answer, nullptr},
                                            {kShop, +open, +answer, nullptr}}};
    GameState m = LastTurn();
    FixedRandom rnd(1);
    Match x(m, rnd, 0, rules);
    ASSERT_TRUE(x.StopDie());
    ASSERT_TRUE(x.Walk(FirstWay(x)));
    const int16_t str = m.Player[2].Str, intel = m.Player[2].Int;
    ASSERT_TRUE(x.Press(ButtonSet::Work, 0));
    ASSERT_EQ(x.phase(), Phase::Scene);
    // Pressed while the first answer waits, the second answer returns its one step, raises Int at
    // once and leaves Str and the Scene phase untouched. Only PauseElapsed then applies Str, and
    // with no EndTurn in the answer the match goes back to Square.
    const Result beside = x.Press(ButtonSet::Work, 1);
    ASSERT_TRUE(beside);
    EXPECT_EQ(beside.steps.size(), 1u);
    EXPECT_EQ(x.phase(), Phase::Scene);
    EXPECT_EQ(m.Player[2].Int, intel + 1);
    EXPECT_EQ(m.Player[2].Str, str);
    ASSERT_TRUE(x.PauseElapsed());
    EXPECT_EQ(m.Player[2].Str, str + 1);
    EXPECT_EQ(x.phase(), Phase::Square);
}

struct PeriodCase {
    int16_t month;   // the month in play when the period changes
    int16_t period;  // the new period
    int turns;       // turns still played, of two players
};

// The period changed between turns of month 4's first week: a period that has run out ends the game
// when this month is over, never before and never later.
TEST(Match, AShortenedPeriodEndsTheGameWhenThisMonthIsOver) {
    // Two players play 2 turns a week and 8 a month. A period of 3 or 4 at month 4 ends with month
    // 4, giving 8 turns. A period of 5 at month 4 runs through months 4 and 5, and a period of 3
    // at month 2 through months 2 and 3, giving 16 each.
    for (const PeriodCase c : {PeriodCase{4, 3, 8}, PeriodCase{4, 4, 8}, PeriodCase{4, 5, 16}, PeriodCase{2, 3, 16}}) {
        GameState m = LastTurn();
        m.Monthno = 12;
        m.NowMonth = c.month;
        m.NowWeek = 1;
        m.Chara = 1;
        SeededRandom rnd(5), choices(6);
        play::FirstPolicy first;
        sim::TurnDriver d(m, rnd, choices, SquareKinds(), 5);
        d.Seat(1, first);
        d.Seat(2, first);
        ASSERT_TRUE(d.match().ChangePeriod(c.period));
        int turns = 0;
        // The bound of 1000 turns makes a game that never ends fail the count instead of hanging.
        for (TurnPass pass = TurnPass::NextPlayer; pass != TurnPass::GameOver && turns < 1000; ++turns) {
            d.PlayTurn();
            pass = d.PassTurn();
        }
        EXPECT_EQ(turns, c.turns) << c.month << " -> " << c.period;
        EXPECT_TRUE(d.match().over());
        EXPECT_EQ(d.match().StopDie().refused, "the game is over");
        GameState replayed;
        // Replaying the match's record from scratch must reach the same state text as the game
        // played live.
        Replay(d.match().record(), replayed);
        EXPECT_EQ(StateText(replayed), StateText(m));
    }
}

// ---- the record ----

std::string Replayed(const Record& r) {
    // Replays into a default GameState and returns its text, the form every record test compares.
    GameState g;
    Replay(r, g);
    return StateText(g);
}

TEST(Record, SimulatedGamesReplayToTheirFinalState) {
    play::RandomPolicy random;
    play::FirstPolicy first;
    play::ComputerPolicy computer;
    struct Case {
        sim::GameSetup setup;
        uint64_t seed;
    };
    // Each setup gives a player count, a month count and a policy per seat; entry 0 is nullptr
    // because seats are numbered from 1.
    const std::vector<Case> cases{
        {{4, 12, {nullptr, &random, &random, &random, &random}}, 1},
        {{3, 5, {nullptr, &first, &random, &first}}, 2},
        {{2, 3, {nullptr, &computer, &random}}, 3},
    };
    for (const Case& c : cases) {
        const sim::GameResult g = sim::PlayGame(c.setup, c.seed);
        EXPECT_EQ(g.record.seed, c.seed);
        EXPECT_EQ(Replayed(g.record), StateText(g.final)) << c.seed;
        // And through the text of the record.
        std::istringstream in(RecordText(g.record));
        const Record read = ReadRecord(in);
        EXPECT_EQ(read.actions, g.record.actions);
        EXPECT_EQ(Replayed(read), StateText(g.final)) << c.seed;
    }
}

// A game loaded in the middle and a period changed: the record keeps both and replays them.
TEST(Record, KeepsALoadedGameAndAPeriodChange) {
    GameState m = LastTurn();
    m.Monthno = 6;
    m.NowMonth = 1;
    m.NowWeek = 1;
    m.Chara = 1;
    SeededRandom rnd(9), choices(10);
    play::RandomPolicy random;
    sim::TurnDriver d(m, rnd, choices, SquareKinds(), 9);
    d.Seat(1, random);
    d.Seat(2, random);
    // Five turns are played first, so the load below lands in the middle of a game.
    for (int k = 0; k < 5; ++k) {
        d.PlayTurn();
        d.PassTurn();
    }
    // The saved state differs in month and in player 2's money, so the replay must apply the load
    // to match.
    GameState saved = m;
    saved.NowMonth = 2;
    saved.Player[2].Money = 777;
    ASSERT_TRUE(d.match().Load(saved));
    ASSERT_TRUE(d.match().ChangePeriod(3));
    while (!d.match().over()) {
        d.PlayTurn();
        d.PassTurn();
    }
    std::istringstream in(RecordText(d.match().record()));
    const Record read = ReadRecord(in);
    // Exactly one load must survive the text round trip, and replaying must still reach m, the
    // state the driver played on.
    ASSERT_EQ(read.loads.size(), 1u);
    EXPECT_EQ(Replayed(read), StateText(m));
}

Record SmallRecord() {
    play::RandomPolicy random;
    return sim::PlayGame({2, 3, {nullptr, &random, &random}}, 4).record;
}

// The window's records hold the seats nobody plays, with no name.
TEST(Record, SeatsWithoutANameReadBack) {
    Record r = SmallRecord();
    // Seats 3 and 4 are unplayed in this two-player game; their empty names must read back as
    // empty.
    r.start.Player[3].Name.clear();
    r.start.Player[4].Name.clear();
    std::istringstream in(RecordText(r));
    const Record read = ReadRecord(in);
    EXPECT_EQ(StateText(read.start), StateText(r.start));
    EXPECT_EQ(read.start.Player[4].Name, "");
}

// Only the first occurrence is replaced. A failed ASSERT here returns from Replace alone, and the
// test goes on with the text unchanged.
void Replace(std::string& text, const std::string& from, const std::string& to) {
    const auto at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    text.replace(at, from.size(), to);
}

TEST(Record, ADamagedRecordIsRefused) {
    const std::string good = RecordText(SmallRecord());
    {
        std::istringstream in(good);
        ASSERT_NO_THROW(ReadRecord(in));
    }
    const std::string longName(200, 'x');
    const std::vector<std::pair<const char*, std::function<void(std::string&)>>> damage{
        {"not a record", [](std::string& t) { t = "hello\n"; }},
        {"empty", [](std::string& t) { t.clear(); }},
        {"a later version", [](std::string& t) { Replace(t, "glimrow-record 1", "glimrow-record 2"); }},
        {"cut short", [](std::string& t) { t.resize(t.size() / 2); }},
        {"no end", [](std::string& t) { t.resize(t.size() - 4); }},
        {"more after the end", [](std::string& t) { t += "next\n"; }},
        {"a face of 7", [](std::string& t) { Replace(t, "\ndie 1 ", "\ndie 1 7\n#"); }},
        {"a direction of 9", [](std::string& t) { Replace(t, "\nwalk ", "\nwalk 9\n#"); }},
        {"an unknown action", [](std::string& t) { Replace(t, "\nnext\n", "\njump\n"); }},
        {"a count beyond the limit", [](std::string& t) { Replace(t, "\nactions ", "\nactions 99999999999 #"); }},
        {"a negative count", [](std::string& t) { Replace(t, "\nloads 0", "\nloads -1"); }},
        {"a number with junk", [](std::string& t) { Replace(t, "state 2 ", "state 2x "); }},
        {"too many players", [](std::string& t) { Replace(t, "state 2 ", "state 9 "); }},
        {"a name too long", [&](std::string& t) { Replace(t, " P1\n", " " + longName + "\n"); }},
        {"a line too long", [](std::string& t) { Replace(t, " P1\n", " P1" + std::string(2000, ' ') + "\n"); }},
        {"a load of no game", [](std::string& t) { Replace(t, "\nnext\n", "\nload 0\n"); }},
    };
    // Every damaged text must make ReadRecord throw BadRecord, with a message that mentions a
    // line.
    for (const auto& [name, hurt] : damage) {
        std::string text = good;
        hurt(text);
        std::istringstream in(text);
        try {
            ReadRecord(in);
            // A read that returns normally is a failure; an exception of any other type escapes
            // and fails the test.
            ADD_FAILURE() << name << ": read";
        } catch (const BadRecord& e) {
            EXPECT_NE(std::string(e.what()).find("line"), std::string::npos) << name << ": " << e.what();
        }
    }
}

// Well formed but not this game's: an action the match refuses, or a die that draws another face.
TEST(Record, ARecordThatDoesNotPlayIsRefused) {
    const Record good = SmallRecord();
    {
        Record r = good;
        // A Next placed first asks to pass the turn while the die is still to be thrown, which the
        // match refuses, so Replay must throw.
        r.actions.insert(r.actions.begin(), Action{Action::Next, 0, 0});
        GameState g;
        EXPECT_THROW(Replay(r, g), std::runtime_error);
    }
    {
        Record r = good;
        // For a face b from 1 to 6, b % 6 + 1 is always another face in that range: 3 becomes 4
        // and 6 becomes 1.
        r.actions.front().b = static_cast<int16_t>(r.actions.front().b % 6 + 1);
        GameState g;
        EXPECT_THROW(Replay(r, g), std::runtime_error);
    }
    {
        Record r = good;
        // A changed seed must either make Replay throw or end in a state different from the good
        // replay; both count as a difference.
        r.seed += 1;
        GameState g;
        bool differs = false;
        try {
            Replay(r, g);
            differs = StateText(g) != Replayed(good);
        } catch (const std::runtime_error&) {
            differs = true;
        }
        EXPECT_TRUE(differs);
    }
}

}  // namespace
