// The one interpreter of the step notation.
#include "squares/notation.h"

#include <array>
#include <charconv>
#include <cstddef>
#include <string>

#include "core/content_text.h"
#include "squares/girls.h"
#include "squares/items.h"

namespace glimrow::notation {

namespace {

// The cue's money: its written amount times the month factor, plus the settled amount as often as it says.
int64_t AmountOf(const Cue& c, Money money) {
    // The product is taken in 64 bits so that a large written amount times the month factor cannot
    // overflow int32. For example, written 1000, perMonth 3, settled -1 and a settled amount of
    // 5000 give 3000 - 5000 = -2000.
    return int64_t{c.delta.Money} * money.perMonth + int64_t{c.settled} * money.settled;
}

// Returns an empty view for None, for a good number that IsGood rejects, and for an enum value
// outside the cases. Her is not checked here, because Play drops Her lines when IsGirl fails.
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
    // Reached only when name holds a value outside the enum.
    return {};
}

// A plain line is just c.text, so it needs no composing. text3 is not tested, because only money
// lines set it, and those always set amount.
bool Plain(const Cue& c) {
    return c.name == Name::None && !c.amount && c.text2.empty();
}

// A line in the player's language: the whole line translated with its name and amount put where the
// translation says; a line without a translation reads as the Japanese.
bool TranslatedLine(const GameState& m, Players who, const Cue& c, Money money, Text& out) {
    // A plain line is translated through ContentText on its one text and skips the pattern lookup.
    if (Plain(c)) {
        out = ContentText(c.text);
        return true;
    }
    bool translated = false;
    // The lookup key is the %1/%2 source from SourceOf, so this finds exactly the strings that
    // CollectSources gathered.
    const std::string pattern = TranslateLines(SourceOf(c), translated);
    // False sends LineOf back to composing the Japanese line itself.
    if (!translated) return false;
    // The name goes first and the amount second, matching SourceOf's %1/%2 numbering. count says
    // how many slots are filled.
    std::array<Inserted, 2> inserted{std::string_view{}, std::string_view{}};
    std::size_t count = 0;
    // Owns the name's text so that the view stored in inserted stays valid until Fill returns.
    std::string name;
    if (c.name != Name::None) {
        // The other player's name is used as stored, while the woman's name and the good's name go
        // through ContentString.
        name = c.name == Name::Aite ? std::string(NameOf(m, who, c.name)) : ContentString(NameOf(m, who, c.name));
        inserted[count++] = Inserted(std::string_view(name));
    }
    if (c.amount) inserted[count++] = Inserted(AmountOf(c, money));
    out = Text(Fill(pattern, std::span<const Inserted>(inserted.data(), count), true));
    return true;
}

// A line of nothing but text is viewed; one with a name or an amount is composed, in one allocation.
Text LineOf(const GameState& m, Players who, const Cue& c, Money money) {
    if (Translating()) {
        // A failed translation falls through to the untranslated composition below.
        if (Text t; TranslatedLine(m, who, c, money, t)) return t;
    }
    // Text::Fixed keeps a view of c.text, which is why cue texts must outlive the scene.
    if (Plain(c)) return Text::Fixed(c.text);
    // 24 chars hold any int64 in decimal (at most 19 digits plus a sign).
    std::array<char, 24> digits{};
    std::size_t count = 0;
    if (c.amount)
        count = static_cast<std::size_t>(
            std::to_chars(digits.data(), digits.data() + digits.size(), AmountOf(c, money)).ptr - digits.data());
    const std::string_view name = NameOf(m, who, c.name);
    std::string s;
    // Reserves the exact total so the appends make one allocation.
    s.reserve(c.text.size() + name.size() + c.text2.size() + count + c.text3.size());
    s.append(c.text).append(name).append(c.text2).append(digits.data(), count).append(c.text3);
    return Text(std::move(s));
}

StateDelta DeltaOf(const Cue& c, Money money) {
    StateDelta d = c.delta;
    // Replaces the written Money with the computed amount, narrowed back to int32.
    d.Money = static_cast<int32_t>(AmountOf(c, money));
    return d;
}

}  // namespace

// Only the five text-showing ops have a source, and any other op yields empty. Placeholders are
// numbered in the order they appear, so sisyutu("デート代-", kSettled, "円") gives "デート代-%1円", and a
// name plus an amount gives %1 then %2.
std::string SourceOf(const Cue& c) {
    switch (c.op) {
        case Op::Set:
        case Op::Add:
        case Op::State:
        case Op::Syunyu:
        case Op::Sisyutu:
            break;
        default:
            return {};
    }
    std::string s(c.text);
    int placeholder = 0;
    if (c.name != Name::None) s.append("%").append(std::to_string(++placeholder));
    s.append(c.text2);
    if (c.amount) s.append("%").append(std::to_string(++placeholder));
    s.append(c.text3);
    return s;
}

void CollectSources(std::span<const Cue> cues, std::vector<std::string>& out) {
    for (const Cue& c : cues) {
        // Empty sources are skipped, so non-text ops and empty lines add nothing.
        if (std::string s = SourceOf(c); !s.empty()) out.push_back(std::move(s));
    }
}

void Play(const GameState& m, Players who, std::span<const Cue> cues, Scene& out, Money money) {
    for (const Cue& c : cues) {
        // Applies to any op, so a line naming a woman is dropped entirely when none was met.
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
                // Without a woman the cue shows nothing.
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
                // slot carries the pause length in ms.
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
                // Change targets the current player and AiteChange the other one. Both carry the
                // money computed by DeltaOf.
                out.emplace_back(step::ApplyState{who.chara, DeltaOf(c, money)});
                break;
            case Op::AiteChange:
                out.emplace_back(step::ApplyState{who.aite, DeltaOf(c, money)});
                break;
        }
    }
}

}  // namespace glimrow::notation
