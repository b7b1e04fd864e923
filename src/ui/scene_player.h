// Plays a scene on the main window: steps run in order until a pause, which continues from the
// single-shot timer timer_Wait. A cancelled scene does nothing more.
//
// The pause belongs to the click that started the scene: while a modal window (possessions, load/save,
// version, a message box) is open the scene holds, and a pause whose time ran out meanwhile ends as
// soon as the modal window closes.
#pragma once

#include <QObject>
#include <QTimer>
#include <functional>

#include "core/scene.h"

namespace glimrow::ui {

class ScenePlayer : public QObject {
    Q_OBJECT
public:
    using StepHandler = std::function<void(const Step&)>;
    // A pause's length in milliseconds to the interval its timer waits.
    using PauseInterval = std::function<int(int)>;

    // `timer_Wait` belongs to the window; the player makes it single-shot and drives it.
    ScenePlayer(QTimer& timer_Wait, StepHandler handler, PauseInterval interval, QObject* parent = nullptr);

    // Starts a scene, cancelling any scene still running.
    void Play(Scene scene);
    // Runs a scene that has no pause and does not end the turn at once, beside a scene that is
    // waiting in a pause (a shelf picture picked during a purchase); otherwise the same as Play.
    void PlayBeside(Scene scene);
    // Inserts steps to run next (the answer to step::Continue).
    void Splice(Scene more);
    void Cancel();
    bool Running() const { return running_; }

private:
    void Run();
    void Resume();

    QTimer& timer_Wait_;
    QTimer modalCheck_;  // polls for the modal window to close once a pause has run out behind it
    StepHandler handler_;
    PauseInterval interval_;
    Scene scene_;
    size_t next_ = 0;
    bool running_ = false;
    unsigned generation_ = 0;  // tells a stale continuation from the current scene
};

}  // namespace glimrow::ui
