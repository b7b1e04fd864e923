// The pauses of the main window's scenes. The match runs a scene's steps up to a pause; the window shows
// them and waits here on the single-shot timer timer_Wait, then tells the match the pause has elapsed.
//
// The pause belongs to the click that started the scene: while a modal window (possessions, load/save,
// version, a message box) is open the scene holds, and a pause whose time ran out meanwhile ends as
// soon as the modal window closes. A cancelled pause never ends.
#pragma once

#include <QObject>
#include <QTimer>
#include <functional>

namespace glimrow::ui {

class ScenePlayer : public QObject {
    Q_OBJECT
public:
    // A pause's length in milliseconds to the interval its timer waits.
    using PauseInterval = std::function<int(int)>;

    // `timer_Wait` belongs to the window; the player makes it single-shot and drives it. `elapsed` is
    // called once when a pause is over.
    ScenePlayer(QTimer& timer_Wait, PauseInterval interval, std::function<void()> elapsed, QObject* parent = nullptr);

    // A pause of `ms` begins, in place of any pause still running.
    void Wait(int ms);
    void Cancel();
    // Whether a scene waits in a pause.
    bool Running() const { return running_; }

private:
    void Resume();

    QTimer& timer_Wait_;
    QTimer modalCheck_;  // looks for the modal window to close once a pause has run out behind it
    PauseInterval interval_;
    std::function<void()> elapsed_;
    bool running_ = false;
};

}  // namespace glimrow::ui
