// Event squares: every opening and every answer replayed from scripted draws and compared, step by
// step, with the designers' tables written out again here in their own notation; the notices checked
// against the changes they announce over every branch; the other player, the shrine and the wallet.
#include "squares/events.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/module1.h"
#include "core/random.h"
#include "core/scene.h"
#include "play/scene_runner.h"
#include "notice_reader.h"
#include "squares/square.h"

namespace glimrow {
namespace {

using play::RunHeadless;
using play::SceneText;

// Three players, the second on the move, the third the other player; month 4.
GameState ThreePlayers() {
    GameState m;
    m.Allno = 3;
    m.Monthno = 12;
    // Tests further down rely on NewGame() giving each player Money 10000 and Str 10. The month-1
    // wallet expects 10000 + 10000 for the finder, and the shrine's fever of Str −10 is expected
    // to end at exactly 0.
    m.NewGame();
    m.Player[1].Name = "たろう";
    m.Player[2].Name = "じろう";
    m.Player[3].Name = "さぶろう";
    // Player 2 is on the move and player 3 is the other player, so player 1 is a bystander.
    // EveryRowPlaysAsDesigned checks that player 1's Money and Str never move.
    m.Chara = 2;
    // The lost-wallet amounts scale with this month: month 4 gives a reward of 4000 and a wallet
    // of 40000, as the Cases table and EventWallet expect.
    m.NowMonth = 4;
    return m;
}
// These must match ThreePlayers(): kChara is m.Chara, and kAite is the player the scripted draw
// PickU(kAite, 3) selects when player 2 is on the move. The table notation tells the two apart by
// these numbers.
constexpr int16_t kChara = 2;
constexpr int16_t kAite = 3;

// Both work tags get the same event, so either answer button replays that event. Only
// EachButtonReadsItsOwnTag splits them.
Session EventSession(const std::string& tag, int16_t aite = kAite) {
    Session s;
    s.kind = kEvent;
    s.workTag = {tag, tag};
    s.Aite = aite;
    return s;
}

// ---------------------------------------------------------------------------------------------
// A scene written back in the notation of the designers' tables:
//   face b; slot 1 face a; Aite slot 2 face c; person 1 → 26; hide person 1; hide slot 2;
//   sound "happy"; := "..."; + "..."; pause; lbl_State "..."; Str +1, Money −5000; Aite: Like +2

std::string Signed(int64_t v) {
    // Writes the sign as "−" (U+2212) rather than ASCII '-', because the tables use that glyph.
    // For example, −5000 becomes "−5000" and 3 becomes "+3", so zero would print as "+0"; Changes
    // never passes zero.
    return (v < 0 ? "−" : "+") + std::to_string(v < 0 ? -v : v);
}

// Lists each non-zero field in a fixed order (Str, Int, Cool, Clear, Like, Money, Love), joined by
// ", ". A delta of Str −2 and Like +2 reads "Str −2, Like +2", and an all-zero delta reads "no
// change".
std::string Changes(const StateDelta& d) {
    const std::pair<const char*, int64_t> fields[] = {{"Str", d.Str},     {"Int", d.Int},   {"Cool", d.Cool},
                                                      {"Clear", d.Clear}, {"Like", d.Like}, {"Money", d.Money},
                                                      {"Love", d.Love}};
    std::string out;
    for (const auto& [name, v] : fields) {
        if (v == 0) continue;
        if (!out.empty()) out += ", ";
        out += std::string(name) + " " + Signed(v);
    }
    return out.empty() ? "no change" : out;
}

// Translates one step into the tables' notation, so a whole scene can be compared as a single
// string with readable diffs.
std::string InTableNotation(const Step& st, int16_t chara, int16_t aite) {
    const char faces[] = "abc";
    auto quoted = [](std::string_view s) { return "\"" + std::string(s) + "\""; };
    if (const auto* x = std::get_if<step::ShowChara>(&st)) {
        // face 0, 1 and 2 map to a, b and c. The current player in slot 4 writes as a bare "face
        // b", any other slot as "slot 1 face a", and the other player always carries "Aite slot
        // N".
        const std::string face = std::string("face ") + faces[x->face];
        if (x->cno == aite) return "Aite slot " + std::to_string(x->slot) + " " + face;
        // A ShowChara for any third player falls out of this block into Describe below, so it can
        // never equal a table entry.
        if (x->cno == chara) return x->slot == 4 ? face : "slot " + std::to_string(x->slot) + " " + face;
    }
    if (const auto* x = std::get_if<step::ShowNpc>(&st)) {
        return "person " + std::to_string(x->slot) + " → " + std::to_string(x->picture);
    }
    if (const auto* x = std::get_if<step::HideNpc>(&st)) return "hide person " + std::to_string(x->slot);
    if (const auto* x = std::get_if<step::HideChara>(&st)) return "hide slot " + std::to_string(x->slot);
    if (const auto* x = std::get_if<step::PlaySound>(&st)) return "sound " + quoted(x->name);
    if (const auto* x = std::get_if<step::SetMessage>(&st)) return ":= " + quoted(x->text);
    if (const auto* x = std::get_if<step::AppendMessage>(&st)) return "+ " + quoted(x->line);
    if (const auto* x = std::get_if<step::SetNotice>(&st)) {
        const char* label = x->which == Notice::State    ? "lbl_State"
                            : x->which == Notice::Syunyu ? "lbl_Syunyu"
                                                         : "lbl_Sisyutu";
        return std::string(label) + " " + quoted(x->text);
    }
    // A pause of 1500 ms is the plain "pause" of the tables. Any other length, such as the closing
    // 3000, carries its number.
    if (const auto* x = std::get_if<step::Pause>(&st))
        return x->ms == 1500 ? "pause" : "pause " + std::to_string(x->ms);
    if (const auto* x = std::get_if<step::ApplyState>(&st)) {
        // The same change is written without a prefix for the current player and with "Aite: " for
        // the other. An ApplyState for anyone else falls through to Describe.
        if (x->cno == chara) return Changes(x->delta);
        if (x->cno == aite) return "Aite: " + Changes(x->delta);
    }
    return Describe(st);  // anything else shows in the scene's own words, and so cannot match a table
}

// Renders the steps in [from, to), clamped to the scene's size, separated by "; ". The tests pass
// bounds that leave out the opening HideChoices and the closing Pause and EndTurn, or the trailing
// ShowChoices.
std::string InTableNotation(const Scene& s, size_t from, size_t to, int16_t chara, int16_t aite) {
    std::string out;
    for (size_t i = from; i < to && i < s.size(); ++i) {
        if (!out.empty()) out += "; ";
        out += InTableNotation(s[i], chara, aite);
    }
    return out;
}

// Two answer cards have an empty opening (event 11 button 0, event 13 button 1). Skipping the
// empty side keeps the expected string from gaining a stray leading or trailing "; ".
std::string Joined(std::string_view a, std::string_view b) {
    if (a.empty()) return std::string(b);
    if (b.empty()) return std::string(a);
    return std::string(a) + "; " + std::string(b);
}

// ---------------------------------------------------------------------------------------------
// The openings

struct Opening {
    int n;  // the number drawn
    // Everything the event shows before its choices, in the table notation. The ShowChoices step
    // itself is compared separately.
    const char* steps;
    const char* caption0;
    const char* caption1;
};

// clang-format off
const std::vector<Opening>& Openings() {
    // Nineteen rows, one for each event from 1 to 20 except 8, which is drawn as 16 and so has no
    // opening of its own.
    static const std::vector<Opening> openings = {
        { 1, R"(face a; := "ある日、散歩をしていると・・・"; pause; face b; person 1 → 26; sound "happy"; + "1万円札を発見！どうしよう？")", "ネコババしちゃえ！", "交番に届ける"},
        { 2, R"(face b; person 1 → 27; := "ラブレターが届いた！なになに・・・"; pause; face c; sound "miss2"; + "「俺の兄貴になってください」・・・・あれっ？")", "破って捨てる", "一応会ってみる"},
        { 3, R"(face a; := "男を磨くために情報収集だ！")", "テレビを見る", "本を読む"},
        { 4, R"(face a; := "久しぶりの休日・・・何をしようかな？")", "部屋の掃除", "ひたすら寝る"},
        { 5, R"(face a; := "コンビニに行った帰り道・・・"; pause; face c; person 1 → 22; sound "cat"; + "捨て猫を発見！どうしよう・・・・")", "ツナ缶をあげる", "ペットショップに持っていく"},
        { 6, R"(face a; := "有名人のファッションを真似してみよう！誰をモデルにする？")", "SNAPの宙野リク", "キンキッズの霧野ダン"},
        { 7, R"(face a; := "雑誌で見かけた「身に付けるだけで背が伸びるキーホルダー」・・・ホントかなぁ？")", "試しに買ってみる", "買わない"},
        { 9, R"(face a; := "今日は映画を見に行こう！どの映画にしようかな？")", "話題の最新アクション大作「ハムスターパニック」", "涙を誘う恋愛物語「タイタンニック」"},
        {10, R"(face c; := "朝の4時に目が覚めてしまった"; pause; face a; + "まだ外は真っ暗だ・・・どうしよう？")", "2度寝する", "テレビをつけてみる"},
        {11, R"(face b; := "プロ野球観戦にやってきた！"; pause; face a; + "君はどちらのファン？")", "常勝シャイアンツ", "頑張れタイカース"},
        {12, R"(face a; := "新たな趣味を身につけよう！")", "古風な陶芸", "最先端のパソコン"},
        {13, R"(face a; := "道で財布を拾った！落とし主は・・・"; pause; + "さぶろうだ！どうする？")", "返してあげる", "ネコババする"},
        {14, R"(slot 1 face c; sound "miss"; := "雑誌に載っていたヘアサロンを探していたら道に迷ってしまった・・・"; pause; Aite slot 2 face a; + "困っていると、さぶろうがやってきた！")", "道をたずねる", "世間話をする"},
        {15, R"(slot 1 face a; := "街をぶらぶらしていると・・・"; pause; Aite slot 2 face c; + "さぶろうと出くわした！どこかのお店を探してるらしい")", "道を教える", "一緒に行く"},
        {16, R"(face b; := "神社にやってきた！せっかくだからおみくじを引いてみよう・・・"; pause; face a; + "おや？二つ出てきたぞ")", "左のおみくじを取る", "右のおみくじを取る"},
        {17, R"(face b; person 1 → 19; := "「君！モデルをやらないかい？」と声をかけられた"; pause; face c; sound "miss"; + "・・・でも、あからさまに怪しいオヤジだ")", "お断りする", "引き受ける"},
        {18, R"(face a; person 1 → 5; := "「すみませーん！ちょっといいですかぁ？」"; pause; face b; + "女の子に声をかけられた！")", "話をする", "今回はやめておく"},
        {19, R"(face a; := "筋肉をつけて男らしくなろう！何をしようかな？")", "ボクシング", "水泳"},
        {20, R"(face a; := "ダイエットに挑戦してみよう！どの方法がいいかな？")", "ボクサー式スリープダイエット", "ヨーグルトダイエット"},
    };
    return openings;
}
// clang-format on

const Opening& OpeningOf(int n) {
    // A linear scan is enough for nineteen rows. Asking for 8, or anything outside the table,
    // throws std::out_of_range and fails the test.
    for (const Opening& o : Openings()) {
        if (o.n == n) return o;
    }
    throw std::out_of_range("no opening " + std::to_string(n));
}

// The draw of the event is a PickU(n, 20). Events 13 to 15 take a second draw to choose the other
// player. Remaining() == 0 confirms that no event draws more than that.
TEST(EventOpening, EveryDrawOpensItsEventWithTheAnswersOnOffer) {
    for (int n = 1; n <= 20; ++n) {
        SCOPED_TRACE(testing::Message() << "n = " << n);
        // Draw 8 is expected to play the shrine, so the expected opening and tag both become 16.
        const int event = n == 8 ? 16 : n;
        // Only the events that bring in the other player push the extra draw. Every other event
        // must leave Aite at 0.
        const bool withAite = event >= 13 && event <= 15;
        const GameState m = ThreePlayers();
        ScriptedRandom rnd{PickU(n, 20)};
        if (withAite) rnd.Push(PickU(kAite, 3));
        Session s;
        const Scene scene = IbentIbent(m, s, rnd);
        EXPECT_EQ(rnd.Remaining(), 0u);

        const Opening& o = OpeningOf(event);
        ASSERT_FALSE(scene.empty());
        // Compares everything but the last step against the table row, then requires that last
        // step to be exactly the two captions on the Ibent buttons, each with an empty second
        // field and a final 0.
        EXPECT_EQ(InTableNotation(scene, 0, scene.size() - 1, kChara, kAite), o.steps);
        const step::ShowChoices offer{
            ButtonSet::Ibent, {{std::string(o.caption0), ""}, {std::string(o.caption1), ""}}, 0};
        EXPECT_EQ(scene.back(), Step{offer}) << Describe(scene.back());

        const std::string tag = std::to_string(event);
        // Both buttons must carry the event's number as their tag. The answer tests later read the
        // event back from that tag.
        EXPECT_EQ(s.workTag, (std::array<std::string, 2>{tag, tag}));
        EXPECT_EQ(s.Aite, withAite ? kAite : 0);
    }
}

TEST(EventOpening, EightOpensTheShrineKeptAsSixteen) {
    for (int n : {8, 16}) {
        const GameState m = ThreePlayers();
        ScriptedRandom rnd{PickU(n, 20)};
        Session s;
        // Stale tags from an earlier square must be overwritten on both buttons, not merely read
        // or left as they were.
        s.workTag = {"3", "14"};  // left by the job square before
        const Scene scene = IbentIbent(m, s, rnd);
        EXPECT_EQ(s.workTag, (std::array<std::string, 2>{"16", "16"}));
        EXPECT_EQ(std::get<step::ShowChoices>(scene.back()).choices.at(0).caption, "左のおみくじを取る");
    }
}

// The message always starts afresh, and the answers wait on the opening's last step.
TEST(EventOpening, OpeningReplacesTheMessageOfTheSquareBefore) {
    for (int n = 1; n <= 20; ++n) {
        GameState m = ThreePlayers();
        // The second draw is pushed for every n even though only events 13 to 15 use it. That is
        // why this test does not check Remaining().
        ScriptedRandom rnd{PickU(n, 20), PickU(kAite, 3)};
        Session s;
        const Scene scene = IbentIbent(m, s, rnd);
        const SceneText seen = RunHeadless(m, scene);
        // A message that began with "\r\n" would mean the opening appended to the previous
        // square's text instead of replacing it with :=.
        EXPECT_FALSE(seen.msg.starts_with("\r\n")) << "n = " << n;
        // The scene must stop at the choices without ending the turn; the turn ends only after an
        // answer.
        EXPECT_FALSE(seen.endTurn);
    }
}

// ---------------------------------------------------------------------------------------------
// The other player

// The Aite a scripted list of draws yields for event 13, or nullopt if it needs more draws.
std::optional<int16_t> AiteFrom(int16_t allno, int16_t chara, std::initializer_list<double> us) {
    // Forces event 13 with PickU(13, 20) and then feeds the given draws for choosing the other
    // player. The fourth player is named so four-player games have a printable name.
    GameState m = ThreePlayers();
    m.Allno = allno;
    m.Chara = chara;
    m.Player[4].Name = "しろう";
    ScriptedRandom rnd{PickU(13, 20)};
    for (double u : us) rnd.Push(u);
    Session s;
    // Running out of script surfaces as std::logic_error from ScriptedRandom. That is taken to
    // mean the given draws did not yet settle an Aite.
    try {
        IbentIbent(m, s, rnd);
    } catch (const std::logic_error&) {
        return std::nullopt;
    }
    // A result is trusted only if the draws were all consumed, so a script that is longer than
    // needed also fails.
    EXPECT_EQ(rnd.Remaining(), 0u) << "drew fewer times than scripted";
    return s.Aite;
}

// With two players the only other one; with three or four each of the others takes one of the equal
// slices of u, and the current player's slice is drawn again.
TEST(EventAite, NeverTheCurrentPlayerAndEachOtherEquallyLikely) {
    // Covers every player count from 2 to 4 and every player on the move. For 3 players with
    // player 2 moving, slices 1 and 3 must name two distinct players, and slice 2 must demand
    // another draw.
    for (int16_t allno = 2; allno <= 4; ++allno) {
        for (int16_t chara = 1; chara <= allno; ++chara) {
            SCOPED_TRACE(testing::Message() << allno << " players, player " << chara << " on the move");
            std::map<int16_t, int> slices;  // which of the allno equal slices of u name which player
            for (int16_t j = 1; j <= allno; ++j) {
                if (j == chara) {
                    // His own slice is thrown away and the next draw decides, split the same way.
                    EXPECT_EQ(AiteFrom(allno, chara, {PickU(j, allno)}), std::nullopt);
                    for (int16_t k = 1; k <= allno; ++k) {
                        if (k == chara) continue;
                        EXPECT_EQ(AiteFrom(allno, chara, {PickU(j, allno), PickU(j, allno), PickU(k, allno)}), k);
                    }
                    continue;
                }
                const auto aite = AiteFrom(allno, chara, {PickU(j, allno)});
                ASSERT_TRUE(aite.has_value());
                EXPECT_NE(*aite, chara);
                ++slices[*aite];
            }
            // Exactly allno − 1 distinct players, each reached by one slice: every other player is
            // equally likely and the current player never is.
            EXPECT_EQ(static_cast<int>(slices.size()), allno - 1) << "every other player can be drawn";
            for (const auto& [player, count] : slices) EXPECT_EQ(count, 1) << "player " << player;
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Every answer, every draw

struct AnswerCard {
    const char* tag;
    // A value of -1 makes CardOf match this card for either button; the shrine is the only event
    // that ignores which button was pressed.
    int button;  // -1: either button plays this answer
    // The number of outcomes of the answer's first draw. CasesCoverEveryFirstDraw requires a Cases
    // row for each outcome from 1 to k, or a single drawless row when k is 0.
    int k;       // the first draw; 0: none
    // The steps every outcome of this answer begins with, before the part that depends on the
    // draws.
    const char* opening;
};

// clang-format off
const std::vector<AnswerCard>& AnswerCards() {
    // Thirty-seven cards: two answers for each of the nineteen events, except the shrine, whose
    // one card serves both buttons.
    static const std::vector<AnswerCard> cards = {
        {"1",  0, 3, R"(face b; := "誰も見てないし・・・ネコババしちゃえ！"; pause)"},
        {"1",  1, 3, R"(face a; := "落ちてるお金は交番に届けないとね"; pause)"},
        {"2",  0, 2, R"(face c; := "男からのラブレターなんかいらないや"; pause)"},
        {"2",  1, 3, R"(face a; := "断るにしても、一度会って話さないとね"; pause)"},
        {"3",  0, 2, R"(face a; := "テレビをつけた・・・"; pause)"},
        {"3",  1, 3, R"(face a; := "身近な本を手に取った"; pause)"},
        {"4",  0, 3, R"(face b; := "せっかくだし、部屋の掃除でもしようかな"; pause)"},
        {"4",  1, 2, R"(face a; := "せっかくだから、寝だめしよう！ZZZzzz・・・"; pause)"},
        {"5",  0, 2, R"(face b; := "よしよし、今ツナ缶あげるからなー"; pause)"},
        {"5",  1, 2, R"(face a; := "すみませーん、この猫なんですけどー"; pause)"},
        {"6",  0, 2, R"(face a; := "宙野リクと言えば、ロン毛がポイントだよな・・・"; pause)"},
        {"6",  1, 2, R"(face a; := "霧野ダンみたいにメッシュを入れてみよう！"; pause)"},
        {"7",  0, 2, R"(face a; person 1 → 28; := "届いたキーホルダーを身に付けてみた・・・"; pause)"},
        {"7",  1, 2, R"(face a; := "こういうのは大抵デマだからな・・・"; pause)"},
        {"9",  0, 2, R"(face a; := "「ハムスターパニック」を見に行った"; pause)"},
        {"9",  1, 2, R"(face a; := "「タイタンニック」を見に行った"; pause)"},
        {"10",  0, 2, R"(face a; := "2度寝した・・・ZZZzzz・・・"; pause)"},
        {"10",  1, 2, R"(face a; := "テレビをつけてみた・・・"; pause)"},
        {"11",  0, 2, R"()"},
        {"11",  1, 3, R"(face a; := "今日こそ勝ってくれタイカース！"; pause)"},
        {"12",  0, 3, R"(face a; := "陶芸に挑戦してみた"; pause)"},
        {"12",  1, 3, R"(face a; person 1 → 25; := "今時パソコンくらい使えないとね"; pause)"},
        {"13",  0, 0, R"(hide slot 4; slot 1 face a; Aite slot 2 face a; := "さぶろうに財布を返した"; pause)"},
        {"13",  1, 0, R"()"},
        {"14",  0, 3, R"(slot 1 face a; Aite slot 2 face a; := "さぶろうに道をたずねてみた・・・"; pause)"},
        {"14",  1, 2, R"(slot 1 face a; Aite slot 2 face a; := "さぶろうと世間話をした・・・"; pause)"},
        {"15",  0, 2, R"(slot 1 face a; Aite slot 2 face a; := "さぶろうに店までの道を説明した"; pause)"},
        {"15",  1, 2, R"(slot 1 face a; Aite slot 2 face a; := "さぶろうと一緒にお店に行ってみた・・・"; pause)"},
        {"16", -1, 5, R"(face a; := "運勢は・・・"; pause)"},
        {"17",  0, 2, R"(face a; := "丁重にお断りした"; pause)"},
        {"17",  1, 3, R"(face b; := "一つ返事でOKした"; pause)"},
        {"18",  0, 2, R"(face b; := "何の話だろう・・・ワクワク"; pause)"},
        {"18",  1, 2, R"(face a; := "どうせアンケート調査か宗教の勧誘だろう"; pause)"},
        {"19",  0, 2, R"(face a; := "ボクシングジムに入門した・・・"; pause)"},
        {"19",  1, 2, R"(face a; := "スイミングスクールに通ってみた"; pause)"},
        {"20",  0, 2, R"(face a; := "ボクサー式スリープダイエットで、寝ながらやせるぞ！"; pause)"},
        {"20",  1, 2, R"(face a; := "ヨーグルトダイエットで、体の中から健康にしてやせよう！"; pause)"},
    };
    return cards;
}
// clang-format on

const AnswerCard& CardOf(const std::string& tag, int button) {
    // Returns the first card for the tag whose button matches or is -1. An unknown tag or button
    // throws std::out_of_range.
    for (const AnswerCard& c : AnswerCards()) {
        if (c.tag == tag && (c.button == button || c.button == -1)) return c;
    }
    throw std::out_of_range("no answer " + tag);
}

struct Case {
    const char* tag;
    int button;                              // -1: each button in turn
    // Each pair is (r, k), pushed as PickU(r, k) in order. Some branches take a second draw, such
    // as the shrine's luck after its fortune, and event 13 takes none.
    std::vector<std::pair<int, int>> draws;  // (r, k) of each draw, in order
    // Only event 14's guided row uses 11. With Like 11, the same draw 1 of 3 that is a refusal at
    // 10 becomes the guided branch.
    int16_t aiteLike;                        // the other player's Like when the answer is given
    // Joined after the card's opening, this must equal the whole scene between the leading
    // HideChoices and the closing Pause{3000}.
    const char* row;                         // what follows the answer's opening, up to the closing pause
};

// The lost wallet is found in month 4: a reward of 4000 yen, a wallet of 40000.
// clang-format off
const std::vector<Case>& Cases() {
    // For events 13 to 15 a row continues past the current player's change with a pause and the
    // other player's notices and "Aite:" change. For the wallet those amounts follow from month 4
    // in ThreePlayers().
    static const std::vector<Case> cases = {
        //tag  button draws           Aite's Like  row: steps; notices; changes (then the other player's part)
        {"1",  0, {{1, 3}},         10, R"(sound "cash"; lbl_Syunyu "10000円の収入"; Money +10000)"},
        {"1",  0, {{2, 3}},         10, R"(face c; hide person 1; sound "miss"; + "突然の突風！お札は飛ばされてしまった・・・"; lbl_State "体力が1DOWN"; Str −1)"},
        {"1",  0, {{3, 3}},         10, R"(person 0 → 13; + "近所のおばちゃんに目撃されてしまった！"; pause; face c; hide person 0; sound "miss"; + "悪い噂が立ってしまった・・・"; lbl_State "好感度が2DOWN"; lbl_Syunyu "10000円の収入"; Like −2, Money +10000)"},
        {"1",  1, {{1, 3}},         10, R"(person 1 → 14; + "ちょうど落とし主が来ていた"; pause; face b; sound "cash"; + "一割いただいた！"; lbl_Syunyu "1000円の収入"; Money +1000)"},
        {"1",  1, {{2, 3}},         10, R"(face b; sound "happy"; + "誉められた"; lbl_State "好感度が2UP"; Like +2)"},
        {"1",  1, {{3, 3}},         10, R"(face b; sound "happy"; + "いい事をしたら気分が良くなった"; lbl_State "体力が1UP"; Str +1)"},
        {"2",  0, {{1, 2}},         10, R"(person 1 → 15; sound "miss"; + "余計に恋心を燃え上がらせてしまった！"; lbl_State "体力が2DOWN"; Str −2)"},
        {"2",  0, {{2, 2}},         10, R"(face b; sound "happy"; + "諦めてくれたらしい・・・きちんと断ったのが良かったみたいだ"; lbl_State "カッコよさが1UP"; Cool +1)"},
        {"2",  1, {{1, 3}},         10, R"(face c; + "それにしても、ゴツイのが来たらどうしよう・・・"; pause; face b; person 1 → 6; sound "happy"; + "あれっ、女の子だ！ラッキー"; lbl_State "体力、好感度が2UP"; Str +2, Like +2)"},
        {"2",  1, {{2, 3}},         10, R"(face c; + "それにしても、ゴツイのが来たらどうしよう・・・"; pause; person 1 → 15; sound "miss2"; + "やっぱり想像通りだった・・・"; lbl_State "体力が3DOWN"; Str −3)"},
        {"2",  1, {{3, 3}},         10, R"(face b; person 1 → 15; sound "happy"; + "同性にも優しいと評判が良くなった"; lbl_State "カッコよさ、好感度が1UP"; Cool +1, Like +1)"},
        {"3",  0, {{1, 2}},         10, R"(face c; sound "tv2"; + "結局お笑い番組を見て終わってしまった"; lbl_State "知力が1DOWN"; Int −1)"},
        {"3",  0, {{2, 2}},         10, R"(face b; sound "tv1"; + "情報番組で最近の流行をチェックした！"; lbl_State "カッコよさが3UP"; Cool +3)"},
        {"3",  1, {{1, 3}},         10, R"(face b; sound "cash"; + "あっ！挟んであった千円札を見つけた！ラッキー"; lbl_Syunyu "1000円の臨時収入"; Money +1000)"},
        {"3",  1, {{2, 3}},         10, R"(face b; + "あっ！宝くじの当選番号が載ってる・・・なんと、大当たりー！！"; pause; face c; sound "miss"; + "・・・と思ったら、去年の雑誌だった"; lbl_Syunyu "体力が1DOWN"; Str −1)"},
        {"3",  1, {{3, 3}},         10, R"(face b; sound "happy"; + "一気に読破した！"; lbl_State "知力が2UP"; Int +2)"},
        {"4",  0, {{1, 3}},         10, R"(sound "happy"; + "一日頑張ったおかげで、すっかりピカピカになった！"; lbl_State "清潔感が3UP"; Clear +3)"},
        {"4",  0, {{2, 3}},         10, R"(sound "cash"; + "部屋のあちこちから硬貨やお札を発見！結構落ちてるもんだなぁ"; lbl_Syunyu "3000円の臨時収入"; Money +3000)"},
        {"4",  0, {{3, 3}},         10, R"(face c; sound "miss"; + "タンスの角に小指をぶつけてしまった"; lbl_State "体力が1DOWN"; Str −1)"},
        {"4",  1, {{1, 2}},         10, R"(face b; sound "happy"; + "いい夢を見られた"; lbl_State "体力が1UP"; Str +1)"},
        {"4",  1, {{2, 2}},         10, R"(face c; sound "miss"; + "寝すぎて、かえって疲れてしまった・・・"; lbl_State "体力が2DOWN"; Str −2)"},
        {"5",  0, {{1, 2}},         10, R"(sound "happy"; + "いい事をして気分が良くなった"; lbl_State "好感度が1UP"; Like +1)"},
        {"5",  0, {{2, 2}},         10, R"(face c; sound "miss"; + "ひっかかれた・・・"; lbl_State "体力が1DOWN"; Str −1)"},
        {"5",  1, {{1, 2}},         10, R"(face b; sound "cash"; + "有名な種類の猫だったらしく、高く売れた"; lbl_Syunyu "10000円の収入"; Money +10000)"},
        {"5",  1, {{2, 2}},         10, R"(face c; sound "miss"; + "やっぱり売れなかった・・・飼ってくれる人を探した"; lbl_State "体力が2DOWN、好感度が2UP"; Str −2, Like +2)"},
        {"6",  0, {{1, 2}},         10, R"(face b; sound "happy"; + "評判は上々だ"; lbl_State "カッコよさが3UP"; lbl_Sisyutu "パーマ代-5000円"; Cool +3, Money −5000)"},
        {"6",  0, {{2, 2}},         10, R"(face c; sound "miss"; + "似合わなかった・・・"; lbl_Sisyutu "パーマ代-5000円"; Money −5000)"},
        {"6",  1, {{1, 2}},         10, R"(face b; sound "happy"; + "ダンには似てないが、これはこれでいい感じだ"; lbl_State "カッコよさが3UP、好感度1UP"; lbl_Sisyutu "パーマ＆メッシュ代-8000円"; Cool +3, Like +1, Money −8000)"},
        {"6",  1, {{2, 2}},         10, R"(face c; sound "miss"; + "大失敗した・・・"; lbl_Sisyutu "パーマ＆メッシュ代-8000円"; Money −8000)"},
        {"7",  0, {{1, 2}},         10, R"(face b; sound "happy"; + "なんとビックリ、背が伸びた！"; lbl_State "カッコよさが3UP"; lbl_Sisyutu "キーホルダー代-10000円"; Cool +3, Money −10000)"},
        {"7",  0, {{2, 2}},         10, R"(face c; sound "miss"; + "やっぱりデマだった・・・"; lbl_Sisyutu "キーホルダー代-10000円"; Money −10000)"},
        {"7",  1, {{1, 2}},         10, R"(face b; sound "happy"; + "やっぱりデマだった・・・買わなくてよかった"; lbl_State "知力が2UP"; Int +2)"},
        {"7",  1, {{2, 2}},         10, R"(face c; sound "miss"; + "キーホルダーを買った友達が背が伸びたらしい・・・買えばよかったかな"; lbl_State "カッコよさが1DOWN"; Cool −1)"},
        {"9",  0, {{1, 2}},         10, R"(face b; sound "happy"; + "予想以上に面白かった！大笑いしてストレス解消"; lbl_State "体力が2UP"; lbl_Sisyutu "映画代-2000円"; Str +2, Money −2000)"},
        {"9",  0, {{2, 2}},         10, R"(face b; sound "cash"; + "ハムスターを飼いたくなった・・・早速購入"; lbl_State "好感度が1UP"; lbl_Sisyutu "映画代+ハムスター飼育費-10000円"; Like +1, Money −10000)"},
        {"9",  1, {{1, 2}},         10, R"(face b; sound "happy"; + "感動した・・・"; lbl_State "知力が1UP"; lbl_Sisyutu "映画代-2000円"; Int +1, Money −2000)"},
        {"9",  1, {{2, 2}},         10, R"(face c; sound "miss"; + "周りはカップルだらけで、悲しくなった"; lbl_State "体力が1DOWN"; lbl_Sisyutu "映画代-2000円"; Str −1, Money −2000)"},
        {"10",  0, {{1, 2}},         10, R"(face b; lbl_State "体力が3UP"; Str +3)"},
        {"10",  0, {{2, 2}},         10, R"(face c; sound "miss"; + "寝すぎた・・・"; lbl_State "体力が1DOWN"; Str −1)"},
        {"10",  1, {{1, 2}},         10, R"(face b; sound "tv1"; + "朝まで生テレビを見た"; lbl_State "知力が2UP"; Int +2)"},
        {"10",  1, {{2, 2}},         10, R"(face c; sound "miss"; + "何もやっていなかった・・・"; lbl_State "体力が1DOWN"; Str −1)"},
        {"11",  0, {{1, 2}},         10, R"(face a; := "頑張れ頑張れシャイアンツー！"; pause; face b; sound "happy"; + "やったー！シャイアンツの勝利だー！！"; lbl_State "体力、好感度が1UP"; lbl_Sisyutu "観戦代-5000円"; Str +1, Like +1, Money −5000)"},
        {"11",  0, {{2, 2}},         10, R"(face b; := "シャイアンツの勝利！タイカースなんて目じゃないぜ！！"; pause; face c; person 1 → 16; person 2 → 16; sound "miss2"; + "タイカースのファンと喧嘩になった"; lbl_State "体力が2DOWN"; lbl_Sisyutu "観戦代-5000円"; Str −2, Money −5000)"},
        {"11",  1, {{1, 3}},         10, R"(face c; sound "miss"; + "今日も負けてしまった・・・"; pause; face b; sound "happy"; + "タイカースファンはこれくらではめげない！気合を入れなおした"; lbl_State "体力が3UP"; lbl_Sisyutu "観戦代-5000円"; Str +3, Money −5000)"},
        {"11",  1, {{2, 3}},         10, R"(face b; sound "happy"; + "何と、タイカースが勝ってしまった！皆で宴会を開いた！"; lbl_Sisyutu "観戦代+宴会代-10000円"; Money −10000)"},
        {"11",  1, {{3, 3}},         10, R"(face c; sound "miss"; + "やっぱり負けてしまった・・・"; lbl_State "体力が1DOWN"; lbl_Sisyutu "観戦代-5000円"; Str −1, Money −5000)"},
        {"12",  0, {{1, 3}},         10, R"(face b; person 1 → 24; sound "happy"; + "意外な才能が開花した！"; lbl_State "カッコよさが3UP"; Cool +3)"},
        {"12",  0, {{2, 3}},         10, R"(face c; person 1 → 18; sound "miss"; + "師匠にしごかれまくった・・・"; lbl_State "体力が2DOWN"; Str −2)"},
        {"12",  0, {{3, 3}},         10, R"(person 1 → 24; + "作品をフリーマーケットに出してみたところ・・・"; pause; face b; sound "cash"; + "高値で売れた！"; lbl_Syunyu "30000円の収入"; Money +30000)"},
        {"12",  1, {{1, 3}},         10, R"(face c; sound "miss"; + "使いこなせなかった・・・"; lbl_State "体力が1DOWN"; lbl_Sisyutu "パソコン代-100000円"; Str −1, Money −100000)"},
        {"12",  1, {{2, 3}},         10, R"(face b; sound "happy"; + "パソコンで生活向上！"; lbl_State "体力、知力、カッコよさ、好感度が2UP"; lbl_Sisyutu "パソコン代-100000円"; Str +2, Int +2, Cool +2, Like +2, Money −100000)"},
        {"12",  1, {{3, 3}},         10, R"(face c; sound "miss"; + "インターネットにはまってしまった"; lbl_Sisyutu "パソコン代+インターネット費用-200000円"; Money −200000)"},
        {"13",  0, {},               10, R"(slot 1 face b; Aite slot 2 face b; sound "happy"; + "お礼に一割もらった！ラッキー"; lbl_Syunyu "4000円の臨時収入"; lbl_State "好感度が1UP"; Like +1, Money +4000; pause; lbl_Syunyu ""; lbl_State ""; sound "cash"; := "さぶろうは"; lbl_Sisyutu "4000円の支出"; Aite: Money −4000)"},
        {"13",  1, {},               10, R"(face a; sound "cash"; := "さぶろうのお金をネコババした！"; lbl_Syunyu "40000円の臨時収入"; Money +40000; pause; Aite slot 4 face c; sound "miss"; lbl_Syunyu ""; := "さぶろうは"; lbl_Sisyutu "40000円の支出"; Aite: Money −40000)"},
        {"14",  0, {{1, 3}},         11, R"(slot 1 face b; Aite slot 2 face b; sound "happy"; + "親切に店まで案内してくれた！"; lbl_State "体力が1UP"; Str +1; pause; sound "happy"; := "さぶろうは"; lbl_State "体力が1DOWN、好感度が2UP"; Aite: Str −1, Like +2)"},
        {"14",  0, {{1, 3}},         10, R"(slot 1 face c; Aite slot 2 face b; sound "miss"; + "教えてもらえなかった・・・"; lbl_State "体力が2DOWN"; Str −2)"},
        {"14",  0, {{2, 3}},         10, R"(slot 1 face b; Aite slot 2 face b; + "教えてもらったとおりに行ってみると・・・"; pause; hide slot 2; slot 1 face c; sound "miss"; + "間違っていた"; lbl_State "体力が2DOWN"; Str −2)"},
        {"14",  0, {{3, 3}},         10, R"(slot 1 face b; Aite slot 2 face b; sound "happy"; + "もっといいお店を紹介してもらった！"; lbl_State "カッコよさが1UP"; Cool +1; pause; sound "happy"; := "さぶろうは"; lbl_State "好感度が2UP"; Aite: Like +2)"},
        {"14",  1, {{1, 2}},         10, R"(slot 1 face b; Aite slot 2 face b; sound "miss"; + "話は盛り上がったが、結局お店には行けなかった"; lbl_State "体力が1DOWN"; Str −1)"},
        {"14",  1, {{2, 2}},         10, R"(slot 1 face b; Aite slot 2 face b; sound "happy"; + "お互いに情報交換をした"; lbl_State "カッコよさが1UP"; Cool +1; pause; := "さぶろうは"; lbl_State "カッコよさが1UP"; Aite: Cool +1)"},
        {"15",  0, {{1, 2}},         10, R"(slot 1 face b; Aite slot 2 face b; sound "happy"; + "感謝された"; lbl_State "好感度が2UP"; Like +2)"},
        {"15",  0, {{2, 2}},         10, R"(slot 1 face c; Aite slot 2 face c; sound "miss"; + "延々と説明したが、分かってもらえなかった・・・"; lbl_State "体力が1DOWN"; Str −1; pause; sound "miss"; := "さぶろうは"; lbl_State "知力が1DOWN"; Aite: Int −1)"},
        {"15",  1, {{1, 2}},         10, R"(slot 1 face b; Aite slot 2 face b; sound "happy"; + "楽しかった"; lbl_State "カッコよさ、好感度が2UP"; lbl_Sisyutu "買い物代-10000円"; Cool +2, Like +2, Money −10000; pause; sound "happy"; := "さぶろうは"; lbl_State "カッコよさが2UP"; lbl_Sisyutu "買い物代-10000円"; Aite: Cool +2, Money −10000)"},
        {"15",  1, {{2, 2}},         10, R"(slot 1 face c; Aite slot 2 face c; sound "miss"; + "お店は休みだった・・・"; lbl_State "体力が2DOWN"; Str −2; pause; sound "miss"; := "さぶろうは"; lbl_State "体力が1DOWN"; Aite: Str −1)"},
        {"16", -1, {{1, 5}, {1, 3}}, 10, R"(face b; sound "happy"; + "大吉だ！"; pause; sound "happy"; + "急にモテモテになった！"; lbl_State "カッコよさが30UP"; Cool +30)"},
        {"16", -1, {{1, 5}, {2, 3}}, 10, R"(face b; sound "happy"; + "大吉だ！"; pause; sound "cash"; + "宝くじが大当たりした！"; lbl_Syunyu "1000000円の臨時収入"; Money +1000000)"},
        {"16", -1, {{1, 5}, {3, 3}}, 10, R"(face b; sound "happy"; + "大吉だ！"; pause; sound "happy"; + "何だか健康になったみたいだ！"; lbl_State "体力が30UP"; Str +30)"},
        {"16", -1, {{2, 5}, {1, 3}}, 10, R"(face c; sound "miss2"; + "大凶だ！"; pause; sound "miss"; + "急に熱が出てきた！"; lbl_State "体力が10DOWN"; Str −10)"},
        {"16", -1, {{2, 5}, {2, 3}}, 10, R"(face c; sound "miss2"; + "大凶だ！"; pause; sound "miss"; + "あっ、お財布が無い！"; lbl_Syunyu "30000円の支出"; Money −30000)"},
        {"16", -1, {{2, 5}, {3, 3}}, 10, R"(face c; sound "miss2"; + "大凶だ！"; pause; person 1 → 23; sound "pet"; + "犬のウンコを踏んでしまった！"; lbl_State "カッコよさ、清潔感が3DOWN"; Cool −3, Clear −3)"},
        {"16", -1, {{3, 5}},         10, R"(face a; + "中吉だ！"; pause; sound "cash"; + "足元に1000円札を発見！ささやかな幸運だ"; lbl_Syunyu "1000円の臨時収入"; Money +1000)"},
        {"16", -1, {{4, 5}, {1, 5}}, 10, R"(face a; + "末吉だ！・・・ま、こんなもんかな"; lbl_State "体力が1UP"; Str +1)"},
        {"16", -1, {{4, 5}, {2, 5}}, 10, R"(face a; + "末吉だ！・・・ま、こんなもんかな"; lbl_State "知力が1UP"; Int +1)"},
        {"16", -1, {{4, 5}, {3, 5}}, 10, R"(face a; + "末吉だ！・・・ま、こんなもんかな"; lbl_State "カッコよさが1UP"; Cool +1)"},
        {"16", -1, {{4, 5}, {4, 5}}, 10, R"(face a; + "末吉だ！・・・ま、こんなもんかな"; lbl_State "清潔感が1UP"; Clear +1)"},
        {"16", -1, {{4, 5}, {5, 5}}, 10, R"(face a; + "末吉だ！・・・ま、こんなもんかな"; lbl_State "好感度が1UP"; Like +1)"},
        {"16", -1, {{5, 5}, {1, 5}}, 10, R"(face a; + "末吉だ！・・・ま、こんなもんかな"; lbl_State "体力が1UP"; Str +1)"},
        {"16", -1, {{5, 5}, {2, 5}}, 10, R"(face a; + "末吉だ！・・・ま、こんなもんかな"; lbl_State "知力が1UP"; Int +1)"},
        {"16", -1, {{5, 5}, {3, 5}}, 10, R"(face a; + "末吉だ！・・・ま、こんなもんかな"; lbl_State "カッコよさが1UP"; Cool +1)"},
        {"16", -1, {{5, 5}, {4, 5}}, 10, R"(face a; + "末吉だ！・・・ま、こんなもんかな"; lbl_State "清潔感が1UP"; Clear +1)"},
        {"16", -1, {{5, 5}, {5, 5}}, 10, R"(face a; + "末吉だ！・・・ま、こんなもんかな"; lbl_State "好感度が1UP"; Like +1)"},
        {"17",  0, {{1, 2}},         10, R"(face c; sound "miss"; + "何と、怪しいオヤジは有名なカメラマンだった！断って損した・・・"; lbl_State "体力、好感度が1DOWN"; Str −1, Like −1)"},
        {"17",  0, {{2, 2}},         10, R"(face b; sound "happy"; + "数日後、ニュースで例のオヤジが詐欺師だったと判明！断ってよかったね"; lbl_State "知力が3UP"; Int +3)"},
        {"17",  1, {{1, 3}},         10, R"(face a; hide person 1; + "「まず、最初に手数料がいるんだよー」お金を払って待つこと数日・・・"; pause; face c; sound "miss2"; + "連絡は無い・・・だまされた！"; lbl_State "知力が2DOWN"; lbl_Sisyutu "-10000円"; Int −2, Money −10000)"},
        {"17",  1, {{2, 3}},         10, R"(face c; hide person 1; + "やっぱり怪しい仕事だった・・・慌てて逃げ出した"; lbl_State "体力が3DOWN"; Str −3)"},
        {"17",  1, {{3, 3}},         10, R"(face b; sound "happy"; + "怪しいオヤジは、何と有名なカメラマンだった！"; lbl_State "カッコよさが2UP"; lbl_Syunyu "報酬30000円"; Cool +2, Money +30000)"},
        {"18",  0, {{1, 2}},         10, R"(face c; sound "miss"; + "アンケート調査だった・・・"; lbl_State "好感度が1UP"; Like +1)"},
        {"18",  0, {{2, 2}},         10, R"(face b; sound "love"; + "楽しくお話をした・・・"; pause; face c; hide person 1; sound "miss"; + "気が付くと、高い英会話教材を買ってしまっていた！"; lbl_State "知力が10UP"; lbl_Sisyutu "英会話教材代-100000円"; Int +10, Money −100000)"},
        {"18",  1, {{1, 2}},         10, R"(face c; sound "miss"; + "しかし、よく見ると彼女は中学の時の同級生！・・・しまった"; lbl_State "好感度が2DOWN"; Like −2)"},
        {"18",  1, {{2, 2}, {1, 2}}, 10, R"(face c; sound "miss"; + "しつこく追いかけられた・・・"; pause; face b; hide person 1; + "何とか逃げ切った"; face c; sound "miss"; + "・・・あっ、財布が無い！"; lbl_State "体力が2DOWN"; lbl_Sisyutu "財布の中身-15000円"; Str −2, Money −15000)"},
        {"18",  1, {{2, 2}, {2, 2}}, 10, R"(face c; sound "miss"; + "しつこく追いかけられた・・・"; pause; face b; hide person 1; + "何とか逃げ切った"; face b; sound "happy"; + "いい運動になった"; lbl_State "体力が2UP"; Str +2)"},
        {"19",  0, {{1, 2}},         10, R"(face c; sound "miss"; + "ボコボコに殴られた・・・"; lbl_State "カッコよさ、好感度が2DOWN"; Cool −2, Like −2)"},
        {"19",  0, {{2, 2}},         10, R"(face b; sound "happy"; + "ひ弱君から卒業、たくましくなった！"; lbl_State "体力、カッコよさが3UP"; Str +3, Cool +3)"},
        {"19",  1, {{1, 2}},         10, R"(face c; sound "miss"; + "おぼれた・・・"; lbl_State "体力が2DOWN"; Str −2)"},
        {"19",  1, {{2, 2}},         10, R"(face b; sound "happy"; + "筋肉がついて体重も減った！"; lbl_State "体力、カッコよさが2UP"; Str +2, Cool +2)"},
        {"20",  0, {{1, 2}},         10, R"(face c; sound "miss"; + "食っちゃ寝の生活をしてしまい、かえって太ってしまった・・・"; lbl_State "カッコよさ、好感度が2DOWN"; lbl_Sisyutu "薬代-8000円"; Cool −2, Like −2, Money −8000)"},
        {"20",  0, {{2, 2}},         10, R"(face c; + "なかなか効果が出ないなぁ・・・でも、もうちょっと続けてみよう"; pause; face b; sound "happy"; + "続けたかいがあって、効果が現れた！"; lbl_State "カッコよさが3UP"; lbl_Sisyutu "薬代-24000円"; Cool +3, Money −24000)"},
        {"20",  1, {{1, 2}},         10, R"(face c; sound "miss"; + "お腹がゆるくなってしまった・・・"; lbl_State "体力、清潔感が2DOWN"; lbl_Sisyutu "ヨーグルト代-3000円"; Str −2, Clear −2, Money −3000)"},
        {"20",  1, {{2, 2}},         10, R"(face b; sound "happy"; + "お腹も快調、体重も減ってきたみたいだ"; lbl_State "体力、カッコよさが1UP"; lbl_Sisyutu "ヨーグルト代-3000円"; Str +1, Cool +1, Money −3000)"},
    };
    return cases;
}
// clang-format on

std::vector<int> Buttons(const Case& c) {
    // Expands a row marked -1 into one run per button, so each shrine row is checked under both
    // buttons.
    return c.button == -1 ? std::vector<int>{0, 1} : std::vector<int>{c.button};
}

// Each row is replayed on a fresh three-player game with the Aite's Like set and its draws
// scripted. Remaining() == 0 catches a row whose branch takes fewer draws than listed; a branch
// taking more would throw from ScriptedRandom.
TEST(EventAnswer, EveryRowPlaysAsDesigned) {
    int played = 0;
    for (const Case& c : Cases()) {
        for (const int button : Buttons(c)) {
            std::ostringstream draws;
            for (const auto& [r, k] : c.draws) draws << " " << r << "/" << k;
            SCOPED_TRACE(testing::Message() << "event " << c.tag << ", button " << button << ", draws" << draws.str()
                                            << ", Aite's Like " << c.aiteLike);
            GameState m = ThreePlayers();
            m.Player[kAite].Like = c.aiteLike;
            const GameState before = m;
            ScriptedRandom rnd{};
            for (const auto& [r, k] : c.draws) rnd.Push(PickU(r, k));

            // The scene is built first; the changes only reach m when RunHeadless plays its
            // ApplyState steps below, which is why before is taken ahead of that.
            const Scene scene = btn_Ibent_Click(m, EventSession(c.tag), button, rnd);
            EXPECT_EQ(rnd.Remaining(), 0u) << "fewer draws than the row needs";
            ASSERT_GE(scene.size(), 3u);
            // Every answer begins by hiding the choices and ends with a 3000 ms pause and EndTurn.
            // Only the steps between them depend on the event.
            EXPECT_EQ(scene.front(), Step{step::HideChoices{ButtonSet::Ibent}});
            EXPECT_EQ(scene[scene.size() - 2], Step{step::Pause{3000}});
            EXPECT_EQ(scene.back(), Step{step::EndTurn{}});
            EXPECT_EQ(InTableNotation(scene, 1, scene.size() - 2, kChara, kAite),
                      Joined(CardOf(c.tag, button).opening, c.row));

            const SceneText seen = RunHeadless(m, scene);
            // Playing the scene must end the turn exactly once.
            EXPECT_EQ(seen.endTurns, 1);
            EXPECT_EQ(m.Player[1].Money, before.Player[1].Money) << "a bystander's money changed";
            EXPECT_EQ(m.Player[1].Str, before.Player[1].Str);
            ++played;
        }
    }
    // Guards against an empty Cases() table passing vacuously.
    EXPECT_GT(played, 0);
}

// The table above holds a row for every value of every answer's first draw.
TEST(EventAnswer, CasesCoverEveryFirstDraw) {
    for (const AnswerCard& card : AnswerCards()) {
        // Cards marked -1 are checked for both buttons, since Cases rows marked -1 apply to
        // either.
        for (const int button : card.button == -1 ? std::vector<int>{0, 1} : std::vector<int>{card.button}) {
            std::set<int> firsts;
            for (const Case& c : Cases()) {
                if (std::string(c.tag) != card.tag || (c.button != button && c.button != -1)) continue;
                // A row with no draws counts as first draw 0, which is the value expected when the
                // card's k is 0.
                firsts.insert(c.draws.empty() ? 0 : c.draws.front().first);
                if (!c.draws.empty()) {
                    // Every row for an answer must open with a draw of the card's k outcomes; rows
                    // could not agree with the game if one row used a different k.
                    EXPECT_EQ(c.draws.front().second, card.k) << card.tag;
                }
            }
            std::set<int> expected;
            // For k = 3 the set expected is {1, 2, 3}; for k = 0 it is {0}, the single row of an
            // answer that draws nothing.
            for (int r = card.k == 0 ? 0 : 1; r <= card.k; ++r) expected.insert(r);
            EXPECT_EQ(firsts, expected) << "event " << card.tag << ", button " << button;
        }
    }
    std::set<std::string> tags;
    for (const AnswerCard& card : AnswerCards()) tags.insert(card.tag);
    // Nineteen distinct tags: events 1 to 20 without 8.
    EXPECT_EQ(tags.size(), 19u);
}

// ---------------------------------------------------------------------------------------------
// Notices against changes, over every branch an answer can take

// Events write one notice without が ("好感度1UP"); it reads as the others do.
std::optional<std::array<int, 5>> ParseStatusNotice(std::string_view s) {
    return glimrow::notices::ParseStatusNotice(s, true);
}
using glimrow::notices::ConsumeNumber;
using glimrow::notices::ConsumePrefix;

// "10000円の収入", "1000円の臨時収入", "30000円の支出", "観戦代+宴会代-10000円", "-10000円", "報酬30000円".
std::optional<int32_t> ParseMoneyNotice(std::string_view s) {
    // Accepts three forms and rejects all else. A leading number followed by an income or expense
    // suffix; 報酬 followed by a number and 円; or text whose last '-' is followed by a number and 円,
    // with everything before that '-' ignored.
    std::string_view rest = s;
    if (auto n = ConsumeNumber(rest)) {
        // 1000円の臨時収入 gives +1000 and 30000円の支出 gives −30000. A number followed by any other text
        // returns nullopt rather than trying the later forms.
        if (rest == "円の収入" || rest == "円の臨時収入") return *n;
        if (rest == "円の支出") return -*n;
        return std::nullopt;
    }
    rest = s;
    if (ConsumePrefix(rest, "報酬")) {
        auto n = ConsumeNumber(rest);
        if (n && rest == "円") return *n;
        return std::nullopt;
    }
    // Taking the last '-' lets an itemised expense like パソコン代+インターネット費用-200000円 read as −200000;
    // the '+' between the items is ignored.
    const size_t minus = s.rfind('-');
    if (minus == std::string_view::npos) return std::nullopt;
    rest = s.substr(minus + 1);
    auto n = ConsumeNumber(rest);
    if (n && rest == "円") return -*n;
    return std::nullopt;
}

TEST(EventNotices, ParsersReadTheNoticeForms) {
    // The array order is Str, Int, Cool, Clear, Like. So 体力、知力、カッコよさ、好感度が2UP leaves only Clear at
    // 0, and a pair joined by 、 (1DOWN then 2UP) gives −1 and +2.
    EXPECT_EQ(ParseStatusNotice("体力、知力、カッコよさ、好感度が2UP"), (std::array<int, 5>{2, 2, 2, 0, 2}));
    EXPECT_EQ(ParseStatusNotice("体力が1DOWN、好感度が2UP"), (std::array<int, 5>{-1, 0, 0, 0, 2}));
    EXPECT_EQ(ParseStatusNotice("カッコよさが3UP、好感度1UP"), (std::array<int, 5>{0, 0, 3, 0, 1}));
    EXPECT_EQ(ParseStatusNotice("カッコよさが30UP"), (std::array<int, 5>{0, 0, 30, 0, 0}));
    // A count without UP or DOWN, and a money notice, are both rejected. That keeps a status check
    // from passing on the wrong label.
    EXPECT_EQ(ParseStatusNotice("知力が2"), std::nullopt);
    EXPECT_EQ(ParseStatusNotice("10000円の収入"), std::nullopt);
    EXPECT_EQ(ParseMoneyNotice("1000000円の臨時収入"), 1000000);
    EXPECT_EQ(ParseMoneyNotice("30000円の支出"), -30000);
    EXPECT_EQ(ParseMoneyNotice("パソコン代+インターネット費用-200000円"), -200000);
    EXPECT_EQ(ParseMoneyNotice("-10000円"), -10000);
    EXPECT_EQ(ParseMoneyNotice("報酬30000円"), 30000);
    EXPECT_EQ(ParseMoneyNotice("体力が1DOWN"), std::nullopt);
}

// Hands out a script, then u = 0 for every further draw while counting them, so an explorer can
// learn how many draws a branch takes.
class ExploringRandom final : public Random {
public:
    explicit ExploringRandom(std::vector<double> script) : script_(std::move(script)) {}
    // Past the script every draw is 0.0 and counted, so a run with a too-short script still
    // completes and reports how many more draws it wanted.
    double Next() override { return next_ < script_.size() ? script_[next_++] : (++extra_, 0.0); }
    int extra() const { return extra_; }

private:
    std::vector<double> script_;
    size_t next_ = 0;
    int extra_ = 0;
};

// Calls visit(draws) for every sequence of draws an answer can take. Each draw tries sixty equal
// slices of u, enough to yield every r of a draw of 2, 3 or 5.
void EveryBranch(const std::function<int(const std::vector<double>&)>& extraDraws,
                 const std::function<void(const std::vector<double>&)>& visit, std::vector<double> prefix = {}) {
    // The branch is complete when replaying the prefix needs no draw beyond it. Only then is it
    // visited; otherwise each slice of the next draw is tried in turn.
    if (extraDraws(prefix) == 0) {
        visit(prefix);
        return;
    }
    // Sixty is divisible by 2, 3 and 5, so each outcome of such a draw gets an equal number of
    // slices (30, 20 or 12). Outcomes therefore repeat: two draws of 5 are visited 3600 times.
    for (int j = 1; j <= 60; ++j) {
        prefix.push_back(PickU(j, 60));
        // prefix is taken by value and restored by pop_back, so sibling branches start from the
        // same draws.
        EveryBranch(extraDraws, visit, prefix);
        prefix.pop_back();
    }
}

// Notices shown in a label other than their own, as the players have always seen them: (event, text).
const std::set<std::pair<std::string, std::string>> kStatusInIncomeLabel = {{"3", "体力が1DOWN"}};
// Event 16's 30000円の支出 appears in lbl_Syunyu; it is exempt from the rule that the income label
// only accompanies a gain.
const std::set<std::pair<std::string, std::string>> kExpenseInIncomeLabel = {{"16", "30000円の支出"}};

// Plays every branch of every answer of every event and checks at each ApplyState that the labels
// on screen name exactly the change it makes. Tags with no event just contribute no moments.
TEST(EventNotices, EveryNoticeNamesExactlyTheChange) {
    int moments = 0;
    for (int event = 1; event <= 20; ++event) {
        const std::string tag = std::to_string(event);
        for (const int button : {0, 1}) {
            // Like 11 is included so event 14's guided branch, reachable only above 10, is
            // explored too.
            for (const int16_t aiteLike : {int16_t{10}, int16_t{11}}) {
                GameState start = ThreePlayers();
                start.Player[kAite].Like = aiteLike;
                // Each replay gets a fresh ExploringRandom and the unchanged start state, so
                // exploring one branch cannot disturb the next.
                auto play = [&](const std::vector<double>& draws, int* extra) {
                    ExploringRandom rnd(draws);
                    Scene scene = btn_Ibent_Click(start, EventSession(tag), button, rnd);
                    if (extra) *extra = rnd.extra();
                    return scene;
                };
                auto extraDraws = [&](const std::vector<double>& draws) {
                    int extra = 0;
                    play(draws, &extra);
                    return extra;
                };
                EveryBranch(extraDraws, [&](const std::vector<double>& draws) {
                    const Scene scene = play(draws, nullptr);
                    std::ostringstream trace;
                    for (double u : draws) trace << " " << u;
                    SCOPED_TRACE(testing::Message() << "event " << tag << ", button " << button << ", Like " << aiteLike
                                                    << ", u" << trace.str());
                    // At every SetState: what the labels show then, and what that call changes.
                    for (size_t i = 0; i < scene.size(); ++i) {
                        const auto* apply = std::get_if<step::ApplyState>(&scene[i]);
                        if (apply == nullptr) continue;
                        ++moments;
                        ASSERT_TRUE(apply->cno == kChara || apply->cno == kAite)
                            << "SetState for player " << apply->cno;
                        GameState m = start;
                        // Plays the steps before the change on a copy to capture what the labels
                        // show at that moment, then applies the single ApplyState alone. The
                        // difference is exactly what this call changes.
                        const SceneText shown = RunHeadless(m, Scene(scene.begin(), scene.begin() + i));
                        const PlayerRecord was = m.Player[apply->cno];
                        RunHeadless(m, Scene{scene[i]});
                        const PlayerRecord& now = m.Player[apply->cno];
                        const std::array<int, 5> change = {now.Str - was.Str, now.Int - was.Int, now.Cool - was.Cool,
                                                           now.Clear - was.Clear, now.Like - was.Like};
                        // Love has no notice, so no event may change it.
                        EXPECT_EQ(now.Love, was.Love);

                        std::string status = shown.state;
                        std::string income = shown.syunyu;
                        // When the income label holds event 3's misplaced status notice, the state
                        // label must be empty. The notice is then read as the status and no longer
                        // counts as income.
                        if (kStatusInIncomeLabel.contains({tag, shown.syunyu})) {
                            EXPECT_EQ(shown.state, "");
                            status = shown.syunyu;
                            income.clear();
                        }
                        // An empty status label allows no change at all. Event 13 clears 好感度 and
                        // the income label before the owner's loss so the Aite's change is read
                        // against his own notice only.
                        if (status.empty()) {
                            EXPECT_EQ(change, (std::array<int, 5>{})) << "a change with no status notice";
                        } else {
                            EXPECT_EQ(ParseStatusNotice(status), change) << status;
                        }

                        // Only one money label may be showing at a change, so each amount is
                        // checked against a single notice.
                        EXPECT_FALSE(!income.empty() && !shown.sisyutu.empty()) << "two money notices";
                        const std::string& money = income.empty() ? shown.sisyutu : income;
                        const int32_t moneyChange = now.Money - was.Money;
                        if (money.empty()) {
                            EXPECT_EQ(moneyChange, 0) << "money changed with no money notice";
                        } else {
                            EXPECT_EQ(ParseMoneyNotice(money), moneyChange) << money;
                        }
                        if (!shown.sisyutu.empty()) {
                            EXPECT_LT(moneyChange, 0) << "income in the expense label";
                        }
                        // An expense shown in the income label must still be a gain unless it is
                        // listed in kExpenseInIncomeLabel; event 16's lost wallet is the one
                        // listed.
                        if (!income.empty() && !kExpenseInIncomeLabel.contains({tag, income})) {
                            EXPECT_GT(moneyChange, 0) << "an expense in the income label";
                        }
                    }
                });
            }
        }
    }
    // Guards against exploring nothing, for example if every branch stopped before reaching an
    // ApplyState.
    EXPECT_GT(moments, 0);
}

// ---------------------------------------------------------------------------------------------
// The other player's part, the wallet, the salon, the shrine

// Events 13 to 15: the other player's values change only after a pause that follows the current
// player's change, so his notice is read after the player's own.
TEST(EventAite, OtherPlayersChangeComesAfterThePause) {
    int parts = 0;
    for (const Case& c : Cases()) {
        const std::string tag = c.tag;
        // Runs only the rows of events 13 to 15; their button fields are 0 or 1, so each row is a
        // single run.
        if (tag != "13" && tag != "14" && tag != "15") continue;
        GameState m = ThreePlayers();
        m.Player[kAite].Like = c.aiteLike;
        ScriptedRandom rnd{};
        for (const auto& [r, k] : c.draws) rnd.Push(PickU(r, k));
        const Scene scene = btn_Ibent_Click(m, EventSession(tag), c.button, rnd);
        std::optional<size_t> charaChange;
        for (size_t i = 0; i < scene.size(); ++i) {
            const auto* apply = std::get_if<step::ApplyState>(&scene[i]);
            if (apply == nullptr) continue;
            if (apply->cno == kChara) {
                // The current player is changed at most once per branch, and the other player's
                // change must come later.
                EXPECT_FALSE(charaChange.has_value()) << "one change for the player";
                charaChange = i;
                continue;
            }
            ++parts;
            EXPECT_EQ(apply->cno, kAite);
            ASSERT_TRUE(charaChange.has_value()) << "the other player changed first in event " << tag;
            // The step right after the current player's change must be the standard 1500 ms pause,
            // before the other player's notices replace the labels.
            EXPECT_EQ(scene[*charaChange + 1], Step{step::Pause{1500}}) << "event " << tag;
        }
    }
    // 13: both answers; 14: guided, a better shop, small talk r = 2; 15: the explanation that failed and
    // both outcomes of going along.
    EXPECT_EQ(parts, 8);
}

TEST(EventWallet, MonthFourMovesFourThousandAndFortyThousand) {
    struct Expect {
        int button;
        std::string found, owner;
        int32_t amount;
    };
    for (const Expect& e : {Expect{0, "4000円の臨時収入", "4000円の支出", 4000},
                            Expect{1, "40000円の臨時収入", "40000円の支出", 40000}}) {
        SCOPED_TRACE(testing::Message() << "button " << e.button);
        GameState m = ThreePlayers();
        const GameState before = m;
        ScriptedRandom rnd{};
        const Scene scene = btn_Ibent_Click(m, EventSession("13"), e.button, rnd);
        // Splits the wallet scene at its first ApplyState, which is the finder's: the income label
        // and the finder's gain are checked there, with the owner not yet touched.
        ptrdiff_t firstChange = -1;
        for (size_t i = 0; i < scene.size(); ++i) {
            if (std::holds_alternative<step::ApplyState>(scene[i])) {
                firstChange = static_cast<ptrdiff_t>(i);
                break;
            }
        }
        ASSERT_GE(firstChange, 0);
        GameState mid = m;
        const SceneText finder = RunHeadless(mid, Scene(scene.begin(), scene.begin() + firstChange + 1));
        EXPECT_EQ(finder.syunyu, e.found);
        EXPECT_EQ(mid.Player[kChara].Money, before.Player[kChara].Money + e.amount);
        EXPECT_EQ(mid.Player[kAite].Money, before.Player[kAite].Money);

        const SceneText all = RunHeadless(m, scene);
        EXPECT_EQ(all.sisyutu, e.owner);
        EXPECT_EQ(all.syunyu, "");
        // The other player's part restarts the message with :=, so only the name heading his
        // notice remains.
        EXPECT_EQ(all.msg, "さぶろうは");
        EXPECT_EQ(m.Player[kChara].Money, before.Player[kChara].Money + e.amount);
        EXPECT_EQ(m.Player[kAite].Money, before.Player[kAite].Money - e.amount);
        int64_t total = 0, totalBefore = 0;
        for (int p = 1; p <= 3; ++p) {
            total += m.Player[p].Money;
            totalBefore += before.Player[p].Money;
        }
        // Money moves only from owner to finder: the three players' total is the same before and
        // after.
        EXPECT_EQ(total, totalBefore);
    }
}

TEST(EventWallet, AmountsFollowTheMonthWithoutOverflow) {
    struct Month {
        int16_t month;
        int32_t reward, wallet;
    };
    // Reward and wallet are 1000 and 10000 times the month. The largest int16_t month, 32767,
    // gives 327670000, which still fits an int32_t and leaves the owner at 10000 − 327670000.
    for (const Month& c : {Month{1, 1000, 10000}, Month{99, 99000, 990000}, Month{32767, 32767000, 327670000}}) {
        for (const int button : {0, 1}) {
            SCOPED_TRACE(testing::Message() << "month " << c.month << ", button " << button);
            GameState m = ThreePlayers();
            m.NowMonth = c.month;
            const int32_t amount = button == 0 ? c.reward : c.wallet;
            ScriptedRandom rnd{};
            const SceneText seen = RunHeadless(m, btn_Ibent_Click(m, EventSession("13"), button, rnd));
            EXPECT_EQ(seen.sisyutu, std::to_string(amount) + "円の支出");
            EXPECT_EQ(m.Player[kChara].Money, 10000 + amount);
            EXPECT_EQ(m.Player[kAite].Money, 10000 - amount);  // may go below zero; nothing checks it
        }
    }
}

TEST(EventSalon, OtherPlayersLikeOfTenRefusesElevenGuides) {
    struct Like {
        int16_t like;
        const char* line;
        int16_t charaStr, aiteStr, aiteLike;
    };
    for (const Like& c :
         {Like{10, "教えてもらえなかった・・・", 8, 10, 10}, Like{11, "親切に店まで案内してくれた！", 11, 9, 13}}) {
        SCOPED_TRACE(testing::Message() << "Like " << c.like);
        GameState m = ThreePlayers();
        m.Player[kAite].Like = c.like;
        ScriptedRandom rnd{PickU(1, 3)};
        const Scene scene = btn_Ibent_Click(m, EventSession("14"), 0, rnd);
        // Describe(scene) is searched for the line rather than compared whole; the full rows are
        // covered in Cases.
        EXPECT_NE(Describe(scene).find(c.line), std::string::npos) << Describe(scene);
        RunHeadless(m, scene);
        EXPECT_EQ(m.Player[kChara].Str, c.charaStr);
        EXPECT_EQ(m.Player[kAite].Str, c.aiteStr);
        EXPECT_EQ(m.Player[kAite].Like, c.aiteLike);
    }
}

// Fortunes 4 and 5 of 5 must read the same. The second draw picks which value rises, 1 for Str and
// 5 for Like, with no sound played, and both buttons must yield identical scenes.
TEST(EventShrine, FourAndFiveAreBothSueKichiWhicheverButton) {
    for (const int f : {4, 5}) {
        for (const int r : {1, 5}) {
            std::string scenes[2];
            for (const int button : {0, 1}) {
                GameState m = ThreePlayers();
                ScriptedRandom rnd{PickU(f, 5), PickU(r, 5)};
                const Scene scene = btn_Ibent_Click(m, EventSession("16"), button, rnd);
                EXPECT_EQ(rnd.Remaining(), 0u);
                scenes[button] = Describe(scene);
                const SceneText seen = RunHeadless(m, scene);
                // Appended lines follow a "\r\n" after the opening's 運勢は・・・, with nothing else
                // added between them.
                EXPECT_EQ(seen.msg, "運勢は・・・\r\n末吉だ！・・・ま、こんなもんかな");
                EXPECT_TRUE(seen.sounds.empty());
                EXPECT_EQ(seen.state, r == 1 ? "体力が1UP" : "好感度が1UP");
            }
            EXPECT_EQ(scenes[0], scenes[1]) << "f = " << f;
        }
    }
}

// The fortune is drawn before its luck: read the other way round, 2 then 1 would be 大吉's lottery win.
TEST(EventShrine, FortuneIsDrawnFirst) {
    GameState m = ThreePlayers();
    // First 2 of 5 for the fortune, then 1 of 3 for the luck; the fever takes Str from 10 to 0.
    ScriptedRandom rnd{PickU(2, 5), PickU(1, 3)};
    const SceneText seen = RunHeadless(m, btn_Ibent_Click(m, EventSession("16"), 1, rnd));
    EXPECT_EQ(seen.msg, "運勢は・・・\r\n大凶だ！\r\n急に熱が出てきた！");
    EXPECT_EQ(m.Player[kChara].Str, 0);
}

// ---------------------------------------------------------------------------------------------
// Tags and buttons

TEST(EventTags, TagsNamingNoEventPlayOnlyTheClosingPause) {
    const Scene expected = {step::HideChoices{ButtonSet::Ibent}, step::Pause{3000}, step::EndTurn{}};
    // Only a tag that is exactly an answered event's number plays an answer. A leading zero, a
    // sign, surrounding spaces, out-of-range numbers, 8 and non-numbers all yield the bare
    // closing.
    for (const char* tag : {"8", "0", "21", "", "abc", " 1", "01", "16 ", "+3"}) {
        for (const int button : {0, 1}) {
            SCOPED_TRACE(testing::Message() << "tag \"" << tag << "\", button " << button);
            const GameState m = ThreePlayers();
            ScriptedRandom rnd{};  // throws if anything is drawn
            const Scene s = btn_Ibent_Click(m, EventSession(tag), button, rnd);
            // Compared through Describe, so a mismatch prints both scenes in readable form.
            EXPECT_EQ(Describe(s), Describe(expected));
        }
    }
}

// The event comes from the Tag of the button pressed; the button picks the answer.
TEST(EventTags, EachButtonReadsItsOwnTag) {
    GameState m = ThreePlayers();
    Session s = EventSession("4");
    // Button 0 keeps tag 4 and button 1 gets 19; each press must play its own tag's event with the
    // answer its index selects.
    s.workTag[1] = "19";
    // The two draws are shared across the two presses, one each. Only the answers' opening lines
    // are checked, so the outcome each draw picks does not matter here.
    ScriptedRandom rnd{PickU(1, 2), PickU(1, 2)};
    EXPECT_NE(Describe(btn_Ibent_Click(m, s, 0, rnd)).find("せっかくだし、部屋の掃除でもしようかな"),
              std::string::npos);
    EXPECT_NE(Describe(btn_Ibent_Click(m, s, 1, rnd)).find("スイミングスクールに通ってみた"), std::string::npos);
}

TEST(EventTags, OnlyTheAnswerButtonsAnswer) {
    GameState m = ThreePlayers();
    Session s = EventSession("4");
    ScriptedRandom rnd{};
    // Each refusal uses an empty script, so it must also draw nothing. Only the Ibent buttons 0
    // and 1 answer, while the work buttons and indexes 2 and −1 are ignored.
    EXPECT_TRUE(AnswerEvent(m, s, ButtonSet::Work, 0, rnd).empty());
    EXPECT_TRUE(AnswerEvent(m, s, ButtonSet::Ibent, 2, rnd).empty());
    EXPECT_TRUE(AnswerEvent(m, s, ButtonSet::Ibent, -1, rnd).empty());
    ScriptedRandom one{PickU(1, 3)};
    // The same session answers once given button 0 of the Ibent set and the one draw of 3 event
    // 4's first answer needs.
    EXPECT_FALSE(AnswerEvent(m, s, ButtonSet::Ibent, 0, one).empty());
}

}  // namespace
}  // namespace glimrow
