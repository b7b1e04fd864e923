// The ending window: the "Glimrow No.1コンテスト" on four stages, the ceremony's scene played through the
// scene runner and the pauses of the main window; it returns to the title window by itself, or at once
// on Esc or a click.
// The game's result is kept as the ceremony starts: the autosave is cleared and the overall winners are
// written to the hall of fame before anything is shown, so however the program ends from then on the
// game is recorded once and never offered again.
#pragma once

#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <array>
#include <cstdint>
#include <memory>
#include <set>

#include "core/ceremony.h"
#include "core/scene.h"
#include "persist/settings_store.h"
#include "play/panel.h"
#include "play/scene_runner.h"
#include "ui/context.h"
#include "ui/scene_player.h"

namespace glimrow::ui {

class form_Title;

class form_Ending : public QWidget {
    Q_OBJECT
public:
    explicit form_Ending(Context& ctx, QWidget* parent = nullptr);

    // Runs the ceremony for the game as it ended; returns at once, the pauses run on timer_Wait.
    // A second call does nothing.
    void Ending();
    // The rest of the ceremony at once, as Esc or a click does: the title window opens and this one closes.
    void Skip();
    // The picture of player k with face 0 "a", 1 "b", 2 "c" at stage position p, shown.
    void SetChara(int p, int16_t k, int face);

    // The game's story as its results, the awards beside the chart (Ctrl+L, and by itself when the
    // ceremony is over); nothing for a game without a story. Opened over the title window (`title`), the
    // results come first: the title stays beneath them until they close.
    void OpenResults(form_Title* title = nullptr);

    // A networked game's ceremony: on a joined player's computer the autosave is its own and stays (the
    // hall of fame records the game there too); at the host the room stays open while it plays.
    bool joined = false;
    std::shared_ptr<QObject> room;

    // Whether the ceremony has ended (the title window is open again).
    bool Finished() const { return finished_; }

    // The stage pictures, unlit and lit, and the players in front of them; position p for player p + 1.
    std::array<QLabel*, ceremony::kPositions> pic_Dark{};
    std::array<QLabel*, ceremony::kPositions> pic_Light{};
    std::array<QLabel*, ceremony::kPositions> pic_Chara{};
    QLabel* lbl_Msg = nullptr;

    QTimer timer_Wait;
    QTimer timer_BGM;

    // The two stage pictures, built into the program.
    static QPixmap StagePicture(bool lit);

protected:
    // Closing the window before the ceremony is over skips the rest of it: the winners are still
    // recorded, the music stops and the title window opens.
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    // Shows the steps the runner ran and waits on the pause they stopped at.
    void Show(const play::Ran& r);
    void ShowStep(const Step& s);
    void SetMessage(const QString& text);
    // Clears the autosave and writes every overall winner; says what could not be done.
    void KeepResult(const Scene& scene);
    // The game's end on stdout, for the tests of networked games (GLIMROW_TEST_PLAYER).
    void SayTheEnd(const Scene& scene);
    // Tells the player that winner cno could not be written, once.
    void ReportUnrecorded(int16_t cno);
    void Finish();
    // The ceremony is over: timers off, the music stopped, the title window open; the failures not yet
    // told are told first.
    void OpenTitle();

    Context& ctx_;
    std::unique_ptr<persist::SettingsStore> ownStore_;  // the user's store when the context has none
    std::set<int16_t> unrecorded_;                      // winners the hall of fame could not take, not yet told
    play::Panel panel_;  // the ceremony shows no choices; the runner wants a panel all the same
    play::SceneRunner runner_;
    ScenePlayer* player_ = nullptr;
    bool started_ = false;
    bool finished_ = false;
    bool inStep_ = false;
    QPointer<QWidget> results_;  // a step is running (a message box may be open over the window)
};

}  // namespace glimrow::ui
