// The computer's hands on the main window: it stops the die, walks and answers a square through the
// same handlers a person's clicks reach, one action at a time after a pause a person can follow, and
// shows the button it chose pressed before it lets go.
#include <QApplication>
#include <algorithm>

#include "core/board.h"
#include "core/random.h"
#include "sim/turn.h"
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
// How often the computer looks at what the turn waits for (real time: it only looks).
constexpr int kWatchMs = 10;
// A modal window a person opened holds the computer as it holds the scene; it looks again after this.
constexpr int kHoldMs = 100;

// The computer's draws are its own: the game's source draws the die and the squares exactly as in a
// person's game, so a replayed seed replays the game.
constexpr uint64_t kThoughtStream = 0x6A09E667F3BCC909ull;

}  // namespace

bool form_Main::ComputerTurn() const {
    const GameState& m = ctx_.m;
    return !unloaded_ && m.Chara >= 1 && m.Chara <= m.Allno && m.Chara <= kMaxPlayers && m.Player[m.Chara].Computer &&
           m.NowMonth <= m.Monthno;
}

void form_Main::ConnectComputer() {
    const uint64_t seed = SeedFromEnvironment().value_or(std::random_device{}());
    computerPace_.seed(seed);
    computerThought_ = std::make_unique<SeededRandom>(seed ^ kThoughtStream);
    computerAct_.setSingleShot(true);
    connect(&computerAct_, &QTimer::timeout, this, &form_Main::ComputerAction);
    // It watches only during a computer's turn: Setform starts it, AbandonTurn stops it.
    computerWatch_.setInterval(kWatchMs);
    connect(&computerWatch_, &QTimer::timeout, this, &form_Main::ComputerWatch);
}

int form_Main::ComputerPause(int from, int to) {
    std::uniform_int_distribution<int> ms(from, to);
    return GameInterval(ctx_, ms(computerPace_));
}

void form_Main::ComputerSchedule(ComputerAct act, int ms) {
    computerPending_ = act;
    pendingSerial_ = turnSerial_;
    computerAct_.start(ms);
}

bool form_Main::ComputerOptions(std::vector<sim::Option>& options, sim::Panel& panel) const {
    for (const ButtonSet set : kChoiceSets) {
        const std::vector<QWidget*> widgets = ChoiceWidgets(set);
        for (int k = 0; k < static_cast<int>(widgets.size()); ++k) {
            panel.Set(set, k, widgets[static_cast<size_t>(k)]->isVisible(),
                      widgets[static_cast<size_t>(k)]->isEnabled());
        }
    }
    panel.Options(options);
    return !options.empty();
}

void form_Main::ComputerWatch() {
    if (!ComputerTurn()) {
        if (computerPending_ != ComputerAct::None) {
            computerAct_.stop();
            computerPending_ = ComputerAct::None;
        }
        return;
    }
    if (computerPending_ != ComputerAct::None || QApplication::activeModalWidget() != nullptr) return;
    if (timer_Sai.isActive()) {
        ComputerSchedule(ComputerAct::Die, ComputerPause(kDieFrom, kDieTo));
        return;
    }
    if (timer_Move.isActive() || player_->Running()) return;
    if (ctx_.m.Steps > 0 && std::any_of(btn_Move.begin(), btn_Move.end(), [](auto* b) { return b->isEnabled(); })) {
        ComputerSchedule(ComputerAct::Walk, ComputerPause(kStepFrom, kStepTo));
        return;
    }
    if (!VisibleChoices().empty()) ComputerSchedule(ComputerAct::Choice, ComputerPause(kThinkFrom, kThinkTo));
}

void form_Main::ComputerAction() {
    const ComputerAct act = computerPending_;
    if (pendingSerial_ != turnSerial_ || !ComputerTurn()) {
        computerPending_ = ComputerAct::None;
        return;
    }
    if (QApplication::activeModalWidget() != nullptr) {
        computerAct_.start(GameInterval(ctx_, kHoldMs));
        return;
    }
    computerPending_ = ComputerAct::None;
    GameState& m = ctx_.m;
    switch (act) {
        case ComputerAct::None:
            return;
        case ComputerAct::Die:
            if (timer_Sai.isActive()) pic_Sai_Click(0);
            return;
        case ComputerAct::Walk: {
            if (timer_Move.isActive() || m.Steps <= 0) return;
            std::vector<sim::Option> ways;
            for (int d = kUp; d <= kLeft; ++d) {
                if (btn_Move[static_cast<size_t>(d)]->isEnabled()) ways.push_back({ButtonSet::Work, d});
            }
            if (ways.empty()) return;
            const std::size_t k =
                computer_.ChooseOn(m, sim::Situation{}, sim::Question::Direction, ways, *computerThought_);
            btn_Move_Click(ways[std::min(k, ways.size() - 1)].index);
            return;
        }
        case ComputerAct::Choice: {
            if (player_->Running()) return;
            std::vector<sim::Option> options;
            sim::Panel panel;
            if (!ComputerOptions(options, panel)) return;
            const sim::Situation at{FindSquareRules(session_.kind), &session_, &panel};
            const std::size_t k = computer_.ChooseOn(m, at, sim::Question::Choice, options, *computerThought_);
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
    // Choose itself refuses a choice that is no longer visible and enabled.
    Choose(computerChoice_.set, computerChoice_.index);
}

}  // namespace glimrow::ui
