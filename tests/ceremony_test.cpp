// The ending ceremony's rules: who wins each award, and what the ceremony shows, plays and records for
// a finished game, pause by pause.
#include "core/ceremony.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <variant>
#include <vector>

#include "core/module1.h"

namespace glimrow::ceremony {
namespace {

// What a player sees and hears of a ceremony, played with no waiting.
struct Seen {
    // Pause records whatever SetMessage last set.
    std::vector<std::string> atPauses;  // the message while each pause runs
    std::string lastMessage;
    std::vector<std::string> sounds;
    std::vector<int16_t> recorded;
    int stopMusic = 0;
    int finish = 0;
    bool finishedLast = false;
};

// Visits the steps in order. Only six step types are recorded, and ShowChara, LightStage and
// DarkenStages pass through unseen. finishedLast is cleared before every step, so it stays true
// only when Finish is the very last step.
Seen Play(const Scene& scene) {
    Seen seen;
    for (const Step& s : scene) {
        seen.finishedLast = false;
        std::visit(
            [&](const auto& x) {
                using T = std::decay_t<decltype(x)>;
                if constexpr (std::is_same_v<T, step::SetMessage>) seen.lastMessage = x.text.str();
                if constexpr (std::is_same_v<T, step::Pause>) seen.atPauses.push_back(seen.lastMessage);
                if constexpr (std::is_same_v<T, step::PlaySound>) seen.sounds.push_back(x.name.str());
                if constexpr (std::is_same_v<T, step::RecordWinner>) seen.recorded.push_back(x.cno);
                if constexpr (std::is_same_v<T, step::StopMusic>) ++seen.stopMusic;
                if constexpr (std::is_same_v<T, step::Finish>) {
                    ++seen.finish;
                    seen.finishedLast = true;
                }
            },
            s);
    }
    return seen;
}

// Player records run 1..kMaxPlayers, so names[0] is never used. All four records get a name and
// image even when Allno is smaller.
GameState Game(int allno) {
    GameState m;
    m.Allno = static_cast<int16_t>(allno);
    m.NewGame();
    const char* names[] = {"", "たろう", "はなこ", "じろう", "さぶろう"};
    for (int k = 1; k <= kMaxPlayers; ++k) {
        m.Player[k].Name = names[k];
        m.Player[k].Imgno = static_cast<int16_t>(k);
    }
    return m;
}

// Sets possession flags 1..count to 1, which CountItems then counts as count possessions.
void GiveItems(PlayerRecord& p, int count) {
    for (int i = 1; i <= count; ++i) p.Item[i] = 1;
}

// ---- SelChara ----

struct AwardCase {
    const char* what;
    int award;
    int allno;
    std::vector<int32_t> values;  // players 1..4: the award's value (crowns for award 9, possessions for 8)
    std::vector<int16_t> winners;
};

// Awards 1-6 set one status field and 7 sets Money. Award 8 sets the possession count, and award 9
// sets Crowns in the Contest, not in the player's record.
void SetValue(GameState& m, Contest& c, int award, int k, int32_t v) {
    PlayerRecord& p = m.Player[k];
    switch (award) {
        case 1:
            p.Str = static_cast<int16_t>(v);
            break;
        case 2:
            p.Int = static_cast<int16_t>(v);
            break;
        case 3:
            p.Cool = static_cast<int16_t>(v);
            break;
        case 4:
            p.Clear = static_cast<int16_t>(v);
            break;
        case 5:
            p.Like = static_cast<int16_t>(v);
            break;
        case 6:
            p.Love = static_cast<int16_t>(v);
            break;
        case 7:
            p.Money = v;
            break;
        case 8:
            GiveItems(p, v);
            break;
        case 9:
            c.Crowns[k] = static_cast<int16_t>(v);
            break;
        default:
            break;
    }
}

// The rules the cases pin down: the best value among players 1..allno wins, and ties all win. A
// best of exactly 0 goes to nobody, but a negative best still wins. So {-3, -5} gives player 1,
// while {0, -5} gives no one.
TEST(SelChara, DecidesAmongThePlayersOfTheGameOnly) {
    // clang-format off
    const std::vector<AwardCase> cases = {
        {"highest wins",                         1, 2, {40, 30, 0, 0},            {1, 0, 0, 0}},
        {"a tie makes two winners",              2, 3, {50, 50, 10, 0},           {1, 1, 0, 0}},
        {"all four tied all win",                3, 4, {10, 10, 10, 10},          {1, 1, 1, 1}},
        {"a best of 0 goes to nobody",           4, 2, {0, -5, 0, 0},             {0, 0, 0, 0}},
        {"nobody scored",                        6, 3, {0, 0, 0, 0},              {0, 0, 0, 0}},
        {"negative best, 2 players",             1, 2, {-3, -5, 0, 0},            {1, 0, 0, 0}},
        {"negative best, 3 players",             5, 3, {-7, -2, -9, 0},           {0, 1, 0, 0}},
        {"negative best, 4 players",             1, 4, {-1, -4, -6, -8},          {1, 0, 0, 0}},
        {"negative tie, 2 players",              3, 2, {-4, -4, 0, 0},            {1, 1, 0, 0}},
        {"absent players' records never count", 1, 2, {5, 3, 100, 100},          {1, 0, 0, 0}},
        {"absent player's tie never counts",     5, 3, {5, 3, 1, 5},              {1, 0, 0, 0}},
        {"money is compared in full",            7, 2, {150000, 2000000, 0, 0},   {0, 1, 0, 0}},
        {"money below zero",                     7, 2, {-100, -2000000, 0, 0},    {1, 0, 0, 0}},
        {"possessions are counted",              8, 3, {33, 2, 33, 0},            {1, 0, 1, 0}},
        {"crowns decide the title",              9, 3, {3, 3, 1, 0},              {1, 1, 0, 0}},
        {"no crowns, no title",                  9, 4, {0, 0, 0, 0},              {0, 0, 0, 0}},
    };
    // clang-format on
    for (const AwardCase& c : cases) {
        GameState m = Game(c.allno);
        Contest contest;
        contest.Winner.fill(1);  // left over from the award before
        for (int k = 1; k <= kMaxPlayers; ++k) SetValue(m, contest, c.award, k, c.values[k - 1]);
        contest.SelChara(m, c.award);
        // Winner[0] is skipped; players 1..4 are compared, and absent players must come out 0.
        const std::vector<int16_t> winners(contest.Winner.begin() + 1, contest.Winner.end());
        EXPECT_EQ(winners, c.winners) << c.what;
        // AnyWinner must be true exactly when some player's flag is 1.
        EXPECT_EQ(contest.AnyWinner(), std::count(c.winners.begin(), c.winners.end(), 1) > 0) << c.what;
        // For award 8, SelChara also leaves each player's possession count in Itemno.
        if (c.award == 8) {
            for (int k = 1; k <= c.allno; ++k) EXPECT_EQ(contest.Itemno[k], c.values[k - 1]) << c.what;
        }
    }
}

// Only flags equal to 1 at index 1 or above count. Index 0 and the flag of 2 are skipped, leaving
// 1 and 34.
TEST(SelChara, CountsOnlyPossessionFlagsOfOne) {
    PlayerRecord p;
    p.Item.fill(0);
    p.Item[0] = 1;  // not a possession: the flags are numbered from 1
    p.Item[1] = 1;
    p.Item[34] = 1;
    p.Item[5] = 2;
    EXPECT_EQ(CountItems(p), 2);
}

// ---- texts ----

TEST(ExtraText, FollowsTheNameLineAsTheAwardSays) {
    // The percentage is cut down, not rounded: 2 of 3 shows 66 and 1 of 3 shows 33. With Love2 at
    // 0 the text is empty. Money appears as it is, even below zero.
    PlayerRecord p;
    p.Money = 120000;
    struct Case {
        int award;
        int16_t love, love2, itemno, crowns;
        int32_t money;
        std::string text;
    };
    // clang-format off
    const Case cases[] = {
        {1, 0, 0,   0, 0, 0,      ""},
        {6, 2, 3,   0, 0, 0,      "\r\nナンパ回数3回中2回成功！\r\n66％の成功率です"},
        {6, 1, 3,   0, 0, 0,      "\r\nナンパ回数3回中1回成功！\r\n33％の成功率です"},
        {6, 29, 100, 0, 0, 0,     "\r\nナンパ回数100回中29回成功！\r\n29％の成功率です"},
        {6, 5, 5,   0, 0, 0,      "\r\nナンパ回数5回中5回成功！\r\n100％の成功率です"},
        {6, 4, 0,   0, 0, 0,      ""},  // no attempts, no rate
        {7, 0, 0,   0, 0, 120000, "120000円を稼ぎました！"},
        {7, 0, 0,   0, 0, -500,   "-500円を稼ぎました！"},
        {8, 0, 0,  33, 0, 0,      "33個のアイテムを収集しました！"},
        {9, 0, 0,   0, 3, 0,      "3冠を取っての堂々の優勝です！おめでとう！！"},
    };
    // clang-format on
    for (const Case& c : cases) {
        // p is reused, so each case sets all three fields it uses. itemno and crowns go in as
        // arguments.
        p.Love = c.love;
        p.Love2 = c.love2;
        p.Money = c.money;
        EXPECT_EQ(ExtraText(p, c.award, c.itemno, c.crowns), c.text) << c.award << " " << c.love << "/" << c.love2;
    }
}

// A finished two-player game: たろう wins most, はなこ ties him for 体力 and wins 知力; nobody is cleaner than 0.
GameState FinishedGame() {
    // Awards: 体力 tie 30/30; 知力 to はなこ; 清潔感 0/0 to nobody; たろう takes カッコよさ, 好感度, ナンパ, マネー and
    // コレクター. That gives たろう six crowns and the title.
    GameState m = Game(2);
    PlayerRecord& a = m.Player[1];
    PlayerRecord& b = m.Player[2];
    a.Str = 30, a.Int = 10, a.Cool = 40, a.Clear = 0, a.Like = 5, a.Money = 120000, a.Love = 2, a.Love2 = 3;
    b.Str = 30, b.Int = 20, b.Cool = 10, b.Clear = 0, b.Like = -3, b.Money = 5000, b.Love = 0, b.Love2 = 0;
    GiveItems(a, 33);
    // Leftovers of an earlier four-player game in the absent records must not matter.
    m.Player[3].Str = 999;
    m.Player[4].Money = 99999999;
    return m;
}

// The first pause shows the opening alone. The first heading is appended to the opening, and each
// later award starts fresh from its heading. Every winner adds one name line at its own pause, and
// nobody adds the 該当者なし line. The title adds a record line for its winner, and a farewell pause
// ends the ceremony.
TEST(Ending, ShowsEveryAwardPauseByPause) {
    const Seen seen = Play(Ending(FinishedGame()));
    const std::string op = kOpening;
    const std::vector<std::string> expected = {
        op,
        op + "\r\n「力持ちで賞」見事栄冠に輝いたのは・・・",
        op + "\r\n「力持ちで賞」見事栄冠に輝いたのは・・・\r\nたろうさん！",
        op + "\r\n「力持ちで賞」見事栄冠に輝いたのは・・・\r\nたろうさん！\r\nはなこさん！",
        "「かしこいで賞」見事栄冠に輝いたのは・・・",
        "「かしこいで賞」見事栄冠に輝いたのは・・・\r\nはなこさん！",
        "「カッコイイで賞」見事栄冠に輝いたのは・・・",
        "「カッコイイで賞」見事栄冠に輝いたのは・・・\r\nたろうさん！",
        "「きれい好きで賞」見事栄冠に輝いたのは・・・",
        "「きれい好きで賞」見事栄冠に輝いたのは・・・\r\n・・・該当者はいませんでした",
        "「人気者で賞」見事栄冠に輝いたのは・・・",
        "「人気者で賞」見事栄冠に輝いたのは・・・\r\nたろうさん！",
        "「モテるで賞」見事栄冠に輝いたのは・・・",
        "「モテるで賞」見事栄冠に輝いたのは・・・\r\nたろうさん！\r\nナンパ回数3回中2回成功！\r\n66％の成功率です",
        "「お金持ちで賞」見事栄冠に輝いたのは・・・",
        "「お金持ちで賞」見事栄冠に輝いたのは・・・\r\nたろうさん！120000円を稼ぎました！",
        "「コレクターで賞」見事栄冠に輝いたのは・・・",
        "「コレクターで賞」見事栄冠に輝いたのは・・・\r\nたろうさん！33個のアイテムを収集しました！",
        "今回Glimrow No.1に輝いたのは・・・",
        "今回Glimrow No.1に輝いたのは・・・\r\nたろうさん！6冠を取っての堂々の優勝です！おめでとう！！",
        "今回Glimrow No.1に輝いたのは・・・\r\nたろうさん！6冠を取っての堂々の優勝です！おめでとう！！"
        "\r\nたろうさんは歴代Glimrowsに名前が記録されます",
        "おつかれさまでした！\r\nそれでは、また次回の「Glimrow Street」でお会いしましょう！",
    };
    ASSERT_EQ(seen.atPauses.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(seen.atPauses[i], expected[i]) << "pause " << i;

    // Each heading plays select. Each award winner plays claps, and each title winner plays
    // claps2.
    const std::vector<std::string> sounds = {
        "select", "claps",  "claps",  // 体力, a tie
        "select", "claps",            // 知力
        "select", "claps",            // カッコよさ
        "select",                     // 清潔感: nobody
        "select", "claps",            // 好感度
        "select", "claps",            // ナンパ
        "select", "claps",            // マネー
        "select", "claps",            // コレクター
        "select", "claps2",           // the title
    };
    EXPECT_EQ(seen.sounds, sounds);
    // Only the title winner is recorded, once; stopMusic and Finish each occur once, Finish as the
    // final step.
    EXPECT_EQ(seen.recorded, std::vector<int16_t>{1});
    EXPECT_EQ(seen.stopMusic, 1);
    EXPECT_EQ(seen.finish, 1);
    EXPECT_TRUE(seen.finishedLast);
}

// Both players start shown with the third ShowChara value 0 at positions 0 and 1. Each winner's
// stage is lit and they are shown again with 1, and after DarkenStages both return to 0.
TEST(Ending, TiedWinnersStepOnTheirStagesOneAfterTheOther) {
    const Scene s = Ending(FinishedGame());
    const std::string op = kOpening;
    const std::string h1 = op + "\r\n" + kHeadings[0];
    const Scene start = {
        step::ShowChara{0, 1, 0},
        step::ShowChara{1, 2, 0},
        step::SetMessage{op},
        step::Pause{kPauseMs},
        step::SetMessage{h1},
        step::PlaySound{"select"},
        step::Pause{kPauseMs},
        step::LightStage{0},
        step::ShowChara{0, 1, 1},
        step::PlaySound{"claps"},
        step::SetMessage{h1 + "\r\nたろうさん！"},
        step::Pause{kPauseMs},
        step::LightStage{1},
        step::ShowChara{1, 2, 1},
        step::PlaySound{"claps"},
        step::SetMessage{h1 + "\r\nたろうさん！\r\nはなこさん！"},
        step::Pause{kPauseMs},
        step::DarkenStages{},
        step::ShowChara{0, 1, 0},
        step::ShowChara{1, 2, 0},
        step::SetMessage{std::string(kHeadings[1])},
    };
    ASSERT_GE(s.size(), start.size());
    // Steps are compared with ==, one by one, over this prefix only.
    for (size_t i = 0; i < start.size(); ++i) EXPECT_TRUE(s[i] == start[i]) << "step " << i;
    // Only the two players of the game ever appear.
    for (const Step& x : s) {
        if (const auto* c = std::get_if<step::ShowChara>(&x)) {
            EXPECT_LE(c->cno, 2);
        }
        if (const auto* l = std::get_if<step::LightStage>(&x)) {
            EXPECT_LE(l->pos, 1);
        }
    }
}

// Every status value, money and pick-up at 0 and no possessions: no award unless a test gives one.
GameState Empty(int allno) {
    GameState m = Game(allno);
    for (int k = 1; k <= kMaxPlayers; ++k) {
        PlayerRecord& p = m.Player[k];
        p.Str = p.Int = p.Cool = p.Clear = p.Like = p.Love = 0;
        p.Money = 0;
    }
    return m;
}

// Players 1 and 3 each win two awards and tie for the title. Both are recorded in player order,
// and the second-to-last pause holds both title lines, たろう's before じろう's.
TEST(Ending, ATieForTheTitleRecordsEveryWinnerInPlayerOrder) {
    GameState m = Empty(3);
    m.Player[1].Str = m.Player[1].Int = 50;     // two crowns
    m.Player[3].Cool = m.Player[3].Clear = 50;  // two crowns
    const Seen seen = Play(Ending(m));
    EXPECT_EQ(seen.recorded, (std::vector<int16_t>{1, 3}));
    EXPECT_EQ(std::count(seen.sounds.begin(), seen.sounds.end(), "claps2"), 2);
    EXPECT_EQ(seen.atPauses[seen.atPauses.size() - 2], std::string(kHeadings[8]) +
                                                           "\r\nたろうさん！2冠を取っての堂々の優勝です！おめでとう！！"
                                                           "\r\nたろうさんは歴代Glimrowsに名前が記録されます"
                                                           "\r\nじろうさん！2冠を取っての堂々の優勝です！おめでとう！！"
                                                           "\r\nじろうさんは歴代Glimrowsに名前が記録されます");
}

// -1 beats -2, so player 2 takes 体力, and that single crown also wins the title.
TEST(Ending, NoAwardMeansNoTitleAndNothingRecorded) {
    GameState m = Empty(2);
    m.Player[1].Str = -2;
    m.Player[2].Str = -1;  // the best 体力 of the two, though below 0: the one award
    Seen seen = Play(Ending(m));
    EXPECT_EQ(seen.recorded, std::vector<int16_t>{2});

    // Every best is now 0: select still sounds for all kAwards headings, but no claps. The title
    // shows the nobody line, and the music still stops with Finish last.
    m.Player[2].Str = 0;  // now the best is 0: no award at all
    seen = Play(Ending(m));
    EXPECT_TRUE(seen.recorded.empty());
    EXPECT_EQ(std::count(seen.sounds.begin(), seen.sounds.end(), "select"), kAwards);
    EXPECT_EQ(std::count(seen.sounds.begin(), seen.sounds.end(), "claps"), 0);
    EXPECT_EQ(std::count(seen.sounds.begin(), seen.sounds.end(), "claps2"), 0);
    EXPECT_EQ(seen.atPauses[seen.atPauses.size() - 2], std::string(kHeadings[8]) + "\r\n・・・該当者はいませんでした");
    EXPECT_EQ(seen.stopMusic, 1);
    EXPECT_TRUE(seen.finishedLast);
}

}  // namespace
}  // namespace glimrow::ceremony
