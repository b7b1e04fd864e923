// The scene player of the main window.
#include "ui/scene_player.h"

#include <variant>

#include "ui/context.h"

namespace glimrow::ui {

ScenePlayer::ScenePlayer(QTimer& timer_Wait, StepHandler handler, QObject* parent)
    : QObject(parent), timer_Wait_(timer_Wait), handler_(std::move(handler)) {
    timer_Wait_.setSingleShot(true);
    connect(&timer_Wait_, &QTimer::timeout, this, [this] {
        if (running_) Run();
    });
}

void ScenePlayer::Play(Scene scene) {
    Cancel();
    scene_ = std::move(scene);
    next_ = 0;
    running_ = true;
    Run();
}

void ScenePlayer::Cancel() {
    timer_Wait_.stop();
    running_ = false;
    ++generation_;
    scene_.clear();
    next_ = 0;
}

void ScenePlayer::Run() {
    const unsigned generation = generation_;
    while (running_ && generation == generation_ && next_ < scene_.size()) {
        const Step step = scene_[next_++];
        if (const auto* pause = std::get_if<step::Pause>(&step)) {
            timer_Wait_.setInterval(Interval(pause->ms));
            timer_Wait_.start();
            return;
        }
        // A handler may start a new scene or cancel this one (NextChara, loading a game); then stop here.
        handler_(step);
    }
    if (generation == generation_ && next_ >= scene_.size()) running_ = false;
}

}  // namespace glimrow::ui
