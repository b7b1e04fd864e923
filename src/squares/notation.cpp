// The one interpreter of the step notation.
#include "squares/notation.h"

#include <array>
#include <charconv>
#include <cstddef>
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

// A line of nothing but text is viewed; one with a name or an amount is composed, in one allocation.
Text LineOf(const GameState& m, Players who, const Cue& c, Money money) {
    if (c.name == Name::None && !c.amount && c.text2.empty()) return Text::Fixed(c.text);
    std::array<char, 24> digits{};
    std::size_t count = 0;
    if (c.amount)
        count = static_cast<std::size_t>(
            std::to_chars(digits.data(), digits.data() + digits.size(), AmountOf(c, money)).ptr - digits.data());
    const std::string_view name = NameOf(m, who, c.name);
    std::string s;
    s.reserve(c.text.size() + name.size() + c.text2.size() + count + c.text3.size());
    s.append(c.text).append(name).append(c.text2).append(digits.data(), count).append(c.text3);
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
                out.emplace_back(step::ShowChara{c.slot, who.chara, c.n});
                break;
            case Op::AiteFace:
                out.emplace_back(step::ShowChara{c.slot, who.aite, c.n});
                break;
            case Op::CharaPicture:
                out.emplace_back(step::ShowCharaPicture{c.slot, c.n});
                break;
            case Op::Person:
                out.emplace_back(step::ShowNpc{c.slot, c.n});
                break;
            case Op::Her:
                if (IsGirl(who.girl)) out.emplace_back(step::ShowNpc{c.slot, GirlPicture(who.girl)});
                break;
            case Op::HidePerson:
                out.emplace_back(step::HideNpc{c.slot});
                break;
            case Op::HideSlot:
                out.emplace_back(step::HideChara{c.slot});
                break;
            case Op::Sound:
                out.emplace_back(step::PlaySound{Text::Fixed(c.text)});
                break;
            case Op::Set:
                out.emplace_back(step::SetMessage{LineOf(m, who, c, money)});
                break;
            case Op::Add:
                out.emplace_back(step::AppendMessage{LineOf(m, who, c, money)});
                break;
            case Op::Pause:
                out.emplace_back(step::Pause{c.slot});
                break;
            case Op::State:
                out.emplace_back(step::SetNotice{Notice::State, LineOf(m, who, c, money)});
                break;
            case Op::Syunyu:
                out.emplace_back(step::SetNotice{Notice::Syunyu, LineOf(m, who, c, money)});
                break;
            case Op::Sisyutu:
                out.emplace_back(step::SetNotice{Notice::Sisyutu, LineOf(m, who, c, money)});
                break;
            case Op::Change:
                out.emplace_back(step::ApplyState{who.chara, DeltaOf(c, money)});
                break;
            case Op::AiteChange:
                out.emplace_back(step::ApplyState{who.aite, DeltaOf(c, money)});
                break;
        }
    }
}

}  // namespace glimrow::notation
