// The women's catalogue: the tables as the designers wrote them, read where they stand.
#include "squares/girls.h"

#include <array>

namespace glimrow {

namespace {

// One row of the women's catalogue. NumberedInOrder below holds row k at no = k + 1, so every
// lookup indexes by n - 1 and never searches.
struct Girl {
    int no;
    // Only the given name. GirlName returns it, Answer puts it in front of the reply line, and
    // CaptionsBeginWithTheName requires the caption to start with exactly this text.
    std::string_view name;
    std::string_view caption;  // name, U+3000, occupation
};

// clang-format off
constexpr std::array<Girl, kGirlCount> kGirls = {{
    { 1, "麗奈",           "麗奈　スチュワーデス"},
    { 2, "美穂",           "美穂　OAスクール講師"},
    { 3, "典子",           "典子　家事手伝い"},
    { 4, "真由香",         "真由香　フリーター"},
    { 5, "えり",           "えり　アイドル"},
    { 6, "涼子",           "涼子　家事手伝い"},
    { 7, "美奈",           "美奈　コギャル"},
    { 8, "愛子",           "愛子　コギャル"},
    { 9, "知美",           "知美　コギャル"},
    {10, "翔子",           "翔子　スポーツインストラクター"},
    {11, "晶",             "晶　エアロビ講師"},
    {12, "環",             "環　テニスコーチ"},
    {13, "胡桃",           "胡桃　ピアノの先生"},
    {14, "明菜",           "明菜　家事手伝い"},
    {15, "智子",           "智子　モデル"},
    {16, "未来",           "未来　短大生"},
    {17, "あかり",         "あかり　家事手伝い"},
    {18, "愛",             "愛　コンビニ店員"},
    {19, "クリスティーヌ", "クリスティーヌ　英会話講師"},
    {20, "ビビアン",       "ビビアン　留学生"},
    {21, "マリー",         "マリー　モデル"},
    {22, "雪",             "雪　名門女子高生"},
    {23, "深冬",           "深冬　名門女子高生"},
    {24, "桃子",           "桃子　名門女子高生"},
}};

// Woman no's liking for each proposal. DateChance reads chance[c - 1] for proposal c, so the
// column order must follow kProposals.
struct Liking {
    int no;
    // ChancesInSteps keeps each entry between 10 and 90. By the rule stated below, an entry of 30
    // lets p = 1..29 through, so 29 draws in 100 agree.
    std::array<int16_t, kProposalCount> chance;  // proposals 1..10
};

// She agrees to a proposal when p (1..100) is below its entry; 10 is a proposal she does not care for.
constexpr std::array<Liking, kGirlCount> kDateChance = {{
    //     1   2   3   4   5   6   7   8   9  10
    { 1, {10, 40, 50, 90, 10, 10, 50, 80, 60, 10}},  // 麗奈
    { 2, {90, 80, 10, 10, 60, 10, 10, 50, 10, 10}},  // 美穂
    { 3, {60, 30, 20, 80, 30, 10, 50, 50, 60, 60}},  // 典子
    { 4, {10, 50, 10, 50, 10, 10, 10, 10, 50, 50}},  // 真由香
    { 5, {10, 10, 10, 10, 90, 10, 80, 10, 10, 10}},  // えり
    { 6, {10, 50, 10, 50, 10, 50, 50, 90, 10, 30}},  // 涼子
    { 7, {10, 50, 10, 10, 20, 30, 60, 50, 10, 10}},  // 美奈
    { 8, {10, 50, 10, 10, 20, 30, 60, 50, 10, 10}},  // 愛子
    { 9, {30, 10, 30, 10, 10, 10, 30, 10, 10, 10}},  // 知美
    {10, {10, 60, 10, 30, 10, 30, 20, 70, 20, 80}},  // 翔子
    {11, {10, 60, 80, 30, 10, 30, 20, 70, 20, 80}},  // 晶
    {12, {10, 60, 80, 30, 10, 30, 20, 70, 20, 90}},  // 環
    {13, {90, 10, 60, 80, 10, 10, 80, 10, 90, 10}},  // 胡桃
    {14, {80, 10, 50, 70, 10, 10, 70, 10, 80, 10}},  // 明菜
    {15, {60, 10, 40, 60, 10, 10, 60, 10, 70, 10}},  // 智子
    {16, {90, 50, 50, 60, 30, 50, 90, 10, 10, 20}},  // 未来
    {17, {10, 10, 10, 50, 50, 50, 60, 50, 30, 10}},  // あかり
    {18, {10, 80, 30, 90, 10, 30, 50, 10, 20, 20}},  // 愛
    {19, {60, 20, 80, 20, 80, 10, 10, 30, 10, 10}},  // クリスティーヌ
    {20, {80, 10, 90, 10, 90, 10, 10, 80, 10, 10}},  // ビビアン
    {21, {60, 10, 80, 50, 60, 10, 10, 20, 10, 20}},  // マリー
    {22, {10, 10, 10, 10, 20, 10, 10, 10, 10, 30}},  // 雪
    {23, {10, 10, 10, 10, 20, 10, 10, 10, 10, 30}},  // 深冬
    {24, {10, 10, 10, 10, 20, 10, 10, 10, 10, 30}},  // 桃子
}};

// A proposal row, read by c - 1 like the other tables, so proposal 6 sits at index 5.
struct Proposal {
    int no;
    std::string_view caption;  // the button
    std::string_view line;     // what the player says
};

constexpr std::array<Proposal, kProposalCount> kProposals = {{
    { 1, "喫茶店でお話する",     "そこの喫茶店で話さない？"},
    { 2, "カラオケに誘う",       "カラオケ行こうよ！"},
    { 3, "スポーツクラブに誘う", "お勧めのスポーツクラブあるんだけど？"},
    { 4, "ショッピングに誘う",   "買い物でも行かない？"},
    { 5, "プリクラを取る",       "プリクラとろうよ"},
    { 6, "携帯の番号を聞く",     "ケータイの番号教えてくれる？"},
    { 7, "携帯の番号を渡す",     "これ、ケータイの番号なんだけど・・・"},
    { 8, "居酒屋に誘う",         "ちょっとそこの居酒屋に行かない？"},
    { 9, "映画に誘う",           "映画でも見に行こっか？"},
    {10, "遊園地に誘う",         "遊園地のただ券あるんだけど行かない？"},
}};

// One line per type and situation: yes to a date, her number, his number; then no to each.
struct Replies {
    // type equals GirlType(n), 1..8. Woman 19 has (19 - 1) / 3 + 1 = 7 and reads the seventh row.
    int type;
    std::string_view DateYes, TelYes, MyTelYes;
    std::string_view DateNo, TelNo, MyTelNo;
};

// There are eight rows because GirlType maps 1..24 onto 1..8, so ReplyLine's index GirlType(n) - 1
// stays within 0..7 for every n that passes IsGirl.
constexpr std::array<Replies, 8> kReplies = {{
    {1, "「そうねぇ・・・いいわよ！」", "「はい、これ私の番号！」", "「うふっ・・・ありがと！」",
        "「つまんない・・・私帰るわ」", "「やだ、初対面でそんなこと聞くー？」", "「あっ、いーよ、いらない」"},
    {2, "「うーん・・・いいよ！」", "「えっとぉ、この名刺に書いてあるの・・・はい！」", "「メモリーしとくね！」",
        "「えー、つまんなーい」", "「えー、そんなの、教えられなーい」", "「えー、困っちゃう」"},
    {3, "「いいよ！じゃ、行こっか」", "「あたしのケータイの番号！TELしてよね」", "「オッケー、TELするね」",
        "「やだ、だっさーい！・・・バイバイ！」", "「ちょっと、馴れ馴れしいんじゃなーい？」", "「やだ、いらなーい」"},
    {4, "「オッケー！付き合ったげる」", "「しっかり覚えてよね」", "「ありがとっ！」",
        "「ごめんね、また今度ね」", "「そういうの、好きじゃないなぁ」", "「困っちゃうよー」"},
    {5, "「あら、いいわね・・・いきましょ！」", "「はい、どうぞ！」", "「へー、電話するね」",
        "「やっぱ用があるから・・・じゃあ！」", "「ごめんね」", "「もらえないなぁ」"},
    {6, "「あたしとー？んー、行っちゃおっかな！」", "「あなたの番号も教えてね」", "「あっ、ありがとー」",
        "「そーゆーとこ、あんま苦手ー」", "「えー、私帰るわ」", "「ごめん、受け取れない・・・」"},
    {7, "「オゥ、イエース！デートオッケーね」", "「OK、これが番号ね」", "「センキュー！」",
        "「オゥ、ノー、遠慮します」", "「ノー、ノー！」", "「オゥ・・・ノーセンキューね！」"},
    {8, "「・・・えっと、よろしくお願いします」", "「どうぞ・・・私の番号です」", "「ありがとうございます」",
        "「・・・ごめんなさい！」", "「・・・帰ります！」", "「受け取れません・・・さよなら！」"},
}};
// clang-format on

// The tables, checked where a slip would otherwise only show in play.
constexpr bool NumberedInOrder() {
    for (int k = 0; k < kGirlCount; ++k) {
        // Checks both women's tables in one pass, so a row that is missing or misplaced in either
        // one stops the build instead of pairing a name with another woman's chances.
        if (kGirls[k].no != k + 1 || kDateChance[k].no != k + 1) return false;
    }
    for (int k = 0; k < kProposalCount; ++k) {
        if (kProposals[k].no != k + 1) return false;
    }
    for (int k = 0; k < 8; ++k) {
        // ReplyLine depends on this check: it indexes kReplies by type and never reads the type
        // field.
        if (kReplies[k].type != k + 1) return false;
    }
    return true;
}
static_assert(NumberedInOrder(), "women, proposals and reply types are numbered in table order");

constexpr bool CaptionsBeginWithTheName() {
    for (const Girl& g : kGirls) {
        if (!g.caption.starts_with(g.name) || !g.caption.substr(g.name.size()).starts_with("　")) return false;
    }
    return true;
}
static_assert(CaptionsBeginWithTheName(), "a caption is the name, an ideographic space, the occupation");

// Every proposal can succeed and every one can fail.
constexpr bool ChancesInSteps() {
    for (const Liking& l : kDateChance) {
        for (int16_t c : l.chance) {
            // Rejects 0, 100 and any value between steps, such as 45. A 0 never appears in the
            // table, so it comes only from DateChance's answer for a woman or proposal outside the
            // table.
            if (c < 10 || c > 90 || c % 10 != 0) return false;
        }
    }
    return true;
}
static_assert(ChancesInSteps(), "every entry is one of 10, 20, ..., 90");

}  // namespace

std::string_view GirlName(int n) {
    // The view points into the constexpr table and stays valid for the whole run. A number outside
    // 1..24 gives an empty view, not an error.
    return IsGirl(n) ? kGirls[n - 1].name : std::string_view{};
}

int16_t DateChance(int n, int c) {
    // IsGirl covers only n, so c is range-checked here. Proposal 0 or 11 gives 0, the same as an
    // unknown woman.
    if (!IsGirl(n) || c < 1 || c > kProposalCount) return 0;
    return kDateChance[n - 1].chance[c - 1];
}

std::string_view ReplyLine(int n, Reply r) {
    if (!IsGirl(n)) return {};
    // Women of one type share a row: women 1, 2 and 3 all speak type 1's lines.
    const Replies& of = kReplies[GirlType(n) - 1];
    switch (r) {
        case Reply::DateYes:
            return of.DateYes;
        case Reply::TelYes:
            return of.TelYes;
        case Reply::MyTelYes:
            return of.MyTelYes;
        case Reply::DateNo:
            return of.DateNo;
        case Reply::TelNo:
            return of.TelNo;
        case Reply::MyTelNo:
            return of.MyTelNo;
    }
    // Reached only for an r outside the six named enumerators, such as one cast from another
    // int8_t value.
    return {};
}

std::string_view GirlCaption(int n) {
    return IsGirl(n) ? kGirls[n - 1].caption : std::string_view{};
}

std::string_view ProposalCaption(int c) {
    // Proposal numbers start at 1, so c = 1 reads kProposals[0] and c = 10 reads the last row.
    return c >= 1 && c <= kProposalCount ? kProposals[c - 1].caption : std::string_view{};
}

std::string_view ProposalLine(int c) {
    return c >= 1 && c <= kProposalCount ? kProposals[c - 1].line : std::string_view{};
}

namespace {
// Builds an answer ready to append. For woman 1 and DateYes the result is CR LF, then 麗奈, then
// 「そうねぇ・・・いいわよ！」, with nothing between the name and the line.
std::string Answer(int16_t n, Reply r) {
    // Testing here makes an unknown woman give a wholly empty string. Without this test, GirlName
    // and ReplyLine would each return "" and the CR LF would be left on its own.
    if (!IsGirl(n)) return {};
    return std::string("\r\n") + std::string(GirlName(n)) + std::string(ReplyLine(n, r));
}
}  // namespace

// Each public wrapper differs only in the Reply value it passes to Answer.
std::string ReplyDateYes(int16_t n) {
    return Answer(n, Reply::DateYes);
}
std::string ReplyTelYes(int16_t n) {
    return Answer(n, Reply::TelYes);
}
std::string ReplyMyTelYes(int16_t n) {
    return Answer(n, Reply::MyTelYes);
}
std::string ReplyDateNo(int16_t n) {
    return Answer(n, Reply::DateNo);
}
std::string ReplyTelNo(int16_t n) {
    return Answer(n, Reply::TelNo);
}
std::string ReplyMyTelNo(int16_t n) {
    return Answer(n, Reply::MyTelNo);
}

}  // namespace glimrow
