// The match's actions: what is legal in each phase, the walk, the square's scenes and the calendar.
#include "play/match.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <variant>

#include "core/board.h"

namespace glimrow::play {

namespace {

// Each action refused after the end gives this same reason, so a driver can tell a finished game
// from an action sent in the wrong phase.
constexpr std::string_view kGameOver = "the game is over";

// Session{}, keeping the texts' buffers: a fresh session every turn costs no allocation. Every field
// of Session is named here.
void Reset(Session& s) {
    s.kind = 0;
    for (std::string& t : s.workTag) t.clear();
    for (std::string& t : s.choiceTag) t.clear();
    s.Aite = 0;
    s.GirlNo = 0;
    s.shop = 0;
    s.shelf = 0;
    s.shelfItems = {};
    s.shelfShown = {};
    s.SelItem = 0;
    s.SelPos = 0;
}

// A refused Result carries no steps. It keeps only a view of the reason, so every caller passes a
// string literal that outlives it.
Result Refuse(std::string_view why) {
    return Result{why, {}};
}

}  // namespace

std::string_view PhaseName(Phase p) {
    switch (p) {
        case Phase::Die:
            return "die";
        case Phase::Walk:
            return "walk";
        case Phase::Square:
            return "square";
        case Phase::Scene:
            return "scene";
        case Phase::BetweenTurns:
            return "between turns";
        case Phase::Ended:
            return "ended";
    }
    // Reached only for a value outside the enum, such as a Phase cast from a stray int8_t.
    return "?";
}

Match::Match(GameState& m, Random& rnd, uint64_t seed, std::span<const SquareRules> rules)
    : m_(m), rnd_(rnd), rules_(rules), runner_(m, panel_) {
    record_.seed = seed;
    // The record starts from the state as the match is built, which is also where Replay begins.
    record_.start = m;
    record_.actions.reserve(512);  // a short game's; a server holds thousands of matches
    // The lambda captures this, and the runner keeps a pointer to resume_, which is why a Match
    // cannot be copied. If no square is open, or its rules have no resume, Continue gets an empty
    // Scene.
    resume_ = [this] {
        return square_ != nullptr && square_->resume != nullptr ? square_->resume(m_, session_) : Scene{};
    };
    runner_.Answering(&resume_);
    runner_.Reserve(64);
}

void Match::Chronicle(History* h) {
    history_ = h;
    runner_.Chronicle(h);
    // Loaded either carries the story on or restarts it at the game as it stands now.
    if (h != nullptr) h->Loaded(m_);
}

void Match::Note(Action a) {
    if (keep_) record_.actions.push_back(a);
}

void Match::BeginTurn() {
    phase_ = Phase::Die;
    // A back_ of -1 forbids no direction, so the first step may take any open way.
    back_ = -1;
    spins_ = 0;
    square_ = nullptr;
    Reset(session_);
    runner_.Clear();
}

Result Match::SpinDie() {
    if (phase_ != Phase::Die) return Refuse(phase_ == Phase::Ended ? kGameOver : "the die is not spinning");
    // Action::a is an int16_t and Apply spins exactly a times, so the count is capped where the
    // record can still hold it.
    if (spins_ >= INT16_MAX) return Refuse("the die has spun too long");
    // Every spin draws from the random source, so a replay must spin as often as the game did to
    // keep later draws the same.
    m_.Steps = static_cast<int16_t>(Draw(rnd_, 6));
    ++spins_;
    return {};
}

Result Match::StopDie() {
    if (phase_ != Phase::Die) return Refuse(phase_ == Phase::Ended ? kGameOver : "the die is not spinning");
    // If Steps is still 0 (no spin drew a face), one face is drawn here. The record keeps both the
    // spin count and the face, and Apply checks the face on replay.
    if (m_.Steps == 0) m_.Steps = static_cast<int16_t>(Draw(rnd_, 6));
    Note({Action::Die, static_cast<int16_t>(spins_), m_.Steps});
    // Every open way may be taken at the first step, the way he came last turn too.
    const PlayerRecord& p = m_.Current();
    onBoard_ = CheckMap(m_, p.Mapx, p.Mapy);
    back_ = -1;
    phase_ = Phase::Walk;
    return {};
}

bool Match::CanWalk(int dir) const {
    // This is true exactly when Walk would accept the step, using the same checks.
    return phase_ == Phase::Walk && dir >= kUp && dir <= kLeft && dir != back_ &&
           m_.OpenDir[static_cast<std::size_t>(dir + 1)] == 1 && m_.Steps > 0;
}

Result Match::Walk(int dir) {
    if (phase_ != Phase::Walk) return Refuse(phase_ == Phase::Ended ? kGameOver : "no walk is under way");
    if (dir < kUp || dir > kLeft) return Refuse("no such direction");
    if (dir == back_) return Refuse("that is the way back");
    if (m_.OpenDir[static_cast<std::size_t>(dir + 1)] != 1) return Refuse("that way is closed");
    if (m_.Steps <= 0) return Refuse("no steps are left");
    // The step is noted only after every check has passed, so the record never holds a refused
    // step.
    Note({Action::Walk, static_cast<int16_t>(dir), 0});
    PlayerRecord& p = m_.Current();
    p.Mapx = static_cast<int16_t>(p.Mapx + StepDx(dir));
    p.Mapy = static_cast<int16_t>(p.Mapy + StepDy(dir));
    --m_.Steps;
    onBoard_ = CheckMap(m_, p.Mapx, p.Mapy);
    // Walking straight back is forbidden on the next step only; back_ is replaced at every step.
    back_ = Opposite(dir);
    // The square opens only when the last step is taken. Every earlier step answers with no steps.
    if (m_.Steps != 0) return {};

    return Open();
}

void Match::EndTurnNow() {
    // An ended game stays ended. The session is left as it is; BeginTurn resets it on the next
    // turn.
    if (phase_ == Phase::Ended) return;
    panel_.HideAll();
    runner_.Clear();
    phase_ = Phase::BetweenTurns;
}

Result Match::OpenSquareHere() {
    if (phase_ == Phase::Ended) return Refuse(kGameOver);
    // Zeroing Steps means no step can follow, because Walk refuses when Steps is 0 or less.
    m_.Steps = 0;
    return Open();
}

// The walk is over: the square under the piece opens.
Result Match::Open() {
    Reset(session_);
    session_.kind = m_.SquareKind;
    square_ = nullptr;
    // The loop does not stop at the first match, so if several rules share a kind, the last one is
    // used.
    for (const SquareRules& r : rules_) {
        if (r.kind == session_.kind) square_ = &r;
    }
    // The history hears of the square before its scene plays, so the square's entry comes before
    // the entries of its steps.
    if (history_ != nullptr) history_->Opened(m_, session_.kind);
    // A square without rules lets the turn pass after the closing pause, as the window does.
    if (square_ != nullptr && square_->open != nullptr) return Play(square_->open(m_, session_, rnd_));
    // The pause stops the runner and leaves the phase at Scene. PauseElapsed then reaches EndTurn,
    // and the phase becomes BetweenTurns.
    Scene closing = SceneWithRoom(2);
    AddSteps(closing, step::Pause{kClosingPauseMs}, step::EndTurn{});
    return Play(std::move(closing));
}

Result Match::Press(ButtonSet set, int index) {
    if (phase_ != Phase::Square && phase_ != Phase::Scene) {
        return Refuse(phase_ == Phase::Ended ? kGameOver : "no square is open");
    }
    // The set's range is checked before Usable runs, because Usable indexes the panel's arrays by
    // the set.
    if (static_cast<int>(set) < 0 || static_cast<int>(set) >= Panel::kSets || !panel_.Usable(set, index)) {
        return Refuse("that choice is hidden or disabled");
    }
    if (square_ == nullptr || square_->answer == nullptr) return Refuse("this square takes no answers");
    Note({Action::Press, static_cast<int16_t>(set), static_cast<int16_t>(index)});
    // The history reads the session before the answer runs, while the session still names the
    // shelf good that was picked.
    if (history_ != nullptr) history_->Pressed(m_, session_, set, index);
    Scene answer = square_->answer(m_, session_, set, index, rnd_);
    if (phase_ == Phase::Scene && SceneRunner::Quick(answer)) {
        // Beside the scene in its pause (a shelf picture picked during a purchase): it keeps waiting.
        return Result{{}, runner_.Beside(std::move(answer)).steps};
    }
    return Play(std::move(answer));
}

Result Match::PauseElapsed() {
    if (phase_ != Phase::Scene) return Refuse(phase_ == Phase::Ended ? kGameOver : "no scene is waiting");
    Note({Action::Pause, 0, 0});
    return Reached(runner_.Go());
}

Result Match::NextTurn() {
    if (phase_ != Phase::BetweenTurns) return Refuse(phase_ == Phase::Ended ? kGameOver : "the turn has not ended");
    Note({Action::Next, 0, 0});
    const TurnPass pass = AdvanceTurn(m_);
    // Passed sees the state after AdvanceTurn, so a new week's row holds the values as the new
    // week begins.
    if (history_ != nullptr) history_->Passed(m_, pass);
    if (pass == TurnPass::GameOver) {
        phase_ = Phase::Ended;
        return {};
    }
    BeginTurn();
    return {};
}

Result Match::ChangePeriod(int months) {
    if (phase_ == Phase::Ended) return Refuse(kGameOver);
    if (months < 3 || months > 99) return Refuse("the play period is 3 to 99 months");
    Note({Action::Period, static_cast<int16_t>(months), 0});
    // AdvanceTurn ends the game at the end of any month past the period, so a period shortened below the
    // month in play ends the game when this month is over.
    m_.Monthno = static_cast<int16_t>(months);
    return {};
}

Result Match::Load(const GameState& g) {
    if (phase_ == Phase::Ended) return Refuse(kGameOver);
    if (g.Allno < 2 || g.Allno > kMaxPlayers || g.Chara < 1 || g.Chara > g.Allno || g.NowWeek < 1 || g.NowWeek > 4 ||
        g.NowMonth < 1 || g.Monthno < 1 || g.NowMonth > 99 || g.Steps < 0 || g.Steps > 6) {
        return Refuse("the loaded game is not a game in play");
    }
    if (keep_) {
        // Action::a is an int16_t index into the loads, so at most INT16_MAX games can be
        // recorded.
        if (record_.loads.size() >= INT16_MAX) return Refuse("too many games loaded");
        Note({Action::Load, static_cast<int16_t>(record_.loads.size()), 0});
        record_.loads.push_back(g);
    }
    // The two paths are copied before the assignment overwrites them, so the loaded game keeps
    // this session's media paths.
    const std::string gif = m_.GifPath, sound = m_.SoundPath;
    // The address check skips assigning when the caller passes the match's own state.
    if (&g != &m_) m_ = g;
    m_.GifPath = gif;
    m_.SoundPath = sound;
    if (history_ != nullptr) history_->Loaded(m_);
    panel_.HideAll();
    BeginTurn();
    return {};
}

Result Match::Apply(const Action& a, std::span<const GameState> loads) {
    switch (a.kind) {
        case Action::Die: {
            if (phase_ != Phase::Die) return Refuse("the die is not spinning");
            // The results of the spins are not needed: the phase was checked above, and only the
            // INT16_MAX cap could refuse one.
            for (int k = 0; k < a.a; ++k) SpinDie();
            Result r = StopDie();
            // A wrong face means the random source has left the record's path. That throws instead
            // of refusing, since every later draw would differ too.
            if (r && m_.Steps != a.b)
                throw std::runtime_error("the die stopped on " + std::to_string(m_.Steps) + ", not on " +
                                         std::to_string(a.b));
            return r;
        }
        case Action::Walk:
            return Walk(a.a);
        case Action::Press:
            return Press(static_cast<ButtonSet>(a.a), a.b);
        case Action::Pause:
            return PauseElapsed();
        case Action::Next:
            return NextTurn();
        case Action::Period:
            return ChangePeriod(a.a);
        case Action::Load:
            if (a.a < 0 || static_cast<std::size_t>(a.a) >= loads.size()) return Refuse("no such loaded game");
            return Load(loads[static_cast<std::size_t>(a.a)]);
    }
    return Refuse("no such action");
}

Result Match::Play(Scene scene) {
    return Reached(runner_.Play(std::move(scene)));
}

Result Match::Reached(const Ran& r) {
    switch (r.stop) {
        case SceneStop::Pause:
            phase_ = Phase::Scene;
            break;
        case SceneStop::EndTurn:
            phase_ = Phase::BetweenTurns;
            break;
        case SceneStop::Finish:  // a square's scene never finishes the game; its turn ends as at EndTurn
            panel_.HideAll();
            phase_ = Phase::BetweenTurns;
            break;
        case SceneStop::Done:
            // The scene ended without a pause or an end of turn, so the square's choices wait on
            // the panel.
            phase_ = Phase::Square;
            break;
    }
    return Result{{}, r.steps};
}

void Replay(const Record& r, GameState& out, std::span<const SquareRules> rules) {
    // The match plays on out itself, starting from the record's start state.
    out = r.start;
    SeededRandom rnd(r.seed);
    Match match(out, rnd, r.seed, rules);
    // Replay keeps no record of its own, so Load does not push the games it plays again into a
    // record.
    match.KeepRecord(false);
    for (std::size_t k = 0; k < r.actions.size(); ++k) {
        const Result res = match.Apply(r.actions[k], r.loads);
        if (!res) {
            // Actions are counted from 1 in the message.
            throw std::runtime_error("action " + std::to_string(k + 1) + " was refused: " + std::string(res.refused));
        }
    }
}

}  // namespace glimrow::play
