// Pick-up squares: the women's catalogue against the designers' tables, every woman's condition at its
// boundaries, the proposals on offer, and every agreement and refusal replayed from scripted draws.
#include "squares/pickups.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "core/module1.h"
#include "core/random.h"
#include "core/scene.h"
#include "play/scene_runner.h"
#include "squares/girls.h"
#include "squares/square.h"

namespace glimrow {
namespace {

using play::RunHeadless;
using play::SceneText;

// ---------------------------------------------------------------------------------------------
// The designers' tables, as they wrote them; the tests read them cell by cell.

// clang-format off
constexpr std::string_view kWomenTable = R"(
| 1 | 麗奈 | 麗奈　スチュワーデス | 5 |
| 2 | 美穂 | 美穂　OAスクール講師 | 5 |
| 3 | 典子 | 典子　家事手伝い | 5 |
| 4 | 真由香 | 真由香　フリーター | 6 |
| 5 | えり | えり　アイドル | 6 |
| 6 | 涼子 | 涼子　家事手伝い | 6 |
| 7 | 美奈 | 美奈　コギャル | 7 |
| 8 | 愛子 | 愛子　コギャル | 7 |
| 9 | 知美 | 知美　コギャル | 7 |
| 10 | 翔子 | 翔子　スポーツインストラクター | 8 |
| 11 | 晶 | 晶　エアロビ講師 | 8 |
| 12 | 環 | 環　テニスコーチ | 8 |
| 13 | 胡桃 | 胡桃　ピアノの先生 | 9 |
| 14 | 明菜 | 明菜　家事手伝い | 9 |
| 15 | 智子 | 智子　モデル | 9 |
| 16 | 未来 | 未来　短大生 | 10 |
| 17 | あかり | あかり　家事手伝い | 10 |
| 18 | 愛 | 愛　コンビニ店員 | 10 |
| 19 | クリスティーヌ | クリスティーヌ　英会話講師 | 11 |
| 20 | ビビアン | ビビアン　留学生 | 11 |
| 21 | マリー | マリー　モデル | 11 |
| 22 | 雪 | 雪　名門女子高生 | 12 |
| 23 | 深冬 | 深冬　名門女子高生 | 12 |
| 24 | 桃子 | 桃子　名門女子高生 | 12 |
)";

// Woman, name, then her entry for proposals 1 to 10.
constexpr std::string_view kDateChanceTable = R"(
| 1 | 麗奈 | 10 | 40 | 50 | 90 | 10 | 10 | 50 | 80 | 60 | 10 |
| 2 | 美穂 | 90 | 80 | 10 | 10 | 60 | 10 | 10 | 50 | 10 | 10 |
| 3 | 典子 | 60 | 30 | 20 | 80 | 30 | 10 | 50 | 50 | 60 | 60 |
| 4 | 真由香 | 10 | 50 | 10 | 50 | 10 | 10 | 10 | 10 | 50 | 50 |
| 5 | えり | 10 | 10 | 10 | 10 | 90 | 10 | 80 | 10 | 10 | 10 |
| 6 | 涼子 | 10 | 50 | 10 | 50 | 10 | 50 | 50 | 90 | 10 | 30 |
| 7 | 美奈 | 10 | 50 | 10 | 10 | 20 | 30 | 60 | 50 | 10 | 10 |
| 8 | 愛子 | 10 | 50 | 10 | 10 | 20 | 30 | 60 | 50 | 10 | 10 |
| 9 | 知美 | 30 | 10 | 30 | 10 | 10 | 10 | 30 | 10 | 10 | 10 |
| 10 | 翔子 | 10 | 60 | 10 | 30 | 10 | 30 | 20 | 70 | 20 | 80 |
| 11 | 晶 | 10 | 60 | 80 | 30 | 10 | 30 | 20 | 70 | 20 | 80 |
| 12 | 環 | 10 | 60 | 80 | 30 | 10 | 30 | 20 | 70 | 20 | 90 |
| 13 | 胡桃 | 90 | 10 | 60 | 80 | 10 | 10 | 80 | 10 | 90 | 10 |
| 14 | 明菜 | 80 | 10 | 50 | 70 | 10 | 10 | 70 | 10 | 80 | 10 |
| 15 | 智子 | 60 | 10 | 40 | 60 | 10 | 10 | 60 | 10 | 70 | 10 |
| 16 | 未来 | 90 | 50 | 50 | 60 | 30 | 50 | 90 | 10 | 10 | 20 |
| 17 | あかり | 10 | 10 | 10 | 50 | 50 | 50 | 60 | 50 | 30 | 10 |
| 18 | 愛 | 10 | 80 | 30 | 90 | 10 | 30 | 50 | 10 | 20 | 20 |
| 19 | クリスティーヌ | 60 | 20 | 80 | 20 | 80 | 10 | 10 | 30 | 10 | 10 |
| 20 | ビビアン | 80 | 10 | 90 | 10 | 90 | 10 | 10 | 80 | 10 | 10 |
| 21 | マリー | 60 | 10 | 80 | 50 | 60 | 10 | 10 | 20 | 10 | 20 |
| 22 | 雪 | 10 | 10 | 10 | 10 | 20 | 10 | 10 | 10 | 10 | 30 |
| 23 | 深冬 | 10 | 10 | 10 | 10 | 20 | 10 | 10 | 10 | 10 | 30 |
| 24 | 桃子 | 10 | 10 | 10 | 10 | 20 | 10 | 10 | 10 | 10 | 30 |
)";

