// The machinery every square shares: the step notation, the windowless scene runner and the table of
// square kinds with its sessions.
#include <gtest/gtest.h>

#include <string>

#include "core/scene.h"
#include "play/scene_runner.h"
#include "squares/jobs.h"
#include "squares/notation.h"
#include "squares/square.h"

using namespace glimrow;
using glimrow::play::RunHeadless;
using glimrow::play::SceneText;
namespace n = glimrow::notation;

namespace {

GameState TwoPlayers() {
    GameState m;
    m.Allno = 2;
    m.Player[1].Name = "たろう";
    m.Player[2].Name = "A&<b>";
    m.NewGame();
    m.Chara = 1;
    return m;
}

}  // namespace

TEST(Notation, EveryCueBecomesItsStepInOrder) {
    const GameState m = TwoPlayers();
    constexpr n::Cues cues{n::face(n::b),
                           n::slotFace(1, n::c),
                           n::aiteFace(2, n::a),
                           n::person(1, 26),
                           n::hidePerson(1),
                           n::hideSlot(2),
                           n::sound("happy"),
                           n::set("一行目"),
                           n::add("二行目"),
                           n::addAite("困っていると、", "がやってきた！"),
                           n::pause(),
                           n::state("体力が1UP"),
                           n::syunyu("1000円の収入"),
                           n::sisyutu("デート代-3000円"),
                           n::change({.Str = 1, .Money = 1000}),
                           n::aiteChange({.Like = -2})};
    Scene s;
    n::Play(m, {1, 2}, cues, s);
    const std::string expected =
        "SetChara(4, 1, 1)\n"
        "SetChara(1, 1, 2)\n"
        "SetChara(2, 2, 0)\n"
        "SetNPC(1, 26)\n"
        "hide pic_NPC(1)\n"
        "hide pic_Chara(2)\n"
        "PlayWave \"happy\"\n"
        "lbl_Msg = \"一行目\"\n"
        "lbl_Msg += \"二行目\"\n"
        "lbl_Msg += \"困っていると、A&<b>がやってきた！\"\n"
        "pause 1500 ms\n"
        "lbl_State = \"体力が1UP\"\n"
        "lbl_Syunyu = \"1000円の収入\"\n"
        "lbl_Sisyutu = \"デート代-3000円\"\n"
        "SetState(1, 1, 0, 0, 0, 0, 1000, 0)\n"
        "SetState(2, 0, 0, 0, 0, -2, 0, 0)\n";
    EXPECT_EQ(Describe(s), expected);
}

// The cues jobs, pick-ups and shops speak in: the woman met and the good bought by name, amounts written
// per month, and an amount settled in play (a wage, a date's cost, a price) in its notice and its change.
TEST(Notation, NamesAndAmountsAreFilledInWhereTheyArePlayed) {
    const GameState m = TwoPlayers();
    constexpr n::Cues cues{n::costume(21),
                           n::her(1),
                           n::setName(n::Name::Her, "「そうねぇ・・・いいわよ！」"),
                           n::addName(n::Name::Good, "を購入した"),
                           n::setName(n::Name::Good, " ", n::kSettled, "円"),
                           n::set("ヘアサロン", "\r\n何かやってみようかな？"),
                           n::syunyu(1000, "円の臨時収入"),
                           n::sisyutu("デート代-", n::kSettled, "円"),
                           n::sisyutu(n::Name::Good, "代-", n::kSettled, "円"),
                           n::change({.Like = 1}, -n::kSettled),
                           n::aiteChange({.Money = -1000})};
    Scene s;
    n::Play(m, {1, 2, 13, 34}, cues, s, {3, 2000000});
    const std::string expected =
        "pic_Chara(4) = chara21.gif\n"
        "SetNPC(1, 9)\n"
        "lbl_Msg = \"胡桃「そうねぇ・・・いいわよ！」\"\n"
        "lbl_Msg += \"高級外車を購入した\"\n"
        "lbl_Msg = \"高級外車 2000000円\"\n"
        "lbl_Msg = \"ヘアサロン\r\n何かやってみようかな？\"\n"
        "lbl_Syunyu = \"3000円の臨時収入\"\n"
        "lbl_Sisyutu = \"デート代-2000000円\"\n"
        "lbl_Sisyutu = \"高級外車代-2000000円\"\n"
        "SetState(1, 0, 0, 0, 0, 1, -2000000, 0)\n"
        "SetState(2, 0, 0, 0, 0, 0, -3000, 0)\n";
    EXPECT_EQ(Describe(s), expected);

    // With no woman met, what she would show or say is left out; everything else plays.
    Scene alone;
    n::Play(m, {1, 2}, cues, alone, {3, 2000000});
    EXPECT_EQ(alone.size(), s.size() - 2);
    EXPECT_EQ(Describe(alone).find("SetNPC"), std::string::npos);
}

