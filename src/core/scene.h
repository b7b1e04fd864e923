// A scene: what one square shows and changes, as an ordered list of small steps.
// Rules build scenes without any window; the main window plays them with its timers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "core/state.h"

namespace glimrow {

// The three notice labels under the message text.
enum class Notice { State, Syunyu, Sisyutu };

// The choice arrays of the message panel, and the shelf pictures of a goods shop (clicked like choices).
enum class ButtonSet { Work, Ibent, Love, Love2, Shop, Shop2, Shop3, Item };

// The text of a step: a view of a text that lasts as long as the program (a string literal, a row
// of a constexpr content table), kept without a copy, or a text composed for this scene and owned by
// the step. Most steps show fixed texts, so building a scene seldom allocates.
class Text {
public:
    Text() = default;
    // A string literal: static storage, viewed.
    template <std::size_t N>
    Text(const char (&literal)[N]) : view_(literal, N - 1) {}  // NOLINT(google-explicit-constructor)
    // A composed text, owned.
    Text(std::string s) : own_(std::move(s)), owned_(true) {}  // NOLINT(google-explicit-constructor)
    // A view of a text of a constexpr table; never of a string that can change or go away.
    static Text Fixed(std::string_view v) {
        Text t;
        t.view_ = v;
        return t;
    }

    std::string_view view() const { return owned_ ? std::string_view(own_) : view_; }
    operator std::string_view() const { return view(); }  // NOLINT(google-explicit-constructor)
    std::string str() const { return std::string(view()); }
    const char* data() const { return view().data(); }
    std::size_t size() const { return view().size(); }
    bool empty() const { return view().empty(); }
    bool owned() const { return owned_; }