// Type, then her lines: date yes, her number yes, his number yes, date no, her number no, his number no.
constexpr std::string_view kRepliesTable = R"(
| 1 | 「そうねぇ・・・いいわよ！」 | 「はい、これ私の番号！」 | 「うふっ・・・ありがと！」 | 「つまんない・・・私帰るわ」 | 「やだ、初対面でそんなこと聞くー？」 | 「あっ、いーよ、いらない」 |
| 2 | 「うーん・・・いいよ！」 | 「えっとぉ、この名刺に書いてあるの・・・はい！」 | 「メモリーしとくね！」 | 「えー、つまんなーい」 | 「えー、そんなの、教えられなーい」 | 「えー、困っちゃう」 |
| 3 | 「いいよ！じゃ、行こっか」 | 「あたしのケータイの番号！TELしてよね」 | 「オッケー、TELするね」 | 「やだ、だっさーい！・・・バイバイ！」 | 「ちょっと、馴れ馴れしいんじゃなーい？」 | 「やだ、いらなーい」 |
| 4 | 「オッケー！付き合ったげる」 | 「しっかり覚えてよね」 | 「ありがとっ！」 | 「ごめんね、また今度ね」 | 「そういうの、好きじゃないなぁ」 | 「困っちゃうよー」 |
| 5 | 「あら、いいわね・・・いきましょ！」 | 「はい、どうぞ！」 | 「へー、電話するね」 | 「やっぱ用があるから・・・じゃあ！」 | 「ごめんね」 | 「もらえないなぁ」 |
| 6 | 「あたしとー？んー、行っちゃおっかな！」 | 「あなたの番号も教えてね」 | 「あっ、ありがとー」 | 「そーゆーとこ、あんま苦手ー」 | 「えー、私帰るわ」 | 「ごめん、受け取れない・・・」 |
| 7 | 「オゥ、イエース！デートオッケーね」 | 「OK、これが番号ね」 | 「センキュー！」 | 「オゥ、ノー、遠慮します」 | 「ノー、ノー！」 | 「オゥ・・・ノーセンキューね！」 |
| 8 | 「・・・えっと、よろしくお願いします」 | 「どうぞ・・・私の番号です」 | 「ありがとうございます」 | 「・・・ごめんなさい！」 | 「・・・帰ります！」 | 「受け取れません・・・さよなら！」 |
)";

// Proposal, its button, the player's line.
constexpr std::string_view kProposalsTable = R"(
| 1 | 喫茶店でお話する | そこの喫茶店で話さない？ |
| 2 | カラオケに誘う | カラオケ行こうよ！ |
| 3 | スポーツクラブに誘う | お勧めのスポーツクラブあるんだけど？ |
| 4 | ショッピングに誘う | 買い物でも行かない？ |
| 5 | プリクラを取る | プリクラとろうよ |
| 6 | 携帯の番号を聞く | ケータイの番号教えてくれる？ |
| 7 | 携帯の番号を渡す | これ、ケータイの番号なんだけど・・・ |
| 8 | 居酒屋に誘う | ちょっとそこの居酒屋に行かない？ |
| 9 | 映画に誘う | 映画でも見に行こっか？ |
| 10 | 遊園地に誘う | 遊園地のただ券あるんだけど行かない？ |
)";

// Women, and the line with which they turn a player down at the approach (– : they never do).
constexpr std::string_view kRefusalTable = R"(
| 1, 3 | 「ごめんなさい、もうちょっと大人の雰囲気のある人がいいな・・・」 |
| 2 | 「車持ってる人じゃなきゃ駄目ね」 |
| 4 | 「サングラスの似合う人がいいな・・・」 |
| 5, 6 | 「えー、やだー！」 |
| 7 | 「あたしぃ、アクセしてる男の子が好みだからぁ」 |
| 8, 9 | 「あたしぃー、お金持ってる男がいいからー」 |
| 10, 11 | 「ごめんねー、もっとたくましい人が好みなの」 |
| 12 | 「あたしねー、スニーカーの似合う男じゃなきゃ付き合わないの！」 |
| 13 | 「香水つけてる人が好みなの」 |
| 14, 15 | – |
| 16 | 「えー、何、君ってお金ないわけ？やだー」 |
| 17, 18 | 「私、今いそいでるからっ！」 |
| 19 | – |
| 20, 21 | 「イングリッシュ話せない人、ノーね」 |
| 22, 23, 24 | 「えっ・・・私・・・ごめんなさい！」 |
)";
// clang-format on

std::string Trim(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return std::string(s);
}

// The cells of each row of a table written "| a | b | ... |".
std::vector<std::vector<std::string>> Rows(std::string_view table) {
    std::vector<std::vector<std::string>> rows;
    size_t at = 0;
    // Reads the table one line at a time. The last line may lack a newline; `end` then becomes the
    // table's size, so `at` moves past the end and the loop stops.
    while (at < table.size()) {
        size_t end = table.find('\n', at);
        if (end == std::string_view::npos) end = table.size();
        std::string_view line = table.substr(at, end - at);
        at = end + 1;
        // Skips blank lines and any line that does not open with a bar. Each raw table starts with
        // a newline after `R"(`, so its first line is always blank and skipped, and row 0 is the
        // table's first real row.
        if (line.size() < 2 || line.front() != '|') continue;
        // Drops the first and last character. This assumes every row also ends with a bar; the
        // size check above keeps `substr` in range.
        line = line.substr(1, line.size() - 2);  // the outer bars
        std::vector<std::string> cells;
        size_t from = 0;
        for (size_t bar = line.find('|'); bar != std::string_view::npos; bar = line.find('|', from)) {
            cells.push_back(Trim(line.substr(from, bar - from)));
            from = bar + 1;
        }
        // The text after the last inner bar is the final cell. A row with no inner bar therefore
        // still gives one cell.
        cells.push_back(Trim(line.substr(from)));
        rows.push_back(std::move(cells));
    }
    return rows;
}

