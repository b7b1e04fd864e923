// Pick-up squares: the women's conditions as the designers tabled them, and the two stages of a pick-up.
#include "squares/pickups.h"

#include <array>
#include <iterator>
#include <string>
#include <string_view>

#include "core/content_text.h"
#include "squares/girls.h"
#include "squares/notation.h"
#include "squares/sources.h"

namespace glimrow {

namespace {

// her() and hidePerson() must use this same slot, or her picture would stay on screen after a
// refusal.
constexpr int kHerSlot = 1;  // pic_NPC(1)

// Goods numbers of the possessions some women look for.
constexpr int kSunglasses = 12;
// OwnsAny tests both bounds inclusively, so goods 18 to 24 count.
constexpr int kFirstAccessory = 18;  // ピアスA .. バングル; the rings 16 and 17 do not count
constexpr int kLastAccessory = 24;
constexpr int kSneakers = 25;
constexpr int kPerfume = 29;
// Cars are goods 30 to 34 inclusive.
constexpr int kFirstCar = 30;  // 中古車 .. 高級外車
constexpr int kLastCar = 34;

// What a woman asks of a player before she lets him talk to her. Status values are at-least tests.
enum class Needs : int8_t {
    // Each value has exactly one test in Holds.
    Nothing,
    Int30,
    Int40,
    Cool30,
    Str30,
    CoolAndInt30,
    LikeClearAndInt30,
    Money100000,     // at least 100000 yen
    MoneyOver10000,  // more than 10000 yen
    Car,
    SunglassesOrFace2,
    Accessory,
    Sneakers,
    Perfume,
};

struct Condition {
    // Rows with fewer than three women are padded with 0 by aggregate initialisation.
    std::array<int8_t, 3> women;  // 0: no one
    Needs needs;
    // Empty only in Needs::Nothing rows, which Holds always passes, so an empty refusal is never
    // played.
    std::string_view refusal;  // her line when he falls short
};

// clang-format off
constexpr std::array<Condition, 15> kConditions = {{
    {{ 1,  3},     Needs::Int30,             "「ごめんなさい、もうちょっと大人の雰囲気のある人がいいな・・・」"},
    {{ 2},         Needs::Car,               "「車持ってる人じゃなきゃ駄目ね」"},
    {{ 4},         Needs::SunglassesOrFace2, "「サングラスの似合う人がいいな・・・」"},
    {{ 5,  6},     Needs::Cool30,            "「えー、やだー！」"},
    {{ 7},         Needs::Accessory,         "「あたしぃ、アクセしてる男の子が好みだからぁ」"},
    {{ 8,  9},     Needs::Money100000,       "「あたしぃー、お金持ってる男がいいからー」"},
    {{10, 11},     Needs::Str30,             "「ごめんねー、もっとたくましい人が好みなの」"},
    {{12},         Needs::Sneakers,          "「あたしねー、スニーカーの似合う男じゃなきゃ付き合わないの！」"},
    {{13},         Needs::Perfume,           "「香水つけてる人が好みなの」"},
    {{14, 15},     Needs::Nothing,           {}},
    {{16},         Needs::MoneyOver10000,    "「えー、何、君ってお金ないわけ？やだー」"},
    {{17, 18},     Needs::CoolAndInt30,      "「私、今いそいでるからっ！」"},
    {{19},         Needs::Nothing,           {}},
    {{20, 21},     Needs::Int40,             "「イングリッシュ話せない人、ノーね」"},
    {{22, 23, 24}, Needs::LikeClearAndInt30, "「えっ・・・私・・・ごめんなさい！」"},
}};
// clang-format on

constexpr bool EveryWomanHasOneCondition() {
    // Counts each woman number's appearances across all rows. The padding zeros never match,
    // because n starts at 1, so FindCondition finds exactly one row for every woman.
    for (int n = 1; n <= kGirlCount; ++n) {
        int found = 0;
        for (const Condition& c : kConditions) {
            for (int8_t w : c.women) found += w == n ? 1 : 0;
        }
        if (found != 1) return false;
    }
    return true;
}
static_assert(EveryWomanHasOneCondition(), "each of the 24 women is in exactly one row");

const Condition* FindCondition(int girl) {
    for (const Condition& c : kConditions) {
        for (int8_t w : c.women) {
            // The w != 0 test keeps girl 0 from matching a row's padding.
            if (w != 0 && w == girl) return &c;
        }
    }
    return nullptr;
}

// A possession counts as soon as its flag is not 0.
bool OwnsAny(const PlayerRecord& p, int from, int to) {
    // Any nonzero flag in the inclusive range counts, whatever its value.
    for (int n = from; n <= to; ++n) {
        if (p.Item.at(n) != 0) return true;
    }
    return false;
}

bool Holds(Needs needs, const PlayerRecord& p) {
    switch (needs) {
        case Needs::Nothing:
            return true;
        case Needs::Int30:
            return p.Int >= 30;
        case Needs::Int40:
            return p.Int >= 40;
        case Needs::Cool30:
            return p.Cool >= 30;
        case Needs::Str30:
            return p.Str >= 30;
        case Needs::CoolAndInt30:
            return p.Cool >= 30 && p.Int >= 30;
        case Needs::LikeClearAndInt30:
            return p.Like >= 30 && p.Clear >= 30 && p.Int >= 30;
        case Needs::Money100000:
            return p.Money >= 100000;
        case Needs::MoneyOver10000:
            // This is the one strict test: exactly 10000 yen fails, and 10001 passes.
            return p.Money > 10000;
        case Needs::Car:
            return OwnsAny(p, kFirstCar, kLastCar);
        case Needs::SunglassesOrFace2:
            // Met by owning the sunglasses or by having portrait number 2.
            return OwnsAny(p, kSunglasses, kSunglasses) || p.Imgno == 2;
        case Needs::Accessory:
            return OwnsAny(p, kFirstAccessory, kLastAccessory);
        case Needs::Sneakers:
            return OwnsAny(p, kSneakers, kSneakers);
        case Needs::Perfume:
            return OwnsAny(p, kPerfume, kPerfume);
    }
    // Reached only for a value outside the enum.
    return false;
}

// Her refusal at the approach.
constexpr notation::Cues kTurnedDown = {
    notation::pause(),
    notation::hidePerson(kHerSlot),
    notation::face(notation::c),
    notation::add("ナンパは失敗した・・・"),
    notation::state("体力が1DOWN"),
    notation::change({.Str = -1}),
};

// The proposals as the Tag names them: dates, then her number, then his.
enum class Proposal { None, Date, HerNumber, HisNumber };

// The Tag is compared as text, in the order the game always has: " 1" or "01" name nothing.
Proposal Classify(const std::string& tag, int& c) {
    // Dates are matched by TagNumber's result. The two exchanges of numbers must be exactly "6" or
    // "7". c is written only on a match.
    const int no = TagNumber(tag);
    for (int k : {1, 2, 3, 4, 5, 8, 9, 10}) {
        if (no == k) {
            c = k;
            return Proposal::Date;
        }
    }
    if (tag == "6") {
        c = 6;
        return Proposal::HerNumber;
    }
    if (tag == "7") {
        c = 7;
        return Proposal::HisNumber;
    }
    return Proposal::None;
}

// What a proposal's draw p plays: her answer, then the date's cost or the lost strength. The cost of an
// agreement is drawn after p; every agreement costs it, the exchanges of numbers too.
constexpr notation::Yen kDateCost = notation::kSettled;

// Her answer, then what it means for him: the date's cost and one more success, or the lost strength.
constexpr notation::Cues kAgreed = {
    notation::add("ナンパに成功した！"),
    notation::sisyutu("デート代-", kDateCost, "円"),
    notation::state("ナンパ成功回数+1"),
    notation::change({.Love = 1}, -kDateCost),
};
// This has kTurnedDown's outcome without the pause, hiding or face, because PlayAnswer shows her
// reply and his face first.
constexpr notation::Cues kRefused = {
    notation::add("ナンパは失敗した・・・"),
    notation::state("体力が1DOWN"),
    notation::change({.Str = -1}),
};

// Plays her reply under her name, then the outcome. On agreement, Money {1, cost} with kDateCost =
// kSettled makes both the notice and the change use cost. For example, cost 7000 shows
// "デート代-7000円" and applies Money -7000 with Love +1.
void PlayAnswer(const GameState& m, int16_t girl, Proposal proposal, bool agreed, int32_t cost, Scene& s) {
    using namespace notation;
    const Players who{m.Chara, 0, girl};
    if (agreed) {
        // Any proposal other than Date or HerNumber falls to the MyTel replies. Callers pass only
        // classified proposals.
        const Reply r = proposal == Proposal::Date        ? Reply::DateYes
                        : proposal == Proposal::HerNumber ? Reply::TelYes
                                                          : Reply::MyTelYes;
        Play(m, who, {face(b), sound("love"), addName(Name::Her, ReplyLine(girl, r))}, s);
        Play(m, who, kAgreed, s, {1, cost});
    } else {
        const Reply r = proposal == Proposal::Date        ? Reply::DateNo
                        : proposal == Proposal::HerNumber ? Reply::TelNo
                                                          : Reply::MyTelNo;
        Play(m, who, {face(c), sound("miss"), addName(Name::Her, ReplyLine(girl, r))}, s);
        // No Money is passed, because kRefused shows no amount.
        Play(m, who, kRefused, s);
    }
}

// Every path that finishes the pick-up ends with this pause and then EndTurn.
void Close(Scene& s) {
    s.push_back(step::Pause{kClosingPauseMs});
    s.push_back(step::EndTurn{});
}

constexpr notation::Cues kInterested = {notation::face(notation::b),
                                        notation::set("相手もまんざらでも無い様子だ・・・どうする？")};

// Kept as a named cue so that PickUpSources collects the very source that IbentLove plays.
constexpr notation::Cue kAskHim = notation::add("この子をナンパしてみる？");

}  // namespace

Scene IbentLove(const GameState& m, Session& s, Random& rnd) {
    using namespace notation;
    Scene scene = SceneWithRoom(5);
    // Stored in the session because both button handlers read GirlNo later.
    s.GirlNo = static_cast<int16_t>(Draw(rnd, kGirlCount));
    Play(m, {m.Chara, 0, s.GirlNo}, {face(a), her(kHerSlot), set(GirlCaption(s.GirlNo)), kAskHim}, scene);
    // "声をかける" and "やめておく" are the buttons' own captions.
    scene.push_back(step::ShowChoices{ButtonSet::Love, {{"", ""}, {"", ""}}, 0});
    return scene;
}

Scene btn_Love_Click(const GameState& m, Session& s, int index, Random& rnd) {
    Scene scene = SceneWithRoom(12);
    scene.push_back(step::HideChoices{ButtonSet::Love});
    if (index == 1) {
        scene.push_back(step::EndTurn{});
        return scene;
    }
    if (index != 0) return scene;
    // Counted before her condition is tested, so refused approaches count too.
    scene.push_back(step::CountApproach{m.Chara});
    const Condition* cond = FindCondition(s.GirlNo);
    // No matching row means there is no offer and no refusal; the turn just closes.
    if (cond == nullptr) {
        Close(scene);
        return scene;
    }
    if (Holds(cond->needs, m.Current())) {
        // The second stage is appended to this scene without Close, because it ends with choices
        // that btn_Love2_Click answers.
        Scene offer = IbentLove2(m, s, rnd);
        scene.insert(scene.end(), std::make_move_iterator(offer.begin()), std::make_move_iterator(offer.end()));
        return scene;
    }
    notation::Play(m, {m.Chara, 0, s.GirlNo}, {notation::setName(notation::Name::Her, cond->refusal)}, scene);
    // Only the current player is given here, because kTurnedDown names no one.
    notation::Play(m, {m.Chara}, kTurnedDown, scene);
    Close(scene);
    return scene;
}

Scene IbentLove2(const GameState& m, Session& s, Random& rnd) {
    Scene scene = SceneWithRoom(3);
    notation::Play(m, {m.Chara}, kInterested, scene);
    const int a = DrawFrom(rnd, 1, 5);
    const int b = DrawFrom(rnd, 6, 5);
    step::ShowChoices offer{ButtonSet::Love2, {}, 0};
    offer.choices.reserve(2);
    for (size_t k = 0; const int c : {a, b}) {
        // Tags are stored in button order so that btn_Love2_Click can map the clicked index back
        // to its proposal.
        s.choiceTag[k++] = std::to_string(c);
        offer.choices.push_back({ContentText(ProposalCaption(c)), std::to_string(c)});
    }
    scene.push_back(std::move(offer));
    return scene;
}

Scene btn_Love2_Click(const GameState& m, const Session& s, int index, Random& rnd) {
    Scene scene = SceneWithRoom(12);
    scene.push_back(step::HideChoices{ButtonSet::Love2});
    // An index other than 0 or 1 gives an empty tag. Classify maps that to None, so only Close is
    // played.
    const std::string tag = index == 0 || index == 1 ? s.choiceTag[static_cast<size_t>(index)] : std::string();
    int c = 0;
    const Proposal proposal = Classify(tag, c);
    if (proposal != Proposal::None) {
        notation::Play(m, {m.Chara}, {notation::set(ProposalLine(c)), notation::pause()}, scene);
        // p is drawn before the cost, and the cost is drawn only on agreement. Reordering these
        // draws changes every later random result.
        const int p = Draw(rnd, 100);
        const int16_t girl = s.GirlNo;
        const bool agreed = p < DateChance(girl, c);
        // The cost is a multiple of 1000 and is 0 when she refuses.
        const int32_t cost = agreed ? Draw(rnd, 10) * 1000 : 0;
        PlayAnswer(m, girl, proposal, agreed, cost, scene);
    }
    Close(scene);
    return scene;
}

// Builds the sources in the same form the plays use, so TranslatedLine's lookups find them.
// Replies and refusals are wrapped in Her cues so they gain the %1 name placeholder.
void PickUpSources(std::vector<std::string>& out) {
    using namespace notation;
    for (int n = 1; n <= kGirlCount; ++n) {
        out.emplace_back(GirlName(n));
        out.emplace_back(GirlCaption(n));
    }
    // Reply lines are collected for women 1, 4, 7 and so on, stepping by 3.
    for (int type = 1; type <= kGirlCount; type += 3) {
        for (const Reply r :
             {Reply::DateYes, Reply::TelYes, Reply::MyTelYes, Reply::DateNo, Reply::TelNo, Reply::MyTelNo}) {
            out.push_back(SourceOf(addName(Name::Her, ReplyLine(type, r))));
        }
    }
    for (int c = 1; c <= kProposalCount; ++c) {
        out.emplace_back(ProposalCaption(c));
        out.emplace_back(ProposalLine(c));
    }
    for (const Condition& c : kConditions) {
        // Rows with Needs::Nothing have no refusal and are skipped.
        if (!c.refusal.empty()) out.push_back(SourceOf(setName(Name::Her, c.refusal)));
    }
    out.push_back(SourceOf(kAskHim));
    // The four shared cue tables add their own line sources.
    for (const Cues* cues : {&kTurnedDown, &kInterested, &kAgreed, &kRefused}) CollectSources(*cues, out);
}

Scene OpenPickUp(const GameState& m, Session& s, Random& rnd) {
    return IbentLove(m, s, rnd);
}

Scene AnswerPickUp(const GameState& m, Session& s, ButtonSet set, int index, Random& rnd) {
    // Any other button set yields an empty scene.
    if (set == ButtonSet::Love) return btn_Love_Click(m, s, index, rnd);
    if (set == ButtonSet::Love2) return btn_Love2_Click(m, s, index, rnd);
    return {};
}

}  // namespace glimrow
