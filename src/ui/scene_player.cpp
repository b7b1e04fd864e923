// The scene player of the main window.
#include "ui/scene_player.h"

#include <QApplication>
#include <algorithm>
#include <variant>

#include "ui/context.h"

namespace glimrow::ui {

namespace {
bool ModalWindowOpen() {
    return QApplication::activeModalWidget() != nullptr;
}
}  // namespace

ScenePlayer::ScenePlayer(QTimer& timer_Wait, StepHandler handler, PauseInterval interval, QObject* parent)
    : QObject(parent), timer_Wait_(timer_Wait), handler_(std::move(handler)), interval_(std::move(interval)) {
    timer_Wait_.setSingleShot(true);
    connect(&timer_Wait_, &QTimer::timeout, this, &ScenePlayer::Resume);
    modalCheck_.setInterval(50);
    connect(&modalCheck_, &QTimer::timeout, this, &ScenePlayer::Resume);
}

void ScenePlayer::Play(Scene scene) {
    Cancel();
    scene_ = std::move(scene);
    next_ = 0;
    running_ = true;
    Run();
}

void ScenePlayer::PlayBeside(Scene scene) {
    const bool quick = std::none_of(scene.begin(), scene.end(), [](const Step& s) {
        return std::holds_alternative<step::Pause>(s) || std::holds_alternative<step::EndTurn>(s) ||
               std::holds_alternative<step::Continue>(s);
    });
    if (!running_ || !quick) {
        Play(std::move(scene));
        return;
    }
    for (const Step& s : scene) handler_(s);
}

void ScenePlayer::Splice(Scene more) {
    scene_.insert(scene_.begin() + static_cast<std::ptrdiff_t>(next_), std::make_move_iterator(more.begin()),
                  std::make_move_iterator(more.end()));
}

void ScenePlayer::Cancel() {
    timer_Wait_.stop();
    modalCheck_.stop();
    running_ = false;
    ++generation_;
    scene_.clear();
    next_ = 0;
}

void ScenePlayer::Resume() {
    if (!running_) {
        modalCheck_.stop();
        return;
    }
    if (ModalWindowOpen()) {
        if (!modalCheck_.isActive()) modalCheck_.start();
        return;
    }
    modalCheck_.stop();
    Run();
}

void ScenePlayer::Run() {
    const unsigned generation = generation_;
    while (running_ && generation == generation_ && next_ < scene_.size()) {
        const Step step = scene_[next_++];
        if (const auto* pause = std::get_if<step::Pause>(&step)) {
            timer_Wait_.setInterval(interval_(pause->ms));
            timer_Wait_.start();
            return;
        }
        // A handler may start a new scene or cancel this one (NextChara, loading a game); then stop here.
        handler_(step);
    }
    if (generation == generation_ && next_ >= scene_.size()) running_ = false;
}

}  // namespace glimrow::ui