// One woman as assembled from three tables: the women table, the date-chance table and the refusal
// table, all keyed by her number.
struct Woman {
    std::string name, caption;
    int picture = 0;
    // Slot 0 is padding, so `chance[c]` is the entry for proposal c.
    std::vector<int> chance;  // [1..10]
    std::string refusal;      // "" for a woman who lets everyone talk to her
};

const std::map<int, Woman>& Women() {
    // Built once, on first use, by a lambda run in the static's initialiser. Later calls return
    // the same map.
    static const std::map<int, Woman> women = [] {
        std::map<int, Woman> w;
        // Fills in name, caption and picture. Chance and refusal start empty and are filled by the
        // two loops below.
        for (const auto& r : Rows(kWomenTable)) w[std::stoi(r[0])] = {r[1], r[2], std::stoi(r[3]), {}, {}};
        for (const auto& r : Rows(kDateChanceTable)) {
            // `at` throws if the chance table names a woman the women table lacks, so a mistyped
            // number fails loudly rather than adding a new entry.
            Woman& x = w.at(std::stoi(r[0]));
            x.chance.push_back(0);
            for (size_t k = 2; k < r.size(); ++k) x.chance.push_back(std::stoi(r[k]));
        }
        // A refusal row's first cell lists women separated by commas. For example, "22, 23, 24" is
        // cut into "22", " 23" and " 24"; stoi skips the leading spaces.
        for (const auto& r : Rows(kRefusalTable)) {
            std::string list = r[0];
            for (size_t from = 0; from < list.size();) {
                size_t comma = list.find(',', from);
                if (comma == std::string::npos) comma = list.size();
                // The en dash marks a woman with no condition, stored as an empty string. A
                // repeated number would simply overwrite the earlier line.
                w.at(std::stoi(list.substr(from, comma - from))).refusal = r[1] == "–" ? "" : r[1];
                from = comma + 1;
            }
        }
        return w;
    }();
    return women;
}

const Woman& W(int n) {
    // Throws std::out_of_range for numbers outside 1 to 24. That is why the out-of-range tests
    // call the real functions and never W.
    return Women().at(n);
}

// Order matches the six reply columns after the type number, so column `1 + set` holds the line.
enum Set { DateYes, TelYes, MyTelYes, DateNo, TelNo, MyTelNo };

// Her line in a set, by her number: three women to a type.
std::string Line(int woman, Set set) {
    static const auto rows = Rows(kRepliesTable);
    return rows.at(static_cast<size_t>((woman - 1) / 3)).at(1 + static_cast<size_t>(set));
}

std::string Caption(int proposal) {
    static const auto rows = Rows(kProposalsTable);
    // Proposal c sits in row c-1. Column 1 is the button text; PlayerLine below reads column 2,
    // the player's spoken line.
    return rows.at(static_cast<size_t>(proposal - 1)).at(1);
}
std::string PlayerLine(int proposal) {
    static const auto rows = Rows(kProposalsTable);
    return rows.at(static_cast<size_t>(proposal - 1)).at(2);
}

bool Contains(const Scene& s, const Step& step) {
    // Needs Step to compare equal by value; it is used to find one expected step anywhere in a
    // scene.
    return std::find(s.begin(), s.end(), step) != s.end();
}

// ---------------------------------------------------------------------------------------------

// Two players, the second on the move; the first meets every condition, so a test read from the
// wrong record shows.
class PickUp : public ::testing::Test {
protected:
    // Player 1 passes every condition, while player 2, the one on the move, keeps NewGame's
    // values. A rule that wrongly read player 1 would then accept women who should refuse. Tests
    // below assume NewGame leaves player 2 with Str 10 and Money 10000.
    void SetUp() override {
        m.Allno = 2;
        m.NewGame();
        m.Player[1].Int = m.Player[1].Cool = m.Player[1].Str = m.Player[1].Like = m.Player[1].Clear = 99;
        m.Player[1].Money = 1000000;
        // Player 1 holds every item, so item conditions also pass only for the wrong player.
        m.Player[1].Item.fill(1);
        m.Player[1].Imgno = 2;
        m.Player[2].Imgno = 1;
        // Chara 2 makes player 2 the current player, which every expected step names as 2.
        m.Chara = 2;
    }

    const SquareRules& Rules() const {
        // Looks up the rules registered for pick-up squares. Both wrappers below go through it.
        const SquareRules* r = FindSquareRules(kPickUp);
        EXPECT_NE(r, nullptr);
        return *r;
    }
    // The wrappers pass the fixture's own state. Tests that want to run the resulting scene copy
    // `m` into `g` first, keeping `m` as the before-state.
    Scene Open(Session& s, Random& rnd) const { return Rules().open(m, s, rnd); }
    Scene Answer(Session& s, ButtonSet set, int index, Random& rnd) const {
        return Rules().answer(m, s, set, index, rnd);
    }
    // A session of woman n, as the opening would have left it.
    static Session Meeting(int n) {
        // Sets only kind and girl number. GirlNo 0 stands before an opening, which then writes the
        // drawn woman into the session.
        Session s;
        s.kind = kPickUp;
        s.GirlNo = static_cast<int16_t>(n);
        return s;
    }
    // A session whose proposal button `index` carries the Tag text `tag`.
    static Session Offered(int n, int index, const std::string& tag) {
        // The answer picks the proposal from this Tag text, so a test can offer any proposal on
        // either button without replaying the approach.
        Session s = Meeting(n);
        s.choiceTag[static_cast<size_t>(index)] = tag;
        return s;
    }

