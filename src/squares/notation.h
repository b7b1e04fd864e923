// The step notation the square tables are written in: short lists of cues that read like the designers'
// tables ("face b; person 1 → 26; sound "happy"; + "..."; pause"), turned into scene steps by Play.
//
//   face(b)               SetChara(4, Chara, b): the current player's large portrait
//   slotFace(1, c)        SetChara(1, Chara, c)
//   aiteFace(2, a)        SetChara(2, Aite, a): the other player of the square's session
//   person(1, 26)         SetNPC(1, 26)
//   hidePerson(1)         pic_NPC(1) hidden;  hideSlot(2): pic_Chara(2) hidden
//   sound("happy")        PlayWave "happy"
//   set("...")            lbl_Msg := text;     add("...")   lbl_Msg += CR LF + text
//   addAite("", "だ！")    lbl_Msg += CR LF + before + Name(Aite) + after
//   setAite("", "は")      lbl_Msg := before + Name(Aite) + after
//   pause()               wait 1500 ms;         pause(3000) another length
//   state("体力が1UP")     lbl_State;  syunyu("...") lbl_Syunyu;  sisyutu("...") lbl_Sisyutu
//   change({.Str = 1})    SetState(Chara, ...);  aiteChange({...}) SetState(Aite, ...)
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "core/module1.h"
#include "core/scene.h"
#include "core/state.h"

namespace glimrow::notation {

// Expressions of a portrait: a plain, b pleased, c dismayed.
enum Face : int8_t { a = 0, b = 1, c = 2 };

enum class Op : int8_t {
    Face,        // SetChara(slot, Chara, face)
    AiteFace,    // SetChara(slot, Aite, face)
    Person,      // SetNPC(slot, picture)
    HidePerson,  // pic_NPC(slot) hidden
    HideSlot,    // pic_Chara(slot) hidden
    Sound,
    Set,      // lbl_Msg := text
    Add,      // lbl_Msg += CR LF + text
    AddAite,  // lbl_Msg += CR LF + text + Name(Aite) + text2
    SetAite,  // lbl_Msg := text + Name(Aite) + text2
    Pause,
    State,
    Syunyu,
    Sisyutu,
    Change,      // SetState(Chara, delta)
    AiteChange,  // SetState(Aite, delta)
};

// A cue's texts are views kept in the steps it plays, so they must last as long as the program: literals
// and the rows of constexpr tables.
struct Cue {
    Op op = Op::Set;
    int16_t slot = 0;  // slot of a portrait or person; pause length in ms
    int16_t n = 0;     // face or picture number
    std::string_view text;
    std::string_view text2;
    StateDelta delta;
};

constexpr Cue face(Face f) {
    return {Op::Face, 4, f, {}, {}, {}};
}
constexpr Cue slotFace(int slot, Face f) {
    return {Op::Face, static_cast<int16_t>(slot), f, {}, {}, {}};
}
constexpr Cue aiteFace(int slot, Face f) {
    return {Op::AiteFace, static_cast<int16_t>(slot), f, {}, {}, {}};
}
constexpr Cue person(int slot, int picture) {
    return {Op::Person, static_cast<int16_t>(slot), static_cast<int16_t>(picture), {}, {}, {}};
}
constexpr Cue hidePerson(int slot) {
    return {Op::HidePerson, static_cast<int16_t>(slot), 0, {}, {}, {}};
}
constexpr Cue hideSlot(int slot) {
    return {Op::HideSlot, static_cast<int16_t>(slot), 0, {}, {}, {}};
}
constexpr Cue sound(std::string_view name) {
    return {Op::Sound, 0, 0, name, {}, {}};
}
constexpr Cue set(std::string_view text) {
    return {Op::Set, 0, 0, text, {}, {}};
}
constexpr Cue add(std::string_view text) {
    return {Op::Add, 0, 0, text, {}, {}};
}
constexpr Cue addAite(std::string_view before, std::string_view after) {
    return {Op::AddAite, 0, 0, before, after, {}};
}
constexpr Cue setAite(std::string_view before, std::string_view after) {
    return {Op::SetAite, 0, 0, before, after, {}};
}
constexpr Cue pause(int ms = 1500) {
    return {Op::Pause, static_cast<int16_t>(ms), 0, {}, {}, {}};
}
constexpr Cue state(std::string_view text) {
    return {Op::State, 0, 0, text, {}, {}};
}
constexpr Cue syunyu(std::string_view text) {
    return {Op::Syunyu, 0, 0, text, {}, {}};
}
constexpr Cue sisyutu(std::string_view text) {
    return {Op::Sisyutu, 0, 0, text, {}, {}};
}
constexpr Cue change(StateDelta d) {
    return {Op::Change, 0, 0, {}, {}, d};
}
constexpr Cue aiteChange(StateDelta d) {
    return {Op::AiteChange, 0, 0, {}, {}, d};
}

// A row's cues, written in place in a constexpr table: up to kCapacity, played in the order written.
class Cues {
public:
    static constexpr std::size_t kCapacity = 16;
    constexpr Cues() = default;
    constexpr Cues(std::initializer_list<Cue> cues) {
        for (const Cue& c : cues) {
            if (count_ == kCapacity) throw "a row holds at most 16 cues";  // a compile error in a constexpr table
            cues_[count_++] = c;
        }
    }
    constexpr const Cue* begin() const { return cues_.data(); }
    constexpr const Cue* end() const { return cues_.data() + count_; }
    constexpr std::size_t size() const { return count_; }
    constexpr bool empty() const { return count_ == 0; }

private:
    std::array<Cue, kCapacity> cues_{};
    std::size_t count_ = 0;
};

// Who the cues speak of: the current player, and the other player of events 13 to 15 (0: none).
struct Players {
    int16_t chara = 0;
    int16_t aite = 0;
};

// Appends the steps of the cues to a scene, in order.
void Play(const GameState& m, Players who, const Cues& cues, Scene& out);

}  // namespace glimrow::notation
