// The one player of scenes: what each step does to the game, and where a run of steps stops.
#include "play/scene_runner.h"

#include <algorithm>
#include <iterator>
#include <type_traits>
#include <utility>
#include <variant>

#include "play/history.h"

namespace glimrow::play {

namespace {

// Where a step kind stands in Step, for one switch over a step instead of a test per kind.
template <typename T, typename V>
struct IndexOf;
template <typename T, typename... Ts>
struct IndexOf<T, std::variant<Ts...>> {
    static constexpr std::size_t value = [] {
        std::size_t i = 0;
        (void)((std::is_same_v<T, Ts> ? false : (++i, true)) && ...);
        return i;
    }();
};
template <typename T>
constexpr std::size_t kIs = IndexOf<T, Step>::value;

}  // namespace

bool SceneRunner::Quick(std::span<const Step> scene) {
    return std::none_of(scene.begin(), scene.end(), [](const Step& s) {
        return std::holds_alternative<step::Pause>(s) || std::holds_alternative<step::EndTurn>(s) ||
               std::holds_alternative<step::Continue>(s) || std::holds_alternative<step::Finish>(s);
    });
}

SceneRunner::~SceneRunner() {
    RecycleScene(std::move(scene_));
    RecycleScene(std::move(beside_));
}

void SceneRunner::Clear() {
    scene_.clear();
    next_ = 0;
    dropped_ = {};
}

Ran SceneRunner::Play(Scene scene) {
    // The scene takes the place of the last one, whose buffer the next scene built will reuse.
    RecycleScene(std::move(scene_));
    scene_ = std::move(scene);
    next_ = 0;
    dropped_ = {};
    return Go();
}

Ran SceneRunner::Beside(Scene scene) {
    RecycleScene(std::move(beside_));
    beside_ = std::move(scene);
    for (const Step& s : beside_) Do(s);
    return Ran{beside_, SceneStop::Done};
}

// Runs steps until a pause, the end of the turn or the ceremony, or the end of the scene.
Ran SceneRunner::Go() {
    const std::size_t from = next_;
    auto ran = [&](SceneStop stop) { return Ran{std::span<const Step>(scene_).subspan(from, next_ - from), stop}; };
    while (next_ < scene_.size()) {
        const std::size_t i = next_++;
        switch (scene_[i].index()) {
            case kIs<step::Pause>:
                return ran(SceneStop::Pause);
            case kIs<step::EndTurn>:
                if (watcher_ != nullptr) watcher_->After(m_, scene_[i]);
                // NextChara: the choices are hidden, the square closes and what follows never runs.
                dropped_ = std::span<const Step>(scene_).subspan(next_);
                panel_.HideAll();
                return ran(SceneStop::EndTurn);
            case kIs<step::Finish>:
                dropped_ = std::span<const Step>(scene_).subspan(next_);
                return ran(SceneStop::Finish);
            case kIs<step::Continue>:
                // What the rules say next runs in its place, before the steps after it.
                if (resume_ != nullptr && *resume_) {
                    Scene more = (*resume_)();
                    scene_.insert(scene_.begin() + static_cast<std::ptrdiff_t>(next_),
                                  std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
                    RecycleScene(std::move(more));
                }
                break;
            default:
                Do(scene_[i]);
                break;
        }
    }
    return ran(SceneStop::Done);
}

void SceneRunner::Do(const Step& s) {
    switch (s.index()) {
        case kIs<step::ShowChoices>:
            panel_.Apply(s);
            if (history_ != nullptr) history_->Ran(m_, s);
            break;
        case kIs<step::EnableChoice>:
        case kIs<step::HideChoices>:
        case kIs<step::ShowItem>:
        case kIs<step::HideItem>:
            panel_.Apply(s);
            break;
        case kIs<step::ApplyState>:
        case kIs<step::SetItemFlag>:
        case kIs<step::CountApproach>:
            if (watcher_ != nullptr) watcher_->Before(m_, s);
            ApplyToState(m_, s);
            if (watcher_ != nullptr) watcher_->After(m_, s);
            if (history_ != nullptr) history_->Ran(m_, s);
            break;
        default:
            break;  // what only a window shows
    }
}

SceneText RunHeadless(GameState& m, const Scene& scene, const ResumeFn& resume) {
    Panel panel;
    SceneRunner runner(m, panel);
    runner.Answering(&resume);
    SceneText t;
    auto show = [&t](const Step& s) {
        if (const auto* x = std::get_if<step::SetMessage>(&s)) {
            t.msg = x->text.view();
        } else if (const auto* a = std::get_if<step::AppendMessage>(&s)) {
            t.msg += kCrLf;
            t.msg += a->line.view();
        } else if (const auto* n = std::get_if<step::SetNotice>(&s)) {
            (n->which == Notice::State    ? t.state
             : n->which == Notice::Syunyu ? t.syunyu
                                          : t.sisyutu) = n->text.view();
        } else if (const auto* p = std::get_if<step::PlaySound>(&s)) {
            t.sounds.push_back(p->name.str());
        }
    };
    // No waiting: every pause elapses at once.
    for (Ran r = runner.Play(scene);; r = runner.Go()) {
        for (const Step& s : r.steps) show(s);
        if (r.stop == SceneStop::Pause) continue;
        if (r.stop == SceneStop::EndTurn) {
            t.endTurn = true;
            t.endTurns = 1 + static_cast<int>(std::count_if(runner.dropped().begin(), runner.dropped().end(),
                                                             [](const Step& s) {
                                                                 return std::holds_alternative<step::EndTurn>(s);
                                                             }));
        }
        return t;
    }
}

}  // namespace glimrow::play