    GameState m;
};

// ---------------------------------------------------------------------------------------------
// The catalogue

TEST_F(PickUp, CatalogueHoldsTheDesignersTables) {
    // Exactly 24 women.
    ASSERT_EQ(Women().size(), 24u);
    for (const auto& [n, w] : Women()) {
        SCOPED_TRACE(testing::Message() << "woman " << n);
        EXPECT_EQ(GirlName(n), w.name);
        EXPECT_EQ(GirlCaption(n), w.caption);
        EXPECT_EQ(GirlPicture(n), w.picture);
        // ASSERT stops the test on a short row before `chance[c]` could index past the vector.
        ASSERT_EQ(w.chance.size(), 11u);
        for (int c = 1; c <= 10; ++c) EXPECT_EQ(DateChance(n, c), w.chance[static_cast<size_t>(c)]) << "proposal " << c;
    }
    for (int c = 1; c <= 10; ++c) {
        EXPECT_EQ(ProposalCaption(c), Caption(c));
        EXPECT_EQ(ProposalLine(c), PlayerLine(c));
    }
    // The numbers just outside the catalogue give empty names rather than a neighbour's.
    for (int n : {0, 25}) EXPECT_EQ(GirlName(n), "");
}

TEST_F(PickUp, RepliesStartANewLineWithHerNameAndHerTypesLine) {
    using Op = std::string (*)(int16_t);
    // Each reply function takes a woman number and returns her line, prefixed with a line break
    // and her name.
    const std::pair<Op, Set> ops[] = {{ReplyDateYes, DateYes}, {ReplyTelYes, TelYes}, {ReplyMyTelYes, MyTelYes},
                                      {ReplyDateNo, DateNo},   {ReplyTelNo, TelNo},   {ReplyMyTelNo, MyTelNo}};
    for (const auto& [op, set] : ops) {
        for (int16_t n = 1; n <= 24; ++n) EXPECT_EQ(op(n), "\r\n" + W(n).name + Line(n, set)) << "woman " << n;
        // Zero, 25 and a negative number give an empty string: no break, no name.
        for (int16_t n : {0, 25, -1}) EXPECT_EQ(op(n), "") << "woman " << n;
    }
    // One written-out case of the pattern checked above, for woman 1 and DateYes.
    EXPECT_EQ(ReplyDateYes(1), "\r\n麗奈「そうねぇ・・・いいわよ！」");
}

// ---------------------------------------------------------------------------------------------
// Opening the square

TEST_F(PickUp, OpeningDrawsEachWomanAndShowsHerPictureAndCaption) {
    for (int n = 1; n <= 24; ++n) {
        SCOPED_TRACE(testing::Message() << "woman " << n);
        Session s = Meeting(0);
        // The single scripted draw PickU(n, 24) must land on woman n.
        ScriptedRandom rnd{PickU(n, 24)};
        // The opening shows the player and her picture, her caption, then the question, and offers
        // the Love buttons with empty caption and tag pairs.
        const Scene expected = {
            step::ShowChara{4, 2, 0},
            step::ShowNpc{1, W(n).picture},
            step::SetMessage{W(n).caption},
            step::AppendMessage{"この子をナンパしてみる？"},
            step::ShowChoices{ButtonSet::Love, {{"", ""}, {"", ""}}, 0},
        };
        EXPECT_EQ(Describe(Open(s, rnd)), Describe(expected));
        EXPECT_EQ(s.GirlNo, n);
        // The opening uses exactly one draw.
        EXPECT_EQ(rnd.Remaining(), 0u);
    }
    // Boundary draws: 0.0 must give woman 1, and the largest double below 1.0 must give woman 24,
    // so no draw in [0, 1) lands on 0 or 25.
    for (const auto& [u, n] : {std::pair{0.0, 1}, std::pair{std::nextafter(1.0, 0.0), 24}}) {
        Session s = Meeting(0);
        ScriptedRandom rnd{u};
        Open(s, rnd);
        EXPECT_EQ(s.GirlNo, n);
    }
}

// ---------------------------------------------------------------------------------------------
// The approach

struct Player {
    // A player's stats for a case, all zero by default, with face 1 unless a case sets it.
    int16_t Str = 0, Int = 0, Cool = 0, Clear = 0, Like = 0;
    int32_t Money = 0;
    // Item numbers the player holds; all others are cleared.
    std::vector<int> items{};
    int16_t face = 1;
};

// One woman, one player, and whether her approach condition should pass.
struct ConditionCase {
    int woman;
    Player player;
    bool passes;
};

// clang-format off
const ConditionCase kConditionCases[] = {
    { 1, {.Int = 30},                                     true},
    { 1, {.Int = 29},                                     false},
    { 3, {.Str = 99, .Int = 29, .Cool = 99},              false},
    { 3, {.Int = 30},                                     true},
    { 2, {.items = {30}},                                 true},
    { 2, {.items = {34}},                                 true},
    { 2, {.Int = 99, .Money = 5000000, .items = {29, 12}}, false},
    { 4, {.items = {12}},                                 true},
    { 4, {.face = 2},                                     true},
    { 4, {.face = 3},                                     false},
    { 4, {.items = {11, 13}},                             false},
    { 5, {.Cool = 30},                                    true},
    { 6, {.Cool = 29},                                    false},
    { 7, {.items = {18}},                                 true},
    { 7, {.items = {24}},                                 true},
    { 7, {.items = {16, 17}},                             false},
    { 7, {.items = {25, 15}},                             false},
    { 8, {.Money = 100000},                               true},
    { 9, {.Money = 99999},                                false},
    {10, {.Str = 30},                                     true},
    {11, {.Str = 29},                                     false},
    {12, {.items = {25}},                                 true},
    {12, {.items = {26}},                                 false},
    {13, {.items = {29}},                                 true},
    {13, {.items = {28}},                                 false},
    {14, {.Str = -5, .Money = -1000},                     true},
    {15, {},                                              true},
    {16, {.Money = 10001},                                true},
    {16, {.Money = 10000},                                false},
    {17, {.Int = 30, .Cool = 30},                         true},
    {17, {.Int = 30, .Cool = 29},                         false},
    {18, {.Int = 29, .Cool = 30},                         false},
    {19, {},                                              true},
    {20, {.Int = 40},                                     true},
    {21, {.Int = 39},                                     false},
    {22, {.Int = 30, .Clear = 30, .Like = 30},            true},
    {23, {.Int = 29, .Clear = 30, .Like = 30},            false},
    {24, {.Int = 30, .Clear = 29, .Like = 30},            false},
    {24, {.Int = 30, .Clear = 30, .Like = 29},            false},
};
// clang-format on

