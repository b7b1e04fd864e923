// Job squares: the offer, every outcome row replayed from scripted draws, and the notices checked
// against the changes they announce.
#include "squares/jobs.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/module1.h"
#include "core/random.h"
#include "core/scene.h"
#include "play/scene_runner.h"
#include "notice_reader.h"

namespace glimrow {
namespace {

using play::RunHeadless;
using play::SceneText;

// Two players, the second on the move, so a change made to the wrong record shows.
GameState SecondPlayersTurn() {
    // The shift tests later expect the first player to still hold Str 10 and Money 10000 after the
    // turn, so this new game must leave both players on those values. Chara is set after NewGame,
    // so whatever NewGame leaves in it is replaced and the second player is the one moving.
    GameState m;
    m.Allno = 2;
    m.NewGame();
    m.Chara = 2;
    return m;
}

// One job's fixed text, looked up by job number: the caption shown on its offer button, the first
// message line of its shift, and the steps its shift plays before that line. The number no is the
// same number the offer uses as its choice tag.
struct Card {
    int no;
    std::string caption;
    std::string firstLine;
    Scene opening;  // what happens before the first line
};

// clang-format off
const std::vector<Card>& Cards() {
    // Built once, on the first call. CardOf finds a card by position no - 1, so the entries must
    // stay in job order 1 to 20, with no gaps.
    static const std::vector<Card> cards = {
        { 1, "牛乳配達",         "牛乳配達のバイトをした・・・",             {}},
        { 2, "コンビニ",         "コンビニの店員をした・・・",               {}},
        { 3, "新聞配達",         "新聞配達のバイトをした・・・",             {}},
        { 4, "ホスト",           "ホストのバイトをした・・・",               {}},
        { 5, "警備員",           "警備員のバイトをした・・・",               {}},
        { 6, "道路工事",         "道路工事のバイトをした・・・",             {step::PlaySound{"const"}}},
        { 7, "ビル建設",         "ビル建設のバイトをした・・・",             {step::PlaySound{"building"}}},
        { 8, "家庭教師",         "家庭教師のバイトをした・・・",             {}},
        { 9, "ピザ配達",         "ピザ配達のバイトをした・・・",             {step::PlaySound{"bell"}}},
        {10, "宅急便",           "宅配便のバイトをした・・・",               {step::PlaySound{"bell"}}},
        {11, "ペットショップ",   "ペットショップでバイトをした・・・",       {step::ShowNpc{1, 22}, step::ShowNpc{2, 23}, step::PlaySound{"pet"}}},
        {12, "清掃員",           "清掃員のバイトをした・・・",               {}},
        {13, "カラオケ屋",       "カラオケ屋でバイトをした・・・",           {}},
        {14, "遊園地の着ぐるみ", "遊園地で着ぐるみを着てバイトをした・・・", {step::PlaySound{"child"}, step::ShowCharaPicture{4, 21}}},
        {15, "たこ焼き屋",       "たこ焼き屋でバイトをした・・・",           {}},
        {16, "チラシ配り",       "チラシ配りのバイトをした・・・",           {step::PlaySound{"town"}}},
        {17, "発掘作業",         "発掘作業の手伝いをした・・・",             {}},
        {18, "皿洗い",           "皿洗いのバイトをした・・・",               {step::PlaySound{"water"}}},
        {19, "探偵助手",         "探偵助手のバイトをした・・・",             {}},
        {20, "TV局AD",           "TV局でADのバイトをした・・・",             {}},
    };
    return cards;
}
// clang-format on

const Card& CardOf(int no) {
    // at() throws std::out_of_range for a number outside 1..20, for example no = 21, which asks
    // for position 20. A bad job number in a test therefore fails loudly instead of reading past
    // the table.
    return Cards().at(no - 1);
}

// ---------------------------------------------------------------------------------------------
// The offer

TEST(JobOffer, ShowsPortraitPromptAndTheTwoDrawnJobs) {
    // The first scripted number picks from jobs 1..10 and the second from 11..20. So PickU(3, 10)
    // gives job 3 (新聞配達), and PickU(7, 10) gives 7 + 10 = 17 (発掘作業).
    const GameState m = SecondPlayersTurn();
    ScriptedRandom rnd{PickU(3, 10), PickU(7, 10)};
    const Scene expected = {
        step::ShowChara{4, 2, 0},
        step::SetMessage{"バイトをしてお金を稼ごう！\r\nなにをしようかな？"},
        step::ShowChoices{ButtonSet::Work, {{"新聞配達", "3"}, {"発掘作業", "17"}}},
    };
    EXPECT_EQ(Describe(IbentWork(m, rnd)), Describe(expected));
    // No number is left over, so the offer drew exactly the two it was given.
    EXPECT_EQ(rnd.Remaining(), 0u);
}

// A u of 0.0 gives the first job of a group and 0.999999 gives the last. The two draws are
// independent: {0.0, 0.999999} gives jobs 1 and 20, and {0.999999, 0.0} gives jobs 10 and 11.
TEST(JobOffer, DrawExtremesStayInTheirGroups) {
    struct Case {
        double uA, uB;
        int a, b;
    };
    for (const Case& c : {Case{0.0, 0.0, 1, 11}, Case{0.999999, 0.999999, 10, 20}, Case{0.0, 0.999999, 1, 20},
                          Case{0.999999, 0.0, 10, 11}}) {
        SCOPED_TRACE(testing::Message() << "u = " << c.uA << ", " << c.uB);
        const GameState m = SecondPlayersTurn();
        ScriptedRandom rnd{c.uA, c.uB};
        const Scene s = IbentWork(m, rnd);
        // The offer is always the third step. std::get throws if that step is not a ShowChoices,
        // so a reordered scene fails here and does not read the wrong step.
        ASSERT_EQ(s.size(), 3u);
        const auto& offer = std::get<step::ShowChoices>(s[2]);
        const std::vector<step::Choice> expected = {{CardOf(c.a).caption, std::to_string(c.a)},
                                                    {CardOf(c.b).caption, std::to_string(c.b)}};
        EXPECT_EQ(offer.choices, expected);
    }
}

TEST(JobOffer, EveryJobHasItsCaption) {
    // The same u goes to both draws, so job k always comes with job k + 10. Each tag is the job
    // number in plain decimal, which is the form btn_Work_Click takes back.
    for (int k = 1; k <= 10; ++k) {
        const GameState m = SecondPlayersTurn();
        ScriptedRandom rnd{PickU(k, 10), PickU(k, 10)};
        const Scene s = IbentWork(m, rnd);
        const auto& offer = std::get<step::ShowChoices>(s.at(2));
        ASSERT_EQ(offer.choices.size(), 2u);
        EXPECT_EQ(offer.choices[0].caption, CardOf(k).caption);
        EXPECT_EQ(offer.choices[0].tag, std::to_string(k));
        EXPECT_EQ(offer.choices[1].caption, CardOf(k + 10).caption);
        EXPECT_EQ(offer.choices[1].tag, std::to_string(k + 10));
    }
}

// ---------------------------------------------------------------------------------------------
// Every outcome row

// The current player's tested values; the rest keep their new-game 10.
struct Values {
    int16_t Str = 10;
    int16_t Int = 10;
    int16_t Cool = 10;
};

// Rows are compared with this value by equality before a wage draw is pushed. It is negative,
// unlike every u the rows script.
constexpr double kNoK = -1;  // the row draws no wage

// One outcome of one job: the first draw, out of 5, landing in rLo..rHi. It also holds the values
// the player starts with, the face letter ('a' to 'c'), and the notices and value changes the
// shift must produce. Where an outcome depends on a value, it appears as two rows, 31 and 30. For
// example, job 4 at r = 1 with Cool 31 earns 100000, but with Cool 30 it earns 3000 and loses 1
// Str.
struct Row {
    int job;
    int rLo, rHi;
    Values values;
    double kU;  // the scripted u of the wage draw
    char face;
    std::vector<std::pair<int, int>> npcs;  // slot, picture
    // An empty sound, line or notice means ExpectedShift adds no step for it. An empty line also
    // leaves the message as the card's first line alone.
    std::string sound, line, state, syunyu, sisyutu;
    // These are changes, added to the values the player held before the shift, not the final
    // values.
    int16_t Str, Int, Cool, Clear, Like;
    int32_t Money;
};

// clang-format off
const std::vector<Row>& Rows() {
    // The wage rows can be checked against their draws. Job 15 pays 1000 × k for k out of 10, so
    // PickU(7, 10) gives 7000. Job 16 pays 1000 × k out of 5, so PickU(3, 5) gives 3000. Job 19
    // pays 4000 + 1000 × k, so PickU(5, 10) gives 9000. Job 20 at r = 3 depends on Str: 31 draws
    // PickU(10, 10) for 10000, and 30 draws PickU(6, 10) for 6000.
    static const std::vector<Row> rows = {
        //job r     values        k draw         face person pictures                       sound    line added                                      lbl_State                    lbl_Syunyu           lbl_Sisyutu       Str Int Cool Clear Like     Money
        { 1,  1, 1, {},           kNoK,          'b', {},                                   "happy", "毎日余った牛乳を飲み続けて背が伸びた！",       "体力、カッコよさが2UP",     "3000円の収入",      "",               +2,  0,  +2,    0,   0,   +3000},
        { 1,  2, 2, {},           kNoK,          'b', {},                                   "happy", "毎朝運動して体力がついた",                     "体力が2UP",                 "3000円の収入",      "",               +2,  0,   0,    0,   0,   +3000},
        { 1,  3, 3, {},           kNoK,          'c', {{1, 18}},                            "miss",  "牛乳を盗み飲みしたらバレて怒られた",           "",                          "",                  "牛乳代-1000円",   0,  0,   0,    0,   0,   -1000},
        { 1,  4, 5, {},           kNoK,          'b', {},                                   "cash",  "",                                             "",                          "3000円の収入",      "",                0,  0,   0,    0,   0,   +3000},

        { 2,  1, 1, {},           kNoK,          'b', {},                                   "happy", "残り物の弁当を貰って、食費が浮いた",           "",                          "4000円の収入",      "",               +1,  0,  +1,    0,   0,   +4000},
        { 2,  2, 2, {},           kNoK,          'b', {},                                   "cash",  "",                                             "体力が1UP",                 "2000円の収入",      "",               +1,  0,   0,    0,   0,   +2000},
        { 2,  3, 3, {},           kNoK,          'c', {{1, 17}},                            "miss2", "強盗に襲われて負傷した！",                     "体力が3DOWN",               "",                  "",               -3,  0,   0,    0,   0,       0},
        { 2,  4, 5, {},           kNoK,          'b', {},                                   "cash",  "",                                             "",                          "2000円の収入",      "",                0,  0,   0,    0,   0,   +2000},

        { 3,  1, 1, {},           kNoK,          'b', {},                                   "happy", "新聞を読んで知識を深めた",                     "知力が2UP",                 "2000円の収入",      "",                0, +2,   0,    0,   0,   +2000},
        { 3,  2, 2, {},           kNoK,          'b', {},                                   "cash",  "",                                             "体力が1UP",                 "2000円の収入",      "",               +1,  0,   0,    0,   0,   +2000},
        { 3,  3, 3, {},           kNoK,          'c', {},                                   "miss",  "慣れない早起きで体を壊した",                   "体力が2DOWN",               "2000円の収入",      "",               -2,  0,   0,    0,   0,   +2000},
        { 3,  4, 5, {},           kNoK,          'b', {},                                   "cash",  "",                                             "",                          "2000円の収入",      "",                0,  0,   0,    0,   0,   +2000},

        { 4,  1, 1, {.Cool = 31}, kNoK,          'b', {{0, 5}, {1, 7}, {2, 9}, {3, 10}},    "happy", "女の子にモテモテだった",                       "",                          "100000円の収入",    "",                0,  0,   0,    0,   0, +100000},
        { 4,  1, 1, {.Cool = 30}, kNoK,          'c', {},                                   "miss",  "さっぱりお客がつかなかった",                   "体力が1DOWN",               "3000円の収入",      "",               -1,  0,   0,    0,   0,   +3000},
        { 4,  2, 2, {},           kNoK,          'c', {},                                   "cash",  "身の回りに余計にお金を使ってしまった",         "カッコよさ、清潔感が1UP",   "",                  "5000円の支出",    0,  0,  +1,   +1,   0,   -5000},
        { 4,  3, 3, {},           kNoK,          'c', {{0, 15}, {1, 15}, {2, 15}, {3, 15}}, "miss2", "ホストはホストでも、違うホストだった",         "体力が3DOWN",               "100000円の収入",    "",               -3,  0,   0,    0,   0, +100000},
        { 4,  4, 5, {},           kNoK,          'b', {},                                   "cash",  "",                                             "",                          "5000円の収入",      "",                0,  0,   0,    0,   0,   +5000},

        { 5,  1, 1, {.Str = 31},  kNoK,          'b', {{1, 20}},                            "happy", "不信人物を捕まえた！",                         "体力が1UP、好感度が3UP",    "50000円の収入",     "",               +1,  0,   0,    0,  +3,  +50000},
        { 5,  1, 1, {.Str = 30},  kNoK,          'c', {{1, 17}},                            "miss2", "暴漢に襲われて負傷した",                       "体力が3DOWN",               "5000円の収入",      "",               -3,  0,   0,    0,   0,   +5000},
        { 5,  2, 2, {},           kNoK,          'a', {},                                   "happy", "万が一の事態に備えて体を鍛えた",               "体力が5UP",                 "5000円の収入",      "",               +5,  0,   0,    0,   0,   +5000},
        { 5,  3, 3, {},           kNoK,          'c', {},                                   "miss",  "深夜の仕事で寝不足になった",                   "体力、カッコよさが1DOWN",   "5000円の収入",      "",               -1,  0,  -1,    0,   0,   +5000},
        { 5,  4, 5, {},           kNoK,          'b', {},                                   "cash",  "",                                             "",                          "5000円の収入",      "",                0,  0,   0,    0,   0,   +5000},

        { 6,  1, 1, {},           kNoK,          'b', {},                                   "happy", "汗を流して働いてスッキリした",                 "好感度が1UP",               "30000円の収入",     "",                0,  0,   0,    0,  +1,  +30000},
        { 6,  2, 3, {},           kNoK,          'c', {},                                   "miss",  "慣れない労働で腰を痛めてしまった",             "体力、カッコよさが2DOWN",   "30000円の収入",     "",               -2,  0,  -2,    0,   0,  +30000},
        { 6,  4, 5, {},           kNoK,          'b', {},                                   "cash",  "",                                             "",                          "30000円の収入",     "",                0,  0,   0,    0,   0,  +30000},

        { 7,  1, 1, {},           kNoK,          'b', {},                                   "happy", "出来上がっていくビルを見て夢と希望を持った",   "知力、カッコよさが2UP",     "10000円の収入",     "",                0, +2,  +2,    0,   0,  +10000},
        { 7,  2, 3, {},           kNoK,          'c', {},                                   "crush", "足を踏み外して落下！入院する羽目になった",     "体力が3DOWN",               "",                  "3000円の支出",   -3,  0,   0,    0,   0,   -3000},
        { 7,  4, 5, {},           kNoK,          'b', {},                                   "cash",  "",                                             "",                          "10000円の収入",     "",                0,  0,   0,    0,   0,  +10000},

        { 8,  1, 1, {.Int = 31},  kNoK,          'b', {},                                   "happy", "教え子の成績がアップ！ご祝儀を沢山貰った",     "",                          "100000円の収入",    "",                0,  0,   0,    0,   0, +100000},
        { 8,  1, 1, {.Int = 30},  kNoK,          'c', {},                                   "miss",  "質問されても答えられず、クビになってしまった", "体力が2DOWN",               "",                  "",               -2,  0,   0,    0,   0,       0},
        { 8,  2, 2, {},           kNoK,          'b', {},                                   "happy", "自分も勉強になった",                           "知力が3UP",                 "10000円の収入",     "",                0, +3,   0,    0,   0,  +10000},
        { 8,  3, 3, {},           kNoK,          'c', {},                                   "miss",  "勉強そっちのけで教え子と遊んでしまった",       "体力が2DOWN、好感度が1UP",  "",                  "",               -2,  0,   0,    0,  +1,       0},
        { 8,  4, 5, {},           kNoK,          'b', {},                                   "cash",  "",                                             "",                          "10000円の収入",     "",                0,  0,   0,    0,   0,  +10000},

        { 9,  1, 1, {},           kNoK,          'b', {},                                   "happy", "挨拶の仕方を覚えた！",                         "体力、好感度が2UP",         "5000円の収入",      "",               +2,  0,   0,    0,  +2,   +5000},
        { 9,  2, 2, {},           kNoK,          'b', {},                                   "happy", "バイクの運転がうまくなった！",                 "カッコよさが2UP",           "3000円の収入",      "",                0,  0,  +2,    0,   0,   +3000},
        { 9,  3, 3, {},           kNoK,          'c', {},                                   "crush", "バイクで転倒！足の骨を折ってしまった",         "体力が2DOWN",               "",                  "治療費-10000円", -2,  0,   0,    0,   0,  -10000},
        { 9,  4, 5, {},           kNoK,          'b', {},                                   "cash",  "",                                             "",                          "3000円の収入",      "",                0,  0,   0,    0,   0,   +3000},

        {10,  1, 1, {},           kNoK,          'b', {},                                   "happy", "町の地図を頑張って覚えた",                     "知力が3UP",                 "4000円の収入",      "",                0, +3,   0,    0,   0,   +4000},
        {10,  2, 2, {},           kNoK,          'b', {},                                   "happy", "町の人と触れ合った",                           "好感度が2UP",               "4000円の収入",      "",                0,  0,   0,    0,  +2,   +4000},
        {10,  3, 3, {},           kNoK,          'c', {},                                   "glass", "ワレモノの荷物を落としてしまった！",           "",                          "",                  "弁償代-5000円",   0,  0,   0,    0,   0,   -5000},
        {10,  4, 5, {},           kNoK,          'b', {},                                   "cash",  "",                                             "",                          "4000円の収入",      "",                0,  0,   0,    0,   0,   +4000},

        {11,  1, 1, {},           kNoK,          'b', {},                                   "happy", "動物の世話をして心が優しくなった",             "好感度が3UP",               "2000円の収入",      "",                0,  0,   0,    0,  +3,   +2000},
        {11,  2, 2, {},           kNoK,          'b', {},                                   "cash",  "",                                             "体力が2UP",                 "2000円の収入",      "",               +2,  0,   0,    0,   0,   +2000},
        {11,  3, 3, {},           kNoK,          'c', {},                                   "miss",  "動物に手をかまれた！",                         "体力が2DOWN",               "2000円の収入",      "",               -2,  0,   0,    0,   0,   +2000},
        {11,  4, 5, {},           kNoK,          'b', {},                                   "cash",  "",                                             "",                          "2000円の収入",      "",                0,  0,   0,    0,   0,   +2000},

        {12,  1, 1, {},           kNoK,          'b', {},                                   "happy", "身の回りも綺麗にするようになった",             "清潔感が3UP",               "5000円の収入",      "",                0,  0,   0,   +3,   0,   +5000},
        {12,  2, 2, {},           kNoK,          'b', {},                                   "cash",  "",                                             "体力が2UP",                 "5000円の収入",      "",               +2,  0,   0,    0,   0,   +5000},
        {12,  3, 3, {},           kNoK,          'c', {},                                   "miss",  "気分が悪くなった",                             "体力が1DOWN",               "",                  "",               -1,  0,   0,    0,   0,       0},
        {12,  4, 5, {},           kNoK,          'b', {},                                   "cash",  "",                                             "",                          "5000円の収入",      "",                0,  0,   0,    0,   0,   +5000},

        {13,  1, 1, {},           kNoK,          'b', {},                                   "happy", "お客さんの歌を聞いて勉強した",                 "カッコよさが3UP",           "8000円の収入",      "",                0,  0,  +3,    0,   0,   +8000},
        {13,  2, 2, {},           kNoK,          'b', {},                                   "cash",  "",                                             "",                          "8000円の収入",      "",                0,  0,   0,    0,   0,   +8000},
        {13,  3, 3, {},           kNoK,          'c', {},                                   "miss",  "下手な歌ばかり聞かされて頭が痛くなった",       "体力、カッコよさが2DOWN",   "8000円の収入",      "",               -2,  0,  -2,    0,   0,   +8000},
        {13,  4, 5, {},           kNoK,          'b', {},                                   "cash",  "",                                             "",                          "8000円の収入",      "",                0,  0,   0,    0,   0,   +8000},

        {14,  1, 1, {},           kNoK,          'b', {},                                   "happy", "子供達の人気者になった",                       "好感度が3UP",               "7000円の収入",      "",                0,  0,   0,    0,  +3,   +7000},
        {14,  2, 2, {},           kNoK,          'b', {},                                   "happy", "汗をかいてダイエットになった",                 "体力、カッコよさが2UP",     "7000円の収入",      "",               +2,  0,  +2,    0,   0,   +7000},
        {14,  3, 3, {},           kNoK,          'c', {},                                   "miss",  "あまりの暑さに倒れてしまった",                 "体力が2DOWN",               "",                  "治療費-10000円", -2,  0,   0,    0,   0,  -10000},
        {14,  4, 4, {},           kNoK,          'c', {},                                   "miss",  "全身にあせもが出来てしまった・・・",           "カッコよさ、清潔感が2DOWN", "7000円の収入",      "",                0,  0,  -2,   -2,   0,   +7000},
        {14,  5, 5, {},           kNoK,          'b', {},                                   "cash",  "",                                             "",                          "7000円の収入",      "",                0,  0,   0,    0,   0,   +7000},

        {15,  1, 1, {},           kNoK,          'b', {},                                   "happy", "達人並みの技術が身についた",                   "カッコよさが5UP",           "3000円の収入",      "",                0,  0,  +5,    0,   0,   +3000},
        {15,  2, 2, {},           kNoK,          'b', {},                                   "happy", "屋台を引いて売りまくった",                     "体力が3UP",                 "30000円の収入",     "",               +3,  0,   0,    0,   0,  +30000},
        {15,  3, 3, {},           kNoK,          'c', {},                                   "miss",  "つまみ食いをしすぎて太ってしまった",           "体力、カッコよさが2DOWN",   "たこ焼き代-3000円", "",               -2,  0,  -2,    0,   0,   -3000},
        {15,  4, 5, {},           PickU(7, 10),  'b', {},                                   "cash",  "",                                             "",                          "7000円の収入",      "",                0,  0,   0,    0,   0,   +7000},

        {16,  1, 2, {},           kNoK,          'b', {},                                   "",      "",                                             "体力が2UP",                 "5000円の収入",      "",               +2,  0,   0,    0,   0,   +5000},
        {16,  3, 3, {},           kNoK,          'c', {},                                   "miss",  "不審人物と間違えられて警察に連れて行かれた",   "カッコよさ、好感度が2DOWN", "",                  "",                0,  0,  -2,    0,  -2,       0},
        {16,  4, 5, {},           PickU(3, 5),   'b', {},                                   "cash",  "",                                             "",                          "3000円の収入",      "",                0,  0,   0,    0,   0,   +3000},

        {17,  1, 1, {},           kNoK,          'b', {},                                   "happy", "珍しい埴輪を発見！一躍有名になった",           "カッコよさ、好感度が3UP",   "10000円の収入",     "",                0,  0,  +3,    0,  +3,  +10000},
        {17,  2, 2, {},           kNoK,          'b', {},                                   "cash",  "",                                             "体力が3UP",                 "5000円の収入",      "",               +3,  0,   0,    0,   0,   +5000},
        {17,  3, 3, {},           kNoK,          'c', {},                                   "glass", "貴重なツボを割ってしまった",                   "",                          "弁償代-10000円",    "",                0,  0,   0,    0,   0,  -10000},
        {17,  4, 5, {},           kNoK,          'b', {},                                   "cash",  "",                                             "",                          "5000円の収入",      "",                0,  0,   0,    0,   0,   +5000},

        {18,  1, 2, {},           kNoK,          'b', {},                                   "cash",  "",                                             "体力が2UP",                 "5000円の収入",      "",               +2,  0,   0,    0,   0,   +5000},
        {18,  3, 3, {},           kNoK,          'c', {},                                   "miss",  "手が荒れてしまった",                           "体力、カッコよさが2DOWN",   "5000円の収入",      "",               -2,  0,  -2,    0,   0,   +5000},
        {18,  4, 5, {},           kNoK,          'b', {},                                   "cash",  "",                                             "",                          "5000円の収入",      "",                0,  0,   0,    0,   0,   +5000},

        {19,  1, 1, {.Int = 31},  kNoK,          'b', {},                                   "cash",  "",                                             "",                          "8000円の収入",      "",                0,  0,   0,    0,   0,   +8000},
        {19,  1, 1, {.Int = 30},  kNoK,          'c', {},                                   "miss",  "尾行がバレて仕事は失敗した",                   "体力、カッコよさが1DOWN",   "",                  "",               -1,  0,  -1,    0,   0,       0},
        {19,  2, 2, {.Str = 31},  kNoK,          'b', {},                                   "happy", "足で情報を集め、仕事を成功させた！",           "",                          "50000円の収入",     "",                0,  0,   0,    0,   0,  +50000},
        {19,  2, 2, {.Str = 30},  kNoK,          'b', {},                                   "cash",  "",                                             "",                          "5000円の収入",      "",                0,  0,   0,    0,   0,   +5000},
        {19,  3, 3, {},           kNoK,          'c', {},                                   "miss",  "落し物を探すためにドブさらいをさせられた",     "体力、清潔感が3DOWN",       "10000円の収入",     "",               -3,  0,   0,   -3,   0,  +10000},
        {19,  4, 5, {},           PickU(5, 10),  'b', {},                                   "cash",  "",                                             "",                          "9000円の収入",      "",                0,  0,   0,    0,   0,   +9000},

        {20,  1, 2, {.Cool = 31}, kNoK,          'b', {{1, 19}},                            "happy", "ディレクターに目をかけてもらった",             "好感度が3UP",               "50000円の収入",     "",                0,  0,   0,    0,  +3,  +50000},
        {20,  1, 2, {.Cool = 30}, PickU(2, 10),  'b', {},                                   "cash",  "",                                             "",                          "2000円の収入",      "",                0,  0,   0,    0,   0,   +2000},
        {20,  3, 3, {.Str = 31},  PickU(10, 10), 'b', {},                                   "cash",  "",                                             "",                          "10000円の収入",     "",                0,  0,   0,    0,   0,  +10000},
        {20,  3, 3, {.Str = 30},  PickU(6, 10),  'c', {},                                   "miss",  "過酷な労働で体を壊してしまった",               "体力が3DOWN",               "6000円の収入",      "",               -3,  0,   0,    0,   0,   +6000},
        {20,  4, 5, {},           PickU(4, 10),  'b', {},                                   "cash",  "",                                             "",                          "4000円の収入",      "",                0,  0,   0,    0,   0,   +4000},
    };
    return rows;
}
// clang-format on

Scene ExpectedShift(const Row& row, int16_t cno) {
    // Builds the exact steps a shift must produce, in order. These are: hide the job buttons; the
    // card's opening; the first line; a 1500 ms pause; the face; NPC pictures; the sound; the
    // appended line; the notices in the order State, Syunyu, Sisyutu; the change; a 3000 ms pause;
    // and the end of the turn. The order of these pushes is the order the test asserts.
    const Card& card = CardOf(row.job);
    Scene s{step::HideChoices{ButtonSet::Work}};
    s.insert(s.end(), card.opening.begin(), card.opening.end());
    s.push_back(step::SetMessage{card.firstLine});
    s.push_back(step::Pause{1500});
    // The face letter becomes a number: 'a' gives 0, 'b' gives 1 and 'c' gives 2. So the job 14
    // row at r = 3, face 'c', expects ShowChara{4, 2, 2}.
    s.push_back(step::ShowChara{4, cno, row.face - 'a'});
    for (const auto& [slot, picture] : row.npcs) s.push_back(step::ShowNpc{slot, picture});
    if (!row.sound.empty()) s.push_back(step::PlaySound{row.sound});
    if (!row.line.empty()) s.push_back(step::AppendMessage{row.line});
    if (!row.state.empty()) s.push_back(step::SetNotice{Notice::State, row.state});
    if (!row.syunyu.empty()) s.push_back(step::SetNotice{Notice::Syunyu, row.syunyu});
    if (!row.sisyutu.empty()) s.push_back(step::SetNotice{Notice::Sisyutu, row.sisyutu});
    // The changes go in the order Str, Int, Cool, Clear, Like, Money. Every row passes 0 as the
    // seventh field, and the shift test checks that Love stays the same.
    s.push_back(step::ApplyState{cno, {row.Str, row.Int, row.Cool, row.Clear, row.Like, row.Money, 0}});
    s.push_back(step::Pause{3000});
    s.push_back(step::EndTurn{});
    return s;
}

// Each row is replayed once for every r in its range. The outcome draw is always scripted. A wage
// draw is pushed only for rows that have one. The scripted source throws when asked for more
// numbers than it holds, and Remaining() must end at 0, so together they fix the number of draws
// exactly.
TEST(JobShift, EveryRowPlaysAsDesigned) {
    for (const Row& row : Rows()) {
        for (int r = row.rLo; r <= row.rHi; ++r) {
            SCOPED_TRACE(testing::Message() << "job " << row.job << ", r = " << r << ", Str/Int/Cool " << row.values.Str
                                            << "/" << row.values.Int << "/" << row.values.Cool);
            GameState m = SecondPlayersTurn();
            // A reference into the game, so after RunHeadless plays the scene on m, p shows the
            // values the scene applied.
            PlayerRecord& p = m.Player[2];
            p.Str = row.values.Str;
            p.Int = row.values.Int;
            p.Cool = row.values.Cool;
            // A copy, taken before the shift, so each expected value is this starting value plus
            // the row's change.
            const PlayerRecord before = p;
            ScriptedRandom rnd{PickU(r, 5)};
            if (row.kU != kNoK) rnd.Push(row.kU);

            // The scene is compared step by step first, then played headless on m. The text and
            // values are checked only after it is played.
            const Scene scene = btn_Work_Click(m, std::to_string(row.job), rnd);
            EXPECT_EQ(rnd.Remaining(), 0u) << "the shift drew fewer numbers than the row needs";
            EXPECT_EQ(Describe(scene), Describe(ExpectedShift(row, 2)));

            const SceneText seen = RunHeadless(m, scene);
            const std::string first = CardOf(row.job).firstLine;
            // When a row has a line, it follows the first line after CR LF. Otherwise the message
            // is the first line alone.
            EXPECT_EQ(seen.msg, row.line.empty() ? first : first + "\r\n" + row.line);
            EXPECT_EQ(seen.state, row.state);
            EXPECT_EQ(seen.syunyu, row.syunyu);
            EXPECT_EQ(seen.sisyutu, row.sisyutu);
            EXPECT_TRUE(seen.endTurn);
            EXPECT_EQ(p.Str, before.Str + row.Str);
            EXPECT_EQ(p.Int, before.Int + row.Int);
            EXPECT_EQ(p.Cool, before.Cool + row.Cool);
            EXPECT_EQ(p.Clear, before.Clear + row.Clear);
            EXPECT_EQ(p.Like, before.Like + row.Like);
            EXPECT_EQ(p.Money, before.Money + row.Money);
            EXPECT_EQ(p.Love, before.Love);
            // The first player must keep the new-game Str 10 and Money 10000. This catches a
            // change applied to Player[1] instead of the player whose turn it is.
            EXPECT_EQ(m.Player[1].Str, 10);
            EXPECT_EQ(m.Player[1].Money, 10000);
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Notices against changes, over every branch the shift can take

using glimrow::notices::ConsumeNumber;
using glimrow::notices::ConsumePrefix;
using glimrow::notices::ParseStatusNotice;

// "3000円の収入", "5000円の支出", "治療費-10000円": the change of money it names.
std::optional<int32_t> ParseMoneyNotice(std::string_view s) {
    // Reads the two money forms. The first is a number followed by 円の収入 (+) or 円の支出 (−), for
    // example "5000円の支出" gives −5000. The second is a named cost, a dash, a number and 円, for
    // example "治療費-10000円" gives −10000.
    std::string_view rest = s;
    if (auto n = ConsumeNumber(rest)) {
        if (rest == "円の収入") return *n;
        if (rest == "円の支出") return -*n;
        // Once a leading number has been read, the prefix forms are never tried. So "3000円", whose
        // rest "円" matches neither ending, gives nullopt here.
        return std::nullopt;
    }
    for (std::string_view cost : {"牛乳代", "治療費", "弁償代", "たこ焼き代"}) {
        // The text is reset for each cost name, because a name that matches but is followed by no
        // dash has already moved rest past the name.
        rest = s;
        if (!ConsumePrefix(rest, cost) || !ConsumePrefix(rest, "-")) continue;
        auto n = ConsumeNumber(rest);
        // The number must be followed by exactly 円. Anything after it gives no value for this cost
        // name.
        if (n && rest == "円") return -*n;
    }
    return std::nullopt;
}

TEST(JobNotices, ParsersReadTheNoticeForms) {
    // The array order is Str, Int, Cool, Clear, Like (体力, 知力, カッコよさ, 清潔感, 好感度). This is the same
    // order as the change the notice test builds from the player record.
    EXPECT_EQ(ParseStatusNotice("体力、カッコよさが2UP"), (std::array<int, 5>{2, 0, 2, 0, 0}));
    EXPECT_EQ(ParseStatusNotice("体力が2DOWN、好感度が1UP"), (std::array<int, 5>{-2, 0, 0, 0, 1}));
    EXPECT_EQ(ParseStatusNotice("体力、清潔感が3DOWN"), (std::array<int, 5>{-3, 0, 0, -3, 0}));
    EXPECT_EQ(ParseStatusNotice("知力が2"), std::nullopt);
    // A notice with no UP or DOWN, or one naming a value twice, reads as nothing, so it cannot
    // match any change.
    EXPECT_EQ(ParseStatusNotice("体力、体力が2UP"), std::nullopt);
    EXPECT_EQ(ParseMoneyNotice("3000円の収入"), 3000);
    EXPECT_EQ(ParseMoneyNotice("5000円の支出"), -5000);
    EXPECT_EQ(ParseMoneyNotice("たこ焼き代-3000円"), -3000);
    EXPECT_EQ(ParseMoneyNotice("3000円"), std::nullopt);
}

// Covers 20 jobs, 5 outcomes, 8 value settings and 2 wage ends, 1600 shifts in all. Each shift
// gets two numbers. Rows without a wage leave the second unused, which is allowed here because
// Remaining() is not checked. A third draw would still throw.
TEST(JobNotices, EveryNoticeNamesExactlyTheChange) {
    int shifts = 0;
    for (int job = 1; job <= 20; ++job) {
        for (int r = 1; r <= 5; ++r) {
            // Each of Str, Int and Cool on either side of 30, and the wage draw at both ends.
            for (int sides = 0; sides < 8; ++sides) {
                for (double kU : {0.0, 0.999999}) {
                    SCOPED_TRACE(testing::Message()
                                 << "job " << job << ", r = " << r << ", sides " << sides << ", k u = " << kU);
                    GameState m = SecondPlayersTurn();
                    PlayerRecord& p = m.Player[2];
                    // Bit 0 sets Str, bit 1 sets Int and bit 2 sets Cool, each to 31 or 30, the
                    // two sides of every value check in Rows. For example, sides = 5 gives Str 31,
                    // Int 30 and Cool 31.
                    p.Str = (sides & 1) ? 31 : 30;
                    p.Int = (sides & 2) ? 31 : 30;
                    p.Cool = (sides & 4) ? 31 : 30;
                    const PlayerRecord before = p;
                    ScriptedRandom rnd{PickU(r, 5), kU};
                    const SceneText seen = RunHeadless(m, btn_Work_Click(m, std::to_string(job), rnd));
                    ++shifts;

                    const std::array<int, 5> change = {p.Str - before.Str, p.Int - before.Int, p.Cool - before.Cool,
                                                       p.Clear - before.Clear, p.Like - before.Like};
                    // The rows show job 2 at r = 1 raising Str and Cool by 1 each, with a line but
                    // an empty State notice.
                    if (job == 2 && r == 1) {
                        // The one outcome that raises values without a notice.
                        EXPECT_EQ(seen.state, "");
                        EXPECT_EQ(change, (std::array<int, 5>{1, 0, 1, 0, 0}));
                    } else if (seen.state.empty()) {
                        EXPECT_EQ(change, (std::array<int, 5>{})) << "a change with no status notice";
                    } else {
                        EXPECT_EQ(ParseStatusNotice(seen.state), change) << seen.state;
                    }

                    // A shift may name income or an expense, never both. The notice shown is then
                    // parsed against the actual change in money.
                    EXPECT_FALSE(!seen.syunyu.empty() && !seen.sisyutu.empty()) << "two money notices";
                    const std::string& money = seen.syunyu.empty() ? seen.sisyutu : seen.syunyu;
                    if (money.empty()) {
                        EXPECT_EQ(p.Money, before.Money) << "money changed with no money notice";
                    } else {
                        // For example, "治療費-10000円" passes only if Money fell by exactly 10000.
                        EXPECT_EQ(ParseMoneyNotice(money), p.Money - before.Money) << money;
                    }
                    if (!seen.sisyutu.empty()) {
                        EXPECT_LT(p.Money, before.Money) << "income in the expense label";
                    }
                    EXPECT_EQ(p.Love, before.Love);
                }
            }
        }
    }
    // 20 × 5 × 8 × 2 = 1600 shifts, so no loop was cut short by a failed ASSERT inside it.
    EXPECT_EQ(shifts, 20 * 5 * 8 * 2);
}

// ---------------------------------------------------------------------------------------------
// Tags, draw order, pictures

TEST(JobTags, TagsNamingNoJobPlayOnlyTheClosingPause) {
    // A tag that names no job gets none of the shift: no opening, no message and no change, only
    // the hidden buttons, the closing pause and the end of the turn.
    const Scene expected = {step::HideChoices{ButtonSet::Work}, step::Pause{3000}, step::EndTurn{}};
    // " 1", "01", "1 " and "+1" show that only the exact decimal form written by the offer counts
    // as a job. "0" and "21" fall just outside 1..20.
    for (const char* tag : {"0", "21", "", "abc", " 1", "01", "1 ", "+1"}) {
        SCOPED_TRACE(testing::Message() << "tag \"" << tag << "\"");
        GameState m = SecondPlayersTurn();
        ScriptedRandom rnd{};  // throws if anything is drawn
        const Scene s = btn_Work_Click(m, tag, rnd);
        EXPECT_EQ(Describe(s), Describe(expected));
    }
}

TEST(JobWages, WageIsDrawnAfterTheOutcome) {
    // Drawn the other way round, these two numbers would give r = 2, "体力が2UP" and 5000 yen.
    GameState m = SecondPlayersTurn();
    // PickU(4, 5) chooses the r = 4 outcome of job 16, which draws a wage. PickU(2, 5), used as
    // the wage, pays 1000 × 2, so Money goes from 10000 to 12000.
    ScriptedRandom rnd{PickU(4, 5), PickU(2, 5)};
    const SceneText seen = RunHeadless(m, btn_Work_Click(m, "16", rnd));
    EXPECT_EQ(seen.state, "");
    EXPECT_EQ(seen.syunyu, "2000円の収入");
    EXPECT_EQ(m.Player[2].Money, 12000);
}

// A wage u of 0.0 gives the lowest pay and 0.999999 the highest. The ranges are 1000..5000 for job
// 16, 1000..10000 for jobs 15 and 20, and 5000..14000 for job 19.
TEST(JobWages, RandomWagesSpanTheirRanges) {
    struct Case {
        const char* job;
        int r;
        double kU;
        const char* notice;
        int32_t money;
    };
    const Case cases[] = {
        {"16", 4, 0.0, "1000円の収入", 1000}, {"16", 5, 0.999999, "5000円の収入", 5000},
        {"15", 4, 0.0, "1000円の収入", 1000}, {"15", 5, 0.999999, "10000円の収入", 10000},
        {"20", 4, 0.0, "1000円の収入", 1000}, {"20", 5, 0.999999, "10000円の収入", 10000},
        {"19", 4, 0.0, "5000円の収入", 5000}, {"19", 5, 0.999999, "14000円の収入", 14000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "job " << c.job << ", k u = " << c.kU);
        GameState m = SecondPlayersTurn();
        ScriptedRandom rnd{PickU(c.r, 5), c.kU};
        const SceneText seen = RunHeadless(m, btn_Work_Click(m, c.job, rnd));
        EXPECT_EQ(seen.syunyu, c.notice);
        EXPECT_EQ(m.Player[2].Money, 10000 + c.money);
    }
}

template <class T>
ptrdiff_t IndexOf(const Scene& s, const T& step) {
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == Step{step}) return static_cast<ptrdiff_t>(i);
    }
    // -1 is below every position, so a missing step fails the EXPECT_LT chain that follows. Only
    // the first index needs an explicit check.
    return -1;
}

// Job 14 at r = 3 has face 'c', so the face is ShowChara{4, 2, 2}. The card's opening puts the
// child sound and the costume picture before the first pause, so the costume shows until the face
// replaces it.
TEST(JobPictures, CostumeShowsThroughTheFirstPauseThenTheFace) {
    GameState m = SecondPlayersTurn();
    ScriptedRandom rnd{PickU(3, 5)};
    const Scene s = btn_Work_Click(m, "14", rnd);
    const ptrdiff_t child = IndexOf(s, step::PlaySound{"child"});
    const ptrdiff_t costume = IndexOf(s, step::ShowCharaPicture{4, 21});
    const ptrdiff_t pause = IndexOf(s, step::Pause{1500});
    const ptrdiff_t face = IndexOf(s, step::ShowChara{4, 2, 2});
    ASSERT_GE(child, 0);
    EXPECT_LT(child, costume);
    EXPECT_LT(costume, pause);
    EXPECT_LT(pause, face);
}

// Job 2 at r = 1 raises Str and Cool from 10 to 11 with no State notice, the one outcome the
// notice test lets through.
TEST(JobNotices, ConvenienceStoreLeftoversRaiseValuesWithoutANotice) {
    GameState m = SecondPlayersTurn();
    ScriptedRandom rnd{PickU(1, 5)};
    const SceneText seen = RunHeadless(m, btn_Work_Click(m, "2", rnd));
    EXPECT_EQ(seen.state, "");
    EXPECT_EQ(m.Player[2].Str, 11);
    EXPECT_EQ(m.Player[2].Cool, 11);
}

}  // namespace
}  // namespace glimrow
