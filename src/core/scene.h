// A scene: what one square shows and changes, as an ordered list of small steps.
// Rules build scenes without any window; the main window plays them with its timers.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "core/state.h"

namespace glimrow {

// The three notice labels under the message text.
enum class Notice { State, Syunyu, Sisyutu };

// The choice arrays of the message panel, and the shelf pictures of a goods shop (clicked like choices).
enum class ButtonSet { Work, Ibent, Love, Love2, Shop, Shop2, Shop3, Item };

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
    std::string name;
    bool operator==(const PlaySound&) const = default;
};
// lbl_Msg replaced.
struct SetMessage {
    std::string text;
    bool operator==(const SetMessage&) const = default;
};
// lbl_Msg = old caption + CR LF + line.
struct AppendMessage {
    std::string line;
    bool operator==(const AppendMessage&) const = default;
};
// One of the notice labels replaced.
struct SetNotice {
    Notice which = Notice::State;
    std::string text;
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
    std::string caption;  // empty: the button keeps its design caption
    std::string tag;      // the choice number as decimal text; empty: the Tag stays as it is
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

}  // namespace step

// Builds a visitor for std::visit over Steps from one lambda per step kind.
template <class... Ts>
struct Overloaded : Ts... {
    using Ts::operator()...;
};

using Step =
    std::variant<step::ShowChara, step::ShowCharaPicture, step::ShowNpc, step::HideChara, step::HideNpc, step::ShowShop,
                 step::ShowItem, step::HideItem, step::SetItemFlag, step::CountApproach, step::PlaySound,
                 step::SetMessage, step::AppendMessage, step::SetNotice, step::Pause, step::ApplyState,
                 step::ShowChoices, step::EnableChoice, step::HideChoices, step::Continue, step::EndTurn>;
using Scene = std::vector<Step>;

// One line per step, for test failures and the debug log.
std::string Describe(const Step& s);
std::string Describe(const Scene& s);

// The game-state part of a step: SetState, a possession flag, a counted approach. Returns whether the
// step was one of those; every other step leaves the state alone. The windowless runners share it.
bool ApplyToState(GameState& m, const Step& s);

// Plays a scene with no window and no waiting: the message and notices as text, state changes applied.
// The headless simulator and the rule tests use it to see what a player would have seen.
// `resume` answers step::Continue (the square's rules); without one, Continue adds nothing.
struct SceneText {
    std::string msg;
    std::string state;
    std::string syunyu;
    std::string sisyutu;
    std::vector<std::string> sounds;
    int endTurns = 0;  // how many EndTurn steps ran; a scene ends its turn once
    bool endTurn = false;
};
using ResumeFn = std::function<Scene()>;
SceneText RunHeadless(GameState& m, const Scene& scene, const ResumeFn& resume = {});

inline constexpr const char* kCrLf = "\r\n";

}  // namespace glimrow