TEST_F(PickUp, EachWomanTestsHerConditionOnTheCurrentPlayer) {
    for (const ConditionCase& c : kConditionCases) {
        SCOPED_TRACE(testing::Message() << "woman " << c.woman << ", expected to " << (c.passes ? "pass" : "fail"));
        // Only player 2's record is written; player 1 keeps the fixture's all-99 values.
        PlayerRecord& p = m.Player[2];
        p.Str = c.player.Str;
        p.Int = c.player.Int;
        p.Cool = c.player.Cool;
        p.Clear = c.player.Clear;
        p.Like = c.player.Like;
        p.Money = c.player.Money;
        // Clears every item before setting the listed ones. `at` throws on an item number outside
        // the array.
        p.Item.fill(0);
        for (int item : c.player.items) p.Item.at(item) = 1;
        p.Imgno = c.player.face;

        Session s = Meeting(c.woman);
        // Two draws for the offer if she accepts: PickU(2, 5) gives proposal 2, and PickU(4, 5)
        // gives 4 + 5 = 9.
        ScriptedRandom rnd{PickU(2, 5), PickU(4, 5)};
        // Pass or fail, the approach first hides the Love buttons and counts an approach for
        // player 2.
        Scene expected = {step::HideChoices{ButtonSet::Love}, step::CountApproach{2}};
        if (c.passes) {
            expected.insert(expected.end(),
                            {step::ShowChara{4, 2, 1}, step::SetMessage{"相手もまんざらでも無い様子だ・・・どうする？"},
                             step::ShowChoices{ButtonSet::Love2, {{Caption(2), "2"}, {Caption(9), "9"}}, 0}});
        } else {
            // A refusal shows her name and refusal line. After a 1500 pause it hides her picture,
            // shows the failure and costs one Str, then closes with a 3000 pause and ends the
            // turn.
            expected.insert(expected.end(),
                            {step::SetMessage{W(c.woman).name + W(c.woman).refusal}, step::Pause{1500},
                             step::HideNpc{1}, step::ShowChara{4, 2, 2}, step::AppendMessage{"ナンパは失敗した・・・"},
                             step::SetNotice{Notice::State, "体力が1DOWN"}, step::ApplyState{2, {.Str = -1}},
                             step::Pause{3000}, step::EndTurn{}});
        }
        EXPECT_EQ(Describe(Answer(s, ButtonSet::Love, 0, rnd)), Describe(expected));
        // A refusal makes no offer, so both scripted draws are left unused.
        EXPECT_EQ(rnd.Remaining(), c.passes ? 0u : 2u);
        if (c.passes) {
            EXPECT_EQ(s.choiceTag[0], "2");
            EXPECT_EQ(s.choiceTag[1], "9");
        }
    }
}

// Every woman with a condition turns a player with nothing down, with her own line; the rest never do.
TEST_F(PickUp, ARefusalShowsHerNameAndLineThenTheFailure) {
    PlayerRecord& p = m.Player[2];
    // Player 2 has nothing, so only women with an empty refusal line, who set no condition, let
    // him through.
    p.Str = p.Int = p.Cool = p.Clear = p.Like = 0;
    p.Money = 0;
    for (int n = 1; n <= 24; ++n) {
        SCOPED_TRACE(testing::Message() << "woman " << n);
        // A fresh copy for each woman, so one woman's Str loss does not carry into the next.
        GameState g = m;
        Session s = Meeting(n);
        // These draws only choose the offer when she accepts; their values do not decide the
        // approach.
        ScriptedRandom rnd{0.5, 0.5};
        const SceneText t = RunHeadless(g, Answer(s, ButtonSet::Love, 0, rnd));
        if (W(n).refusal.empty()) {
            EXPECT_EQ(t.msg, "相手もまんざらでも無い様子だ・・・どうする？");
            EXPECT_FALSE(t.endTurn);
            EXPECT_EQ(g.Player[2].Str, 0);
        } else {
            EXPECT_EQ(t.msg, W(n).name + W(n).refusal + "\r\nナンパは失敗した・・・");
            EXPECT_EQ(t.state, "体力が1DOWN");
            EXPECT_EQ(t.endTurns, 1);
            // From 0 to -1: Str is not held at zero.
            EXPECT_EQ(g.Player[2].Str, -1);
        }
        EXPECT_TRUE(t.sounds.empty()) << "no sound at the approach";
        // The approach is counted for both outcomes.
        EXPECT_EQ(g.Player[2].Love2, 1);
        // Nothing else changes, for him or for the other player.
        const PlayerRecord& a = g.Player[2];
        const PlayerRecord& b = m.Player[2];
        // Apart from Str and Love2, his record matches the state before the approach.
        EXPECT_EQ(std::tie(a.Int, a.Cool, a.Clear, a.Like, a.Money, a.Love, a.Item),
                  std::tie(b.Int, b.Cool, b.Clear, b.Like, b.Money, b.Love, b.Item));
        // Player 1's record is untouched.
        EXPECT_EQ(g.Player[1].Love2, 0);
        EXPECT_EQ(g.Player[1].Str, 99);
    }
}