TEST(RunHeadless, ShowsTextAppliesChangesAndAsksTheRulesToContinue) {
    GameState m = TwoPlayers();
    m.Player[1].Love2 = INT16_MAX - 1;
    const Scene scene{step::SetMessage{"a"},
                      step::AppendMessage{"b"},
                      step::SetNotice{Notice::Sisyutu, "x"},
                      step::SetItemFlag{1, 12, 1},
                      step::CountApproach{1},
                      step::CountApproach{1},  // saturates at the field's limit
                      step::Pause{1500},
                      step::Continue{},
                      step::EndTurn{}};
    int asked = 0;
    const SceneText t = RunHeadless(m, scene, [&] {
        ++asked;
        return Scene{step::ApplyState{2, {.Money = -500}}, step::PlaySound{"cash"}};
    });
    EXPECT_EQ(t.msg, "a\r\nb");
    EXPECT_EQ(t.sisyutu, "x");
    EXPECT_EQ(m.Player[1].Item[12], 1);
    EXPECT_EQ(m.Player[1].Love2, INT16_MAX);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(m.Player[2].Money, 10000 - 500);
    EXPECT_EQ(t.sounds, std::vector<std::string>{"cash"});
    EXPECT_EQ(t.endTurns, 1);
}

TEST(SquareKinds, JobRowKeepsTheOfferInTheSessionAndAnswersByTheButtonPressed) {
    const SquareRules* rules = FindSquareRules(kJob);
    ASSERT_NE(rules, nullptr);
    EXPECT_EQ(FindSquareRules(0), nullptr);
    GameState m = TwoPlayers();
    ScriptedRandom rnd{PickU(3, 10), PickU(5, 10)};  // jobs 3 and 15
    Session s;
    s.kind = kJob;
    rules->open(m, s, rnd);
    EXPECT_EQ(s.workTag[0], "3");
    EXPECT_EQ(s.workTag[1], "15");

    // Button 1 plays job 15, exactly as the job square's own handler does for its Tag.
    ScriptedRandom a{PickU(2, 5), 0.5};
    ScriptedRandom b{PickU(2, 5), 0.5};
    EXPECT_EQ(Describe(rules->answer(m, s, ButtonSet::Work, 1, a)), Describe(btn_Work_Click(m, "15", b)));
    // A click that is not one of the job buttons plays nothing.
    ScriptedRandom none{};
    EXPECT_TRUE(rules->answer(m, s, ButtonSet::Ibent, 0, none).empty());
    EXPECT_TRUE(rules->answer(m, s, ButtonSet::Work, 2, none).empty());
}

// A Tag names a number only when written as the game writes numbers.
TEST(SquareKinds, TagNumberReadsOnlyTheGamesOwnDecimalText) {
    const struct {
        const char* tag;
        int number;
    } cases[] = {{"1", 1},  {"16", 16}, {"20", 20}, {"", 0},   {"0", 0}, {"01", 0},  {" 1", 0},         {"1 ", 0},
                 {"+1", 0}, {"-1", 0},  {"1a", 0},  {"８", 0}, {"x", 0}, {"3.0", 0}, {"99999999999", 0}};
    for (const auto& c : cases) EXPECT_EQ(TagNumber(c.tag), c.number) << '"' << c.tag << '"';
}

// Step texts: literals and table rows are viewed where they lie, composed texts are owned and survive
// the string they were made from; either kind compares by its characters.
TEST(StepText, ViewsFixedTextsAndOwnsComposedOnes) {
    const Text literal = "店を出る";
    EXPECT_FALSE(literal.owned());
    static constexpr std::string_view kRow = "バイトをしてお金を稼ごう！";
    const Text row = Text::Fixed(kRow);
    EXPECT_FALSE(row.owned());
    EXPECT_EQ(row.data(), kRow.data());

    Text composed;
    {
        std::string name = "たろう";
        composed = name + "さん！";
        name.assign("じろう");
    }
    EXPECT_TRUE(composed.owned());
    EXPECT_EQ(composed, "たろうさん！");
    const Text copy = composed;  // copies own their text too
    EXPECT_EQ(copy.view(), "たろうさん！");
    EXPECT_NE(copy.data(), composed.data());

    EXPECT_EQ(step::SetMessage{"a"}, step::SetMessage{std::string("a")});
    EXPECT_NE(step::SetMessage{"a"}, step::SetMessage{"b"});
    EXPECT_EQ(Describe(step::PlaySound{Text::Fixed("cash")}), "PlayWave \"cash\"");
}