    friend bool operator==(const Text& a, std::string_view b) { return a.view() == b; }
    friend std::ostream& operator<<(std::ostream& o, const Text& t);

private:
    std::string_view view_;
    std::string own_;
    bool owned_ = false;
};

namespace step {

// SetChara(slot, cno, face): a player's portrait, face 0 "a", 1 "b", 2 "c".
struct ShowChara {
    int slot = 0;
    int16_t cno = 0;
    int face = 0;
    bool operator==(const ShowChara&) const = default;
};
// A numbered picture ("chara" + n + ".gif") loaded into a portrait slot, such as a costume.
struct ShowCharaPicture {
    int slot = 0;
    int picture = 0;
    bool operator==(const ShowCharaPicture&) const = default;
};
// SetNPC(slot, n): a person met on the square.
struct ShowNpc {
    int slot = 0;
    int picture = 0;
    bool operator==(const ShowNpc&) const = default;
};
// A portrait slot pic_Chara(slot) hidden.
struct HideChara {
    int slot = 0;
    bool operator==(const HideChara&) const = default;
};
// A person slot pic_NPC(slot) hidden.
struct HideNpc {
    int slot = 0;
    bool operator==(const HideNpc&) const = default;
};
// pic_Shop shows "shop" + picture + ".gif".
struct ShowShop {
    int picture = 0;
    bool operator==(const ShowShop&) const = default;
};
// Shelf slot pic_Item(slot) shows "item" + item + ".gif", its Tag the item number; the slot becomes visible.
struct ShowItem {
    int slot = 0;
    int item = 0;
    bool operator==(const ShowItem&) const = default;
};
// Shelf slot pic_Item(slot) hidden (a bought consumable leaves the shelf).
struct HideItem {
    int slot = 0;
    bool operator==(const HideItem&) const = default;
};
// Player cno's possession flag Item(item) set to value.
struct SetItemFlag {
    int16_t cno = 0;
    int item = 0;
    int16_t value = 1;
    bool operator==(const SetItemFlag&) const = default;
};
// Player cno's pick-up attempts Love2 raised by one.
struct CountApproach {
    int16_t cno = 0;
    bool operator==(const CountApproach&) const = default;
};
// PlayWave(name): an effect, asynchronously.
struct PlaySound {
    Text name;
    bool operator==(const PlaySound&) const = default;
};
// lbl_Msg replaced.
struct SetMessage {
    Text text;
    bool operator==(const SetMessage&) const = default;
};
// lbl_Msg = old caption + CR LF + line.
struct AppendMessage {
    Text line;
    bool operator==(const AppendMessage&) const = default;
};
// One of the notice labels replaced.
struct SetNotice {
    Notice which = Notice::State;
    Text text;
    bool operator==(const SetNotice&) const = default;
};
// Wait on timer_Wait so the player can read; the window stays alive meanwhile.
struct Pause {
    int ms = 1500;
    bool operator==(const Pause&) const = default;
};
// SetState(cno, ...).
struct ApplyState {
    int16_t cno = 0;
    StateDelta delta;
    bool operator==(const ApplyState&) const = default;
};
struct Choice {
    Text caption;  // empty: the button keeps its design caption
    Text tag;      // the choice number as decimal text; empty: the Tag stays as it is
    bool enabled = true;
    bool operator==(const Choice&) const = default;
};
// Buttons 0.. of a set get caption, Tag and enabled state and become visible; button `focus` takes the focus.
struct ShowChoices {
    ButtonSet set = ButtonSet::Work;
    std::vector<Choice> choices;
    int focus = 0;
    bool operator==(const ShowChoices&) const = default;
};
// One button of a set enabled or disabled, visible or not.
struct EnableChoice {
    ButtonSet set = ButtonSet::Work;
    int index = 0;
    bool enabled = true;
    bool operator==(const EnableChoice&) const = default;
};
// The square's rules are asked for what follows, from the state as it is when this step is reached
// (a shop sets "購入する" from the good shown after a purchase's pause).
struct Continue {
    bool operator==(const Continue&) const = default;
};
// Every button of a set hidden.
struct HideChoices {
    ButtonSet set = ButtonSet::Work;
    bool operator==(const HideChoices&) const = default;
};
// NextChara.
struct EndTurn {
    bool operator==(const EndTurn&) const = default;
};

// The ending ceremony's own steps; the main window never meets them.
// The stage of a position lit (its unlit picture hidden).
struct LightStage {
    int pos = 0;
    bool operator==(const LightStage&) const = default;
};
// Every stage back to unlit.
struct DarkenStages {
    bool operator==(const DarkenStages&) const = default;
};
// The line that says player cno is recorded in the hall of fame has been shown (the window writes every
// winner as the ceremony starts, so that ending the program halfway loses nothing).
struct RecordWinner {
    int16_t cno = 0;
    bool operator==(const RecordWinner&) const = default;
};
// The music stopped.
struct StopMusic {
    bool operator==(const StopMusic&) const = default;
};
// The ceremony is over: its window closes and the title window opens; what follows never runs.
struct Finish {
    bool operator==(const Finish&) const = default;
};

}  // namespace step

// Builds a visitor for std::visit over Steps from one lambda per step kind.
template <class... Ts>
struct Overloaded : Ts... {
    using Ts::operator()...;
};
// Spelled out for compilers without deduction for aggregates (clang before 17).
template <class... Ts>
Overloaded(Ts...) -> Overloaded<Ts...>;

using Step =
    std::variant<step::ShowChara, step::ShowCharaPicture, step::ShowNpc, step::HideChara, step::HideNpc, step::ShowShop,
                 step::ShowItem, step::HideItem, step::SetItemFlag, step::CountApproach, step::PlaySound,
                 step::SetMessage, step::AppendMessage, step::SetNotice, step::Pause, step::ApplyState,
                 step::ShowChoices, step::EnableChoice, step::HideChoices, step::Continue, step::EndTurn,
                 step::LightStage, step::DarkenStages, step::RecordWinner, step::StopMusic, step::Finish>;
using Scene = std::vector<Step>;

// Appends steps to a scene, moving each one in (an initializer list would copy every text it holds).
template <class... Steps>
void AddSteps(Scene& s, Steps&&... steps) {
    (s.emplace_back(std::forward<Steps>(steps)), ...);
}

// An empty scene with room for n steps. Scenes are built and played every turn, so their buffers are
// reused: a scene played out is handed back (RecycleScene) and the next one built takes its room, and a
// game in play stops allocating scenes once it has a few.
Scene SceneWithRoom(std::size_t n);
// A scene whose steps are done with (played, or moved elsewhere): its room waits for the next scene
// built on this thread.
void RecycleScene(Scene&& s);

// One line per step, for test failures and the debug log.
std::string Describe(const Step& s);
std::string Describe(const Scene& s);

// The game-state part of a step: SetState, a possession flag, a counted approach. Returns whether the
// step was one of those; every other step leaves the state alone. The scene runner (play/scene_runner.h)
// is its one user in play; rule tests use it to apply a single step.
bool ApplyToState(GameState& m, const Step& s);

inline constexpr const char* kCrLf = "\r\n";

}  // namespace glimrow
