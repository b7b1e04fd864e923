// The one interpreter of the step notation.
#include "squares/notation.h"

#include <string>

#include "squares/girls.h"
#include "squares/items.h"

namespace glimrow::notation {

namespace {

// The cue's money: its written amount times the month factor, plus the settled amount as often as it says.
int64_t AmountOf(const Cue& c, Money money) {
    return int64_t{c.delta.Money} * money.perMonth + int64_t{c.settled} * money.settled;
}

std::string_view NameOf(const GameState& m, Players who, Name name) {
    switch (name) {
        case Name::None:
            return {};
        case Name::Aite:
            return m.Player.at(who.aite).Name;
        case Name::Her:
            return GirlName(who.girl);
        case Name::Good:
            return IsGood(who.good) ? GoodOf(who.good).name : std::string_view{};
    }
    return {};
}

// A line of nothing but text is viewed; one with a name or an amount is composed.
Text LineOf(const GameState& m, Players who, const Cue& c, Money money) {
    if (c.name == Name::None && !c.amount && c.text2.empty()) return Text::Fixed(c.text);
    std::string s(c.text);
    s += NameOf(m, who, c.name);
    s += c.text2;
    if (c.amount) s += std::to_string(AmountOf(c, money));
    s += c.text3;
    return Text(std::move(s));
}

StateDelta DeltaOf(const Cue& c, Money money) {
    StateDelta d = c.delta;
    d.Money = static_cast<int32_t>(AmountOf(c, money));
    return d;
}

}  // namespace

void Play(const GameState& m, Players who, std::span<const Cue> cues, Scene& out, Money money) {
    for (const Cue& c : cues) {
        if (c.name == Name::Her && !IsGirl(who.girl)) continue;
        switch (c.op) {
            case Op::Face:
                out.push_back(step::ShowChara{c.slot, who.chara, c.n});
                break;
            case Op::AiteFace:
                out.push_back(step::ShowChara{c.slot, who.aite, c.n});
                break;
            case Op::CharaPicture:
                out.push_back(step::ShowCharaPicture{c.slot, c.n});
                break;
            case Op::Person:
                out.push_back(step::ShowNpc{c.slot, c.n});
                break;
            case Op::Her:
                if (IsGirl(who.girl)) out.push_back(step::ShowNpc{c.slot, GirlPicture(who.girl)});
                break;
            case Op::HidePerson:
                out.push_back(step::HideNpc{c.slot});
                break;
            case Op::HideSlot:
                out.push_back(step::HideChara{c.slot});
                break;
            case Op::Sound:
                out.push_back(step::PlaySound{Text::Fixed(c.text)});
                break;
            case Op::Set:
                out.push_back(step::SetMessage{LineOf(m, who, c, money)});
                break;
            case Op::Add:
                out.push_back(step::AppendMessage{LineOf(m, who, c, money)});
                break;
            case Op::Pause:
                out.push_back(step::Pause{c.slot});
                break;
            case Op::State:
                out.push_back(step::SetNotice{Notice::State, LineOf(m, who, c, money)});
                break;
            case Op::Syunyu:
                out.push_back(step::SetNotice{Notice::Syunyu, LineOf(m, who, c, money)});
                break;
            case Op::Sisyutu:
                out.push_back(step::SetNotice{Notice::Sisyutu, LineOf(m, who, c, money)});
                break;
            case Op::Change:
                out.push_back(step::ApplyState{who.chara, DeltaOf(c, money)});
                break;
            case Op::AiteChange:
                out.push_back(step::ApplyState{who.aite, DeltaOf(c, money)});
                break;
        }
    }
}

}  // namespace glimrow::notation
