// Plays a scene on the main window: steps run in order until a pause, which continues from the
// single-shot timer timer_Wait. A cancelled scene does nothing more.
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

    // `timer_Wait` belongs to the window; the player makes it single-shot and drives it.
    ScenePlayer(QTimer& timer_Wait, StepHandler handler, QObject* parent = nullptr);

    // Starts a scene, cancelling any scene still running.
    void Play(Scene scene);
    void Cancel();
    bool Running() const { return running_; }

private:
    void Run();

    QTimer& timer_Wait_;
    StepHandler handler_;
    Scene scene_;
    size_t next_ = 0;
    bool running_ = false;
    unsigned generation_ = 0;  // tells a stale continuation from the current scene
};

}  // namespace glimrow::ui
