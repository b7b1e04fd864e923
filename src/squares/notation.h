// The step notation the square tables are written in: short lists of cues that read like the designers'
// tables ("face b; person 1 → 26; sound "happy"; + "..."; pause"), turned into scene steps by Play.
//
//   face(b)               SetChara(4, Chara, b): the current player's large portrait
//   slotFace(1, c)        SetChara(1, Chara, c)
//   aiteFace(2, a)        SetChara(2, Aite, a): the other player of the square's session
//   costume(21)           pic_Chara(4) shows picture 21 (the job's costume)
//   person(1, 26)         SetNPC(1, 26);        her(1): SetNPC(1, the woman met's picture)
//   hidePerson(1)         pic_NPC(1) hidden;    hideSlot(2): pic_Chara(2) hidden
//   sound("happy")        PlayWave "happy"
//   set("...")            lbl_Msg := text;      add("...")   lbl_Msg += CR LF + text
//   set("a", "b")         lbl_Msg := a + b, one text
//   addAite("", "だ！")    lbl_Msg += CR LF + before + Name(Aite) + after;  setAite likewise
//   setName(Good, "...")  lbl_Msg := the name + text (Her: the woman met, Good: the good bought)
//   pause()               wait 1500 ms;         pause(3000) another length
//   state("体力が1UP")     lbl_State;  syunyu("...") lbl_Syunyu;  sisyutu("...") lbl_Sisyutu
//   syunyu(1000, "円の収入")          lbl_Syunyu := the amount + text (see Yen)
//   sisyutu("デート代-", kSettled, "円")  lbl_Sisyutu := before + the amount + after
//   change({.Str = 1})    SetState(Chara, ...);  aiteChange({...}) SetState(Aite, ...)
//   change({.Like = 1}, -kSettled)     SetState(Chara, ...) with the amount as its money
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/module1.h"
#include "core/scene.h"
#include "core/state.h"