TEST_F(PickUp, GivingUpEndsTheTurnAtOnceWithoutCounting) {
    // Button 1 is the give-up button. It must end the turn whoever the woman is.
    for (int n : {1, 14, 24}) {
        GameState g = m;
        Session s = Meeting(n);
        ScriptedRandom rnd{};
        const Scene scene = Answer(s, ButtonSet::Love, 1, rnd);
        // No CountApproach step, so Love2 stays 0, and no draw is needed.
        EXPECT_EQ(Describe(scene), Describe(Scene{step::HideChoices{ButtonSet::Love}, step::EndTurn{}}));
        const SceneText t = RunHeadless(g, scene);
        EXPECT_EQ(g.Player[2].Love2, 0);
        // NewGame's Str 10 survives, because giving up costs nothing.
        EXPECT_EQ(g.Player[2].Str, 10);
        EXPECT_EQ(t.msg, "");
    }
}

// A woman the opening could not have drawn matches no row: the count, then only the closing pause.
TEST_F(PickUp, AnApproachToNoWomanOnlyCountsAndEndsTheTurn) {
    // Numbers outside the catalogue have no condition and no refusal. The answer counts the
    // approach, then only the closing pause follows.
    for (int n : {0, 25}) {
        Session s = Meeting(n);
        ScriptedRandom rnd{};
        // No picture change and no message, and no draw taken, since none is scripted.
        EXPECT_EQ(Describe(Answer(s, ButtonSet::Love, 0, rnd)),
                  Describe(Scene{step::HideChoices{ButtonSet::Love}, step::CountApproach{2}, step::Pause{3000},
                                 step::EndTurn{}}));
    }
}

// ---------------------------------------------------------------------------------------------
// The proposals

TEST_F(PickUp, FirstProposalIsADateFromOneToFiveTheSecondFromSixToTen) {
    // Int 30 meets woman 1's condition, so every approach here passes.
    m.Player[2].Int = 30;
    for (int a = 1; a <= 5; ++a) {
        for (int b = 1; b <= 5; ++b) {
            Session s = Meeting(1);
            // The first draw picks a from 1 to 5; the second picks b, shown as proposal b + 5. For
            // example, b = 4 offers proposal 9 with Tag "9".
            ScriptedRandom rnd{PickU(a, 5), PickU(b, 5)};
            const Scene scene = Answer(s, ButtonSet::Love, 0, rnd);
            EXPECT_TRUE(Contains(
                scene,
                step::ShowChoices{
                    ButtonSet::Love2, {{Caption(a), std::to_string(a)}, {Caption(b + 5), std::to_string(b + 5)}}, 0}))
                << Describe(scene);
            EXPECT_EQ(s.choiceTag[0], std::to_string(a));
            EXPECT_EQ(s.choiceTag[1], std::to_string(b + 5));
        }
    }
    const double top = std::nextafter(1.0, 0.0);
    // Boundary draws: 0.0 twice offers 1 and 6, and the top double twice offers 5 and 10.
    for (const auto& [uA, uB, a, b] : {std::tuple{0.0, 0.0, 1, 6}, std::tuple{top, top, 5, 10}}) {
        Session s = Meeting(1);
        ScriptedRandom rnd{uA, uB};
        Answer(s, ButtonSet::Love, 0, rnd);
        EXPECT_EQ(s.choiceTag[0], std::to_string(a));
        EXPECT_EQ(s.choiceTag[1], std::to_string(b));
    }
}

// She agrees when p is below her entry: at p = entry - 1 she agrees, at p = entry she refuses.
TEST_F(PickUp, EveryWomanAgreesBelowHerEntryAndRefusesAtIt) {
    for (int n = 1; n <= 24; ++n) {
        for (int c = 1; c <= 10; ++c) {
            SCOPED_TRACE(testing::Message() << "woman " << n << ", proposal " << c);
            // Her entry for proposal c from the date-chance table.
            const int entry = W(n).chance[static_cast<size_t>(c)];
            // Proposals 1 to 5 are always on button 0 and 6 to 10 on button 1.
            const int index = c <= 5 ? 0 : 1;
            {
                GameState g = m;
                Session s = Offered(n, index, std::to_string(c));
                // p one below her entry makes her agree. The second draw, PickU(1, 10), makes k =
                // 1, so 1000 yen goes and Money falls from 10000 to 9000.
                ScriptedRandom rnd{PickU(entry - 1, 100), PickU(1, 10)};
                const SceneText t = RunHeadless(g, Answer(s, ButtonSet::Love2, index, rnd));
                EXPECT_EQ(g.Player[2].Love, 1);
                EXPECT_EQ(g.Player[2].Money, 9000);
                EXPECT_EQ(t.sounds, std::vector<std::string>{"love"});
                EXPECT_EQ(t.endTurns, 1);
                EXPECT_EQ(rnd.Remaining(), 0u);
            }
            {
                GameState g = m;
                Session s = Offered(n, index, std::to_string(c));
                // p equal to her entry makes her refuse. Only this one draw is used, because a
                // refusal costs no money, and Str falls from 10 to 9.
                ScriptedRandom rnd{PickU(entry, 100)};
                const SceneText t = RunHeadless(g, Answer(s, ButtonSet::Love2, index, rnd));
                EXPECT_EQ(g.Player[2].Love, 0);
                EXPECT_EQ(g.Player[2].Str, 9);
                EXPECT_EQ(t.sounds, std::vector<std::string>{"miss"});
                EXPECT_EQ(t.endTurns, 1);
                EXPECT_EQ(rnd.Remaining(), 0u);
            }
        }
    }
}

