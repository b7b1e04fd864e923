// The one player of scenes. Whoever plays a scene (the match, the headless runner of the rule tests, the
// computer's play-outs, the ending window) plays it through a SceneRunner, which alone decides what each
// step does to the game: the state steps applied, the choices shown and enabled, Continue answered in
// place by the square's rules, a pause that stops the run, and EndTurn and Finish after which nothing
// runs. A window only shows the steps it ran and waits on their pauses.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "core/module1.h"
#include "core/scene.h"
#include "play/panel.h"

namespace glimrow::play {

class History;

// Sees the steps that touch the game state (SetState, a possession flag, an approach) before and after
// they do, and the end of the turn after it. The simulator checks the rules through it; an exception
// thrown here leaves the scene in the middle of its step.
class StepWatcher {
public:
    virtual ~StepWatcher() = default;
    virtual void Before(const GameState& /*m*/, const Step& /*s*/) {}
    virtual void After(const GameState& /*m*/, const Step& /*s*/) {}
};

// Answers step::Continue: the steps that follow, from the state as it is when Continue is reached.
using ResumeFn = std::function<Scene()>;

// Where a run of steps stopped.
enum class SceneStop : int8_t {
    Pause,    // at a pause, the last step that ran: Go plays on once it has elapsed
    EndTurn,  // the turn ended; the steps after it never run
    Finish,   // the ceremony is over; the steps after it never run
    Done,     // the scene has no more steps
};

// The steps that ran, valid until the runner plays again, and why they stopped.
struct Ran {
    std::span<const Step> steps;
    SceneStop stop = SceneStop::Done;
};

class SceneRunner {
public:
    // The steps change `m` and the choices of `panel`; both outlive the runner.
    SceneRunner(GameState& m, Panel& panel) : m_(m), panel_(panel) {}
    ~SceneRunner();
    SceneRunner(const SceneRunner&) = delete;
    SceneRunner& operator=(const SceneRunner&) = delete;

    // Room for scenes of n steps, kept from scene to scene.
    void Reserve(std::size_t n) { scene_.reserve(n); }
    // What answers Continue (none: Continue adds nothing); kept by pointer, alive while scenes play.
    void Answering(const ResumeFn* resume) { resume_ = resume; }
    void Watch(StepWatcher* w) { watcher_ = w; }
    void Chronicle(History* h) { history_ = h; }

    // A scene in place of any in play, run from its first step to its first stop.
    Ran Play(Scene scene);
    // The scene goes on after the pause it stopped at.
    Ran Go();
    // A scene without pauses, ends or Continue, run whole beside the one waiting in its pause, which
    // stays where it is.
    Ran Beside(Scene scene);
    // No scene in play.
    void Clear();

    // Whether a scene holds none of the steps that stop or extend a run: it can run beside another.
    static bool Quick(std::span<const Step> scene);
    // Steps after an EndTurn or a Finish, which never ran (empty until a scene stops so).
    std::span<const Step> dropped() const { return dropped_; }

private:
    // The part of one step that is not the window's.
    void Do(const Step& s);

    GameState& m_;
    Panel& panel_;
    const ResumeFn* resume_ = nullptr;
    StepWatcher* watcher_ = nullptr;
    History* history_ = nullptr;
    Scene scene_;
    std::size_t next_ = 0;
    Scene beside_;
    std::span<const Step> dropped_;
};

// What a player would have seen of a scene played with no window and no waiting: the message and the
// notices as text, the sounds, and the turn's end. The rule tests read scenes through it.
struct SceneText {
    std::string msg;
    std::string state;
    std::string syunyu;
    std::string sisyutu;
    std::vector<std::string> sounds;
    int endTurns = 0;  // EndTurn steps in the scene, the one that ended it and any after it; a scene ends its turn once
    bool endTurn = false;
};
// Plays a scene through a SceneRunner on `m`, through every pause; `resume` answers Continue (without
// one, Continue adds nothing).
SceneText RunHeadless(GameState& m, const Scene& scene, const ResumeFn& resume = {});

}  // namespace glimrow::play
