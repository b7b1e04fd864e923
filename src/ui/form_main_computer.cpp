// The computer's hands on the main window: whenever the match waits on a computer's seat it stops the
// die, walks and answers a square through the same handlers a person's clicks reach, one action at a
// time after a pause a person can follow, and shows the button it chose pressed before it lets go.
#include <QApplication>
#include <algorithm>

#include "core/board.h"
#include "core/random.h"
#include "ui/form_main.h"

namespace glimrow::ui {

namespace {

// The pauses of a computer's turn (ms, before the speed setting and the time scale): the die spins for
// a while, a step follows the last one as a person's would, a choice comes after a moment's thought and
// its button stays pressed long enough to be seen.
constexpr int kDieFrom = 700;
constexpr int kDieTo = 1600;
constexpr int kStepFrom = 150;
constexpr int kStepTo = 300;
constexpr int kThinkFrom = 700;
constexpr int kThinkTo = 1300;
constexpr int kPressMs = 400;
// A modal window a person opened holds the computer as it holds the scene; it looks again after this.
constexpr int kHoldMs = 100;

// The computer's draws are its own: the game's source draws the die and the squares exactly as in a
// person's game, so a replayed seed replays the game.
constexpr uint64_t kThoughtStream = 0x6A09E667F3BCC909ull;

}  // namespace

bool form_Main::ComputerTurn() const {
    const GameState& m = ctx_.m;
    const bool inPlay = net_ != nullptr ? netPhase_ != play::Phase::Ended : match_ != nullptr && !match_->over();
    return !unloaded_ && inPlay && m.Chara >= 1 && m.Chara <= m.Allno && m.Chara <= kMaxPlayers &&
           m.Player[m.Chara].Computer;
}

bool form_Main::HandsOff() const {
    return ComputerTurn() || (net_ != nullptr && !net_->CanAct());
}

void form_Main::ConnectComputer() {
    const uint64_t seed = SeedFromEnvironment().value_or(std::random_device{}());
    computerPace_.seed(seed);
    computerThought_ = std::make_unique<SeededRandom>(seed ^ kThoughtStream);
}

int form_Main::ComputerPause(int from, int to) {
    std::uniform_int_distribution<int> ms(from, to);
    return GameInterval(ctx_, ms(computerPace_));
}

void form_Main::ComputerSchedule(ComputerAct act, int ms) {
    computerPending_ = act;
    // Each plan remembers the turn it was made for; nothing takes it back once made.
    QTimer::singleShot(ms, this, [this, act, serial = turnSerial_] { ComputerAction(act, serial); });
}

// Called whenever the match has moved on: what it now waits for, if a computer's seat is to answer it.
void form_Main::ComputerNext() {
    // In a networked game the host's room plays its computer seats.
    if (net_ != nullptr) return;
    if (!ComputerTurn() || computerPending_ != ComputerAct::None) return;
    switch (match_->phase()) {
        case play::Phase::Die:
            if (timer_Sai.isActive()) ComputerSchedule(ComputerAct::Die, ComputerPause(kDieFrom, kDieTo));
            return;
        case play::Phase::Walk:
            if (!timer_Move.isActive()) ComputerSchedule(ComputerAct::Walk, ComputerPause(kStepFrom, kStepTo));
            return;
        case play::Phase::Square:
            ComputerSchedule(ComputerAct::Choice, ComputerPause(kThinkFrom, kThinkTo));
            return;
        default:
            return;  // a pause runs, or the turn passes: the match asks again when it is over
    }
}

void form_Main::ComputerAction(ComputerAct act, unsigned serial) {
    // A plan made for a turn that has moved on (the turn passed, a game loaded, a person's turn now) does nothing.
    if (serial != turnSerial_ || !ComputerTurn()) return;
    if (QApplication::activeModalWidget() != nullptr) {
        // A modal window a person opened holds the computer as it holds the scene.
        QTimer::singleShot(GameInterval(ctx_, kHoldMs), this, [this, act, serial] { ComputerAction(act, serial); });
        return;
    }
    computerPending_ = ComputerAct::None;
    const GameState& m = ctx_.m;
    switch (act) {
        case ComputerAct::None:
            return;
        case ComputerAct::Die:
            pic_Sai_Click(0);
            return;
        case ComputerAct::Walk: {
            std::vector<play::Option> ways;
            for (int d = kUp; d <= kLeft; ++d) {
                if (match_->CanWalk(d)) ways.push_back({ButtonSet::Work, d});
            }
            if (ways.empty()) return;
            const std::size_t k =
                computer_.ChooseOn(m, play::Situation{}, play::Question::Direction, ways, *computerThought_);
            btn_Move_Click(ways[std::min(k, ways.size() - 1)].index);
            return;
        }
        case ComputerAct::Choice: {
            if (match_->phase() != play::Phase::Square) return;
            std::vector<play::Option> options;
            match_->panel().Options(options);
            if (options.empty()) return;
            const play::Situation at{match_->square(), &match_->session(), &match_->panel()};
            const std::size_t k = computer_.ChooseOn(m, at, play::Question::Choice, options, *computerThought_);
            computerChoice_ = options[std::min(k, options.size() - 1)];
            QWidget* w = ChoiceWidgets(computerChoice_.set).at(static_cast<size_t>(computerChoice_.index));
            w->setFocus();
            if (auto* b = qobject_cast<QPushButton*>(w)) {
                b->setDown(true);
                computerPressed_ = b;
            }
            ComputerSchedule(ComputerAct::Press, GameInterval(ctx_, kPressMs));
            return;
        }
        case ComputerAct::Press:
            ComputerPress();
            return;
    }
}

void form_Main::ComputerPress() {
    if (computerPressed_ != nullptr) computerPressed_->setDown(false);
    computerPressed_ = nullptr;
    // The match itself refuses a choice that is no longer shown and enabled.
    Choose(computerChoice_.set, computerChoice_.index);
}

}  // namespace glimrow::ui