TEST_F(PickUp, TheDateMoneyNamedIsTheMoneyTakenForDatesAndNumbersAlike) {
    // clang-format off
    const std::pair<int, const char*> amounts[] = {
        {1, "デート代-1000円"}, {2, "デート代-2000円"}, {3, "デート代-3000円"}, {4, "デート代-4000円"},
        {5, "デート代-5000円"}, {6, "デート代-6000円"}, {7, "デート代-7000円"}, {8, "デート代-8000円"},
        {9, "デート代-9000円"}, {10, "デート代-10000円"},
    };
    // clang-format on
    for (int c : {1, 6, 7}) {  // woman 16 likes a café, giving her number and taking his
        for (const auto& [k, notice] : amounts) {
            SCOPED_TRACE(testing::Message() << "proposal " << c << ", k = " << k);
            GameState g = m;
            g.Player[2].Money = 2500;
            const PlayerRecord before = g.Player[2];
            Session s = Offered(16, c <= 5 ? 0 : 1, std::to_string(c));
            // p = 1 is below woman 16's entries for proposals 1, 6 and 7 (90, 50 and 90). The
            // second draw picks k, and the charge is k × 1000 yen.
            ScriptedRandom rnd{PickU(1, 100), PickU(k, 10)};
            const SceneText t = RunHeadless(g, Answer(s, ButtonSet::Love2, c <= 5 ? 0 : 1, rnd));
            EXPECT_EQ(t.sisyutu, notice);
            EXPECT_EQ(t.state, "ナンパ成功回数+1");
            // An agreement names spending only, no income.
            EXPECT_EQ(t.syunyu, "");
            const PlayerRecord& after = g.Player[2];
            EXPECT_EQ(before.Money - after.Money, k * 1000);  // below zero if need be
            EXPECT_EQ(after.Love, before.Love + 1);
            // Love2 is not touched: a proposal does not count as an approach.
            EXPECT_EQ(std::tie(after.Str, after.Int, after.Cool, after.Clear, after.Like, after.Love2),
                      std::tie(before.Str, before.Int, before.Cool, before.Clear, before.Like, before.Love2));
        }
    }
}

TEST_F(PickUp, ARefusedProposalCostsOneStrengthAndNothingElse) {
    for (int c = 1; c <= 10; ++c) {
        GameState g = m;
        // Love and Love2 are set away from zero so a stray change to them shows.
        g.Player[2].Love = 3;
        g.Player[2].Love2 = 5;
        const PlayerRecord before = g.Player[2];
        Session s = Offered(22, c <= 5 ? 0 : 1, std::to_string(c));
        // p = 100 is at or above every one of woman 22's entries, the highest being 30, so every
        // proposal is refused.
        ScriptedRandom rnd{PickU(100, 100)};
        const SceneText t = RunHeadless(g, Answer(s, ButtonSet::Love2, c <= 5 ? 0 : 1, rnd));
        // The expected record is the before-state with only Str one lower.
        PlayerRecord expect = before;
        expect.Str = static_cast<int16_t>(before.Str - 1);
        const PlayerRecord& after = g.Player[2];
        EXPECT_EQ(std::tie(after.Str, after.Int, after.Cool, after.Clear, after.Like, after.Money, after.Love,
                           after.Love2, after.Item),
                  std::tie(expect.Str, expect.Int, expect.Cool, expect.Clear, expect.Like, expect.Money, expect.Love,
                           expect.Love2, expect.Item));
        EXPECT_EQ(t.state, "体力が1DOWN");
        // A refusal names no spending.
        EXPECT_EQ(t.sisyutu, "");
    }
}

TEST_F(PickUp, AnAgreedCafeDateWithReinaReadsAsWritten) {
    Session s = Offered(1, 0, "1");
    // Woman 1's café entry is 10, so p = 9 agrees. k = 3 makes the charge 3000 yen, as in the
    // window test.
    ScriptedRandom rnd{PickU(9, 100), PickU(3, 10)};
    const Scene scene = Answer(s, ButtonSet::Love2, 0, rnd);
    const Scene expected = {
        step::HideChoices{ButtonSet::Love2},
        step::SetMessage{"そこの喫茶店で話さない？"},
        step::Pause{1500},
        step::ShowChara{4, 2, 1},
        step::PlaySound{"love"},
        step::AppendMessage{"麗奈「そうねぇ・・・いいわよ！」"},
        step::AppendMessage{"ナンパに成功した！"},
        step::SetNotice{Notice::Sisyutu, "デート代-3000円"},
        step::SetNotice{Notice::State, "ナンパ成功回数+1"},
        step::ApplyState{2, {.Money = -3000, .Love = 1}},
        step::Pause{3000},
        step::EndTurn{},
    };
    EXPECT_EQ(Describe(scene), Describe(expected));
    GameState g = m;
    // Appended lines join the message with "\r\n".
    EXPECT_EQ(RunHeadless(g, scene).msg,
              "そこの喫茶店で話さない？\r\n麗奈「そうねぇ・・・いいわよ！」\r\nナンパに成功した！");
}

