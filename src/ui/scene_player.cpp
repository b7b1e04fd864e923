// The pauses of the main window's scenes.
#include "ui/scene_player.h"

#include <QApplication>

namespace glimrow::ui {

// Both the pause's timeout and the 50 ms modal poll lead to Resume, which decides whether the
// pause ends now.
ScenePlayer::ScenePlayer(QTimer& timer_Wait, PauseInterval interval, std::function<void()> elapsed, QObject* parent)
    : QObject(parent), timer_Wait_(timer_Wait), interval_(std::move(interval)), elapsed_(std::move(elapsed)) {
    timer_Wait_.setSingleShot(true);
    connect(&timer_Wait_, &QTimer::timeout, this, &ScenePlayer::Resume);
    modalCheck_.setInterval(50);
    connect(&modalCheck_, &QTimer::timeout, this, &ScenePlayer::Resume);
}

void ScenePlayer::Wait(int ms) {
    // Cancel stops any earlier pause and its poll first, so only the new pause can reach elapsed_.
    Cancel();
    running_ = true;
    timer_Wait_.setInterval(interval_(ms));
    timer_Wait_.start();
}

void ScenePlayer::Cancel() {
    timer_Wait_.stop();
    modalCheck_.stop();
    running_ = false;
}

void ScenePlayer::Resume() {
    if (!running_) {
        modalCheck_.stop();
        return;
    }
    if (QApplication::activeModalWidget() != nullptr) {
        if (!modalCheck_.isActive()) modalCheck_.start();
        return;
    }
    modalCheck_.stop();
    // Cleared before elapsed_ runs, so elapsed_ may start the next pause with Wait.
    running_ = false;
    elapsed_();
}

}  // namespace glimrow::ui