namespace glimrow::notation {

// Expressions of a portrait: a plain, b pleased, c dismayed.
enum Face : int8_t { a = 0, b = 1, c = 2 };

enum class Op : int8_t {
    Face,          // SetChara(slot, Chara, face)
    AiteFace,      // SetChara(slot, Aite, face)
    CharaPicture,  // pic_Chara(slot) shows picture n
    Person,        // SetNPC(slot, picture)
    Her,           // SetNPC(slot, the woman's picture)
    HidePerson,    // pic_NPC(slot) hidden
    HideSlot,      // pic_Chara(slot) hidden
    Sound,
    Set,  // lbl_Msg := the line
    Add,  // lbl_Msg += CR LF + the line
    Pause,
    State,       // lbl_State := the line
    Syunyu,      // lbl_Syunyu := the line
    Sisyutu,     // lbl_Sisyutu := the line
    Change,      // SetState(Chara, delta)
    AiteChange,  // SetState(Aite, delta)
};

// Whose name a line says: the other player of events 13 to 15, the woman met, the good bought.
enum class Name : int8_t { None, Aite, Her, Good };

// An amount of yen in a money cue: as written, or settled while the square plays (a shift's wage, the
// cost of a date, the price of the good bought), which Play is given. Written amounts are multiplied
// by the month in the events whose amounts are per month.
struct Yen {
    constexpr Yen(int32_t yen) : written(yen) {}  // implicit, so the tables write +3000
    constexpr Yen(int32_t yen, int8_t times) : written(yen), settled(times) {}
    constexpr Yen operator-() const { return {-written, static_cast<int8_t>(-settled)}; }
    int32_t written = 0;
    int8_t settled = 0;  // how many times the settled amount is added: +1, or -1 for money paid out
};
inline constexpr Yen kSettled{0, 1};

// A cue's texts are views kept in the steps it plays, so they must last as long as the program: literals
// and the rows of constexpr tables. A line is text, then the name (if any), then text2, then the amount
// (if any), then text3; a line of nothing but text is shown without a copy.
struct Cue {
    Op op = Op::Set;
    int16_t slot = 0;  // slot of a portrait or person; pause length in ms
    int16_t n = 0;     // face or picture number
    Name name = Name::None;
    bool amount = false;  // the line shows the cue's money: delta.Money as written, plus `settled`
    int8_t settled = 0;   // money cues: times the settled amount
    std::string_view text;
    std::string_view text2;
    std::string_view text3;
    StateDelta delta;
};

// The builders the cues below are made with: a cue of a slot and a number, a line, a line with an amount.
constexpr Cue Slot(Op op, int slot, int n) {
    Cue c;
    c.op = op;
    c.slot = static_cast<int16_t>(slot);
    c.n = static_cast<int16_t>(n);
    return c;
}
constexpr Cue Line(Op op, std::string_view text, Name name = Name::None, std::string_view text2 = {}) {
    Cue c;
    c.op = op;
    c.text = text;
    c.name = name;
    c.text2 = text2;
    return c;
}
constexpr Cue MoneyLine(Op op, std::string_view before, Name name, std::string_view between, Yen yen,
                        std::string_view after) {
    Cue c = Line(op, before, name, between);
    c.amount = true;
    c.delta.Money = yen.written;
    c.settled = yen.settled;
    c.text3 = after;
    return c;
}

constexpr Cue face(Face f) {
    return Slot(Op::Face, 4, f);
}
constexpr Cue slotFace(int slot, Face f) {
    return Slot(Op::Face, slot, f);
}
constexpr Cue aiteFace(int slot, Face f) {
    return Slot(Op::AiteFace, slot, f);
}
constexpr Cue costume(int picture) {
    return Slot(Op::CharaPicture, 4, picture);
}
constexpr Cue person(int slot, int picture) {
    return Slot(Op::Person, slot, picture);
}
constexpr Cue her(int slot) {
    return Slot(Op::Her, slot, 0);
}
constexpr Cue hidePerson(int slot) {
    return Slot(Op::HidePerson, slot, 0);
}
constexpr Cue hideSlot(int slot) {
    return Slot(Op::HideSlot, slot, 0);
}
constexpr Cue sound(std::string_view name) {
    return Line(Op::Sound, name);
}
constexpr Cue set(std::string_view text) {
    return Line(Op::Set, text);
}
constexpr Cue set(std::string_view text, std::string_view text2) {
    return Line(Op::Set, text, Name::None, text2);
}
constexpr Cue add(std::string_view text) {
    return Line(Op::Add, text);
}
constexpr Cue addAite(std::string_view before, std::string_view after) {
    return Line(Op::Add, before, Name::Aite, after);
}
constexpr Cue setAite(std::string_view before, std::string_view after) {
    return Line(Op::Set, before, Name::Aite, after);
}
constexpr Cue setName(Name who, std::string_view after) {
    return Line(Op::Set, {}, who, after);
}
constexpr Cue addName(Name who, std::string_view after) {
    return Line(Op::Add, {}, who, after);
}
// "コート 80000円": the name, text, the amount, after.
constexpr Cue setName(Name who, std::string_view between, Yen yen, std::string_view after) {
    return MoneyLine(Op::Set, {}, who, between, yen, after);
}
constexpr Cue pause(int ms = 1500) {
    return Slot(Op::Pause, ms, 0);
}
constexpr Cue state(std::string_view text) {
    return Line(Op::State, text);
}
constexpr Cue syunyu(std::string_view text) {
    return Line(Op::Syunyu, text);
}
constexpr Cue sisyutu(std::string_view text) {
    return Line(Op::Sisyutu, text);
}
// Money notices: "10000円の収入" is syunyu(10000, "円の収入").
constexpr Cue syunyu(Yen yen, std::string_view after) {
    return MoneyLine(Op::Syunyu, {}, Name::None, {}, yen, after);
}
constexpr Cue sisyutu(Yen yen, std::string_view after) {
    return MoneyLine(Op::Sisyutu, {}, Name::None, {}, yen, after);
}
constexpr Cue sisyutu(std::string_view before, Yen yen, std::string_view after) {
    return MoneyLine(Op::Sisyutu, before, Name::None, {}, yen, after);
}
constexpr Cue sisyutu(Name who, std::string_view between, Yen yen, std::string_view after) {
    return MoneyLine(Op::Sisyutu, {}, who, between, yen, after);
}
constexpr Cue change(StateDelta d) {
    Cue c = Slot(Op::Change, 0, 0);
    c.delta = d;
    return c;
}
// A change whose money is an amount (d's own Money stays 0).
constexpr Cue change(StateDelta d, Yen money) {
    Cue c = change(d);
    c.delta.Money = money.written;
    c.settled = money.settled;
    return c;
}
constexpr Cue aiteChange(StateDelta d) {
    Cue c = change(d);
    c.op = Op::AiteChange;
    return c;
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

// Who the cues speak of: the current player, the other player of events 13 to 15, the woman met on a
// pick-up square, the good bought in a shop (0: none).
struct Players {
    int16_t chara = 0;
    int16_t aite = 0;
    int16_t girl = 0;
    int16_t good = 0;
};

// What the money cues count in: written amounts times `perMonth` (the month, in the events whose amounts
// are per month, else 1), and the amount settled while the square plays.
struct Money {
    int32_t perMonth = 1;
    int32_t settled = 0;
};

// The text a line is translated from: its texts with %1, %2 where its name and its amount go, in that
// order ("%1代-%2円"); empty for a cue that shows no text. A line is translated as a whole, because
// another language may put the name or the amount elsewhere.
std::string SourceOf(const Cue& c);
// The sources of the lines among the cues, appended in order.
void CollectSources(std::span<const Cue> cues, std::vector<std::string>& out);
inline void CollectSources(const Cues& cues, std::vector<std::string>& out) {
    CollectSources(std::span<const Cue>(cues.begin(), cues.size()), out);
}

// Appends the steps of the cues to a scene, in order. A line that names a woman when none was met is
// left out, as an answer of nobody is never shown.
void Play(const GameState& m, Players who, std::span<const Cue> cues, Scene& out, Money money = {});
inline void Play(const GameState& m, Players who, const Cues& cues, Scene& out, Money money = {}) {
    Play(m, who, std::span<const Cue>(cues.begin(), cues.size()), out, money);
}
// Cues written where they are played, some of them made from the square's own draw.
inline void Play(const GameState& m, Players who, std::initializer_list<Cue> cues, Scene& out, Money money = {}) {
    Play(m, who, std::span<const Cue>(cues.begin(), cues.size()), out, money);
}

}  // namespace glimrow::notation