// A refused date leaves her picture in place, unlike a refusal at the approach.
TEST_F(PickUp, ARefusedDateKeepsHerPicture) {
    // Woman 12 on proposal 10, Tag "10" on button 1. Her entry is 90, and p = 90 is not below it,
    // so she refuses.
    Session s = Offered(12, 1, "10");
    ScriptedRandom rnd{PickU(90, 100)};
    const Scene expected = {
        step::HideChoices{ButtonSet::Love2},
        step::SetMessage{"遊園地のただ券あるんだけど行かない？"},
        step::Pause{1500},
        step::ShowChara{4, 2, 2},
        step::PlaySound{"miss"},
        step::AppendMessage{"環「ごめんね、また今度ね」"},
        step::AppendMessage{"ナンパは失敗した・・・"},
        step::SetNotice{Notice::State, "体力が1DOWN"},
        step::ApplyState{2, {.Str = -1}},
        step::Pause{3000},
        step::EndTurn{},
    };
    EXPECT_EQ(Describe(Answer(s, ButtonSet::Love2, 1, rnd)), Describe(expected));
}

// Dates, her number and his number each answer from their own set.
TEST_F(PickUp, EachProposalIsAnsweredFromItsOwnReplySet) {
    struct Case {
        int proposal;
        bool agrees;
        Set set;
    };
    // Proposals 6 and 7 answer from their own sets; every other proposal answers as a date.
    const Case cases[] = {{1, true, DateYes}, {5, true, DateYes}, {8, true, DateYes},  {10, false, DateNo},
                          {6, true, TelYes},  {6, false, TelNo},  {7, true, MyTelYes}, {7, false, MyTelNo},
                          {3, false, DateNo}, {9, false, DateNo}};
    // (n-1)/3 gives 0 to 7 for these women, so each reply type is met once.
    for (int n : {3, 5, 9, 11, 14, 17, 20, 23}) {  // one woman of each type
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "woman " << n << ", proposal " << c.proposal);
            GameState g = m;
            const int index = c.proposal <= 5 ? 0 : 1;
            Session s = Offered(n, index, std::to_string(c.proposal));
            // p = 1 is below every entry, the smallest being 10, and p = 100 is at or above every
            // entry. The k draw is used only when she agrees.
            ScriptedRandom rnd{c.agrees ? PickU(1, 100) : PickU(100, 100), PickU(1, 10)};
            const SceneText t = RunHeadless(g, Answer(s, ButtonSet::Love2, index, rnd));
            // The player's line, then her name and reply, then the outcome, joined by "\r\n".
            EXPECT_EQ(t.msg, PlayerLine(c.proposal) + "\r\n" + W(n).name + Line(n, c.set) + "\r\n" +
                                 (c.agrees ? "ナンパに成功した！" : "ナンパは失敗した・・・"));
        }
    }
}

// A Tag the offer never produces plays only the closing pause: no line, no draw, no change.
TEST_F(PickUp, AProposalTagNamingNothingOnlyEndsTheTurn) {
    // None of these is exactly one of the texts "1" to "10" that an offer writes: out of range,
    // padded, leading zero or signed.
    for (const char* tag : {"", "0", "11", " 1", "01", "6 ", "+7"}) {
        SCOPED_TRACE(testing::Message() << "Tag \"" << tag << "\"");
        GameState g = m;
        Session s = Offered(1, 0, tag);
        // No draws are scripted; the expected scene holds no step that would take one.
        ScriptedRandom rnd{};
        const Scene scene = Answer(s, ButtonSet::Love2, 0, rnd);
        EXPECT_EQ(Describe(scene),
                  Describe(Scene{step::HideChoices{ButtonSet::Love2}, step::Pause{3000}, step::EndTurn{}}));
        RunHeadless(g, scene);
        // Str unchanged, so the closing pause carries no penalty.
        EXPECT_EQ(g.Player[2].Str, m.Player[2].Str);
    }
}

// The opening and both answers in one run, as the window would play them.
TEST_F(PickUp, AWholePickUpFromOpeningToTheEndOfTheTurn) {
    m.Player[2].Money = 100000;  // 愛子 wants 100000 yen
    Session s = Meeting(0);
    // Draws in order: woman 8 (愛子), proposals 2 and 2 + 5 = 7, p = 59 below her proposal-7 entry
    // of 60, then k = 10. That makes 10000 yen, taking Money from 100000 to 90000.
    ScriptedRandom rnd{PickU(8, 24), PickU(2, 5), PickU(2, 5), PickU(59, 100), PickU(10, 10)};
    GameState g = m;
    SceneText t = RunHeadless(g, Open(s, rnd));
    EXPECT_EQ(t.msg, "愛子　コギャル\r\nこの子をナンパしてみる？");
    // The same session is carried from step to step. The opening stored her number, and the
    // approach stores the Tags.
    t = RunHeadless(g, Answer(s, ButtonSet::Love, 0, rnd));
    EXPECT_EQ(g.Player[2].Love2, 1);
    EXPECT_EQ(s.choiceTag[1], "7");
    // Button 1 carries Tag "7", so this plays giving his number. 愛子 is type 3, whose MyTelYes line
    // follows.
    t = RunHeadless(g, Answer(s, ButtonSet::Love2, 1, rnd));
    EXPECT_EQ(t.msg, "これ、ケータイの番号なんだけど・・・\r\n愛子「オッケー、TELするね」\r\nナンパに成功した！");
    EXPECT_EQ(g.Player[2].Money, 90000);
    EXPECT_EQ(g.Player[2].Love, 1);
    EXPECT_EQ(t.endTurns, 1);
    // All five draws were taken, one by each decision in order.
    EXPECT_EQ(rnd.Remaining(), 0u);
}

}  // namespace
}  // namespace glimrow
