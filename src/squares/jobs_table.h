// The twenty part-time jobs and every outcome of a shift, as the designers tabled them.
// Read by jobs.cpp only; the rows hold no logic, jobs.cpp interprets them once.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace glimrow::jobs {

// Expression of the large portrait, SetChara's imgno: a plain, b pleased, c dismayed.
enum class Face : int8_t { a = 0, b = 1, c = 2 };

// A value of the current player, read before the shift changes anything, that decides between two
// rows sharing an r. Every test draws its line at 30: "Over30" is > 30, "UpTo30" is <= 30.
enum class Test : int8_t { Always, StrOver30, StrUpTo30, IntOver30, IntUpTo30, CoolOver30, CoolUpTo30 };

// SetNPC(slot, picture): picture n is "chara" + n + ".gif", slot is pic_NPC(0..3).
struct NpcCall {
    int8_t slot = 0;
    int8_t picture = 0;
};

// Up to four SetNPC calls, made in the order written.
class NpcCalls {
public:
    constexpr NpcCalls() = default;
    constexpr NpcCalls(std::initializer_list<NpcCall> calls) {
        for (const NpcCall& c : calls) calls_[count_++] = c;
    }
    constexpr const NpcCall* begin() const { return calls_.data(); }
    constexpr const NpcCall* end() const { return calls_.data() + count_; }

private:
    std::array<NpcCall, 4> calls_{};
    std::size_t count_ = 0;
};

// The wage draw of a job, k = Int(u * n) + from; a row marked kWage pays k * 1000 yen.
struct WageDraw {
    int8_t n = 0;  // 0: the job has no wage rows and never draws k
    int8_t from = 0;
};
inline constexpr WageDraw kNoWage{};

// A dash in a text column: that step is left out (no sound, no line, the label stays empty).
inline constexpr std::string_view kNone{};

enum class MoneyLabel : int8_t { None, Syunyu, Sisyutu };

// The money notice: which label gets which caption. A wage notice is k * 1000 as decimal text
// followed by `text`, always in lbl_Syunyu. The label is the table's choice, not the sign's:
// a few costs are shown in the income label.
struct MoneyNotice {
    MoneyLabel label = MoneyLabel::None;
    std::string_view text;
    bool wage = false;
};
constexpr MoneyNotice Syunyu(std::string_view text) {
    return {MoneyLabel::Syunyu, text, false};
}
constexpr MoneyNotice Sisyutu(std::string_view text) {
    return {MoneyLabel::Sisyutu, text, false};
}
inline constexpr MoneyNotice kNoMoney{};
inline constexpr MoneyNotice kWageNotice{MoneyLabel::Syunyu, "円の収入", true};

// A money delta: a fixed number of yen, or kWage for the shift's k * 1000.
struct Yen {
    constexpr Yen(int32_t yen) : fixed(yen) {}  // implicit, so the table writes +3000
    static constexpr Yen Wage() {
        Yen y(0);
        y.wage = true;
        return y;
    }
    int32_t fixed = 0;
    bool wage = false;
};
inline constexpr Yen kWage = Yen::Wage();

// Values of the outcome draw r = Int(u * 5) + 1 that select a row, lo to hi inclusive.
struct Draws {
    int8_t lo = 0;
    int8_t hi = 0;
};

// One job of the catalogue. The opening action runs before the first line, in this order:
// the people, the sound, then the costume in the large portrait pic_Chara(4).
struct Job {
    int8_t no = 0;                  // 1..20; the button Tag is this number as decimal text
    std::string_view caption;       // button caption
    std::string_view firstLine;     // replaces lbl_Msg when the shift starts
    NpcCalls openingNpcs;           // SetNPC calls of the opening
    std::string_view openingSound;  // PlayWave of the opening
    int8_t costume = 0;             // picture number loaded into pic_Chara(4); 0: none
    WageDraw k;                     // how k is drawn for this job's kWage rows
};

// One outcome row. Fields are listed in the order they take effect; the deltas go to SetState
// for the current player in one call, with 0 for Love (no job touches it).
struct Outcome {
    int8_t job = 0;  // job number 1..20
    Draws r;         // the r values that pick this row
    Test test = Test::Always;
    Face face = Face::a;     // SetChara(4, Chara, face)
    NpcCalls npcs;           // SetNPC calls, after the face
    std::string_view sound;  // PlayWave, after k is drawn
    std::string_view line;   // appended to lbl_Msg after CR LF
    std::string_view state;  // caption of lbl_State
    MoneyNotice money;       // caption of lbl_Syunyu or lbl_Sisyutu
    int16_t Str = 0;
    int16_t Int = 0;
    int16_t Cool = 0;
    int16_t Clear = 0;
    int16_t Like = 0;
    Yen Money = 0;
};

// clang-format off

// Job 10's caption says 宅急便 and its first line 宅配便; both are what the players have always seen.
inline constexpr auto kJobs = std::to_array<Job>({
    //No button caption      first line in lbl_Msg                       opening: person pictures sound       costume k = Int(u*n)+from: {n, from}
    { 1, "牛乳配達",         "牛乳配達のバイトをした・・・",             {},                      kNone,      0,      kNoWage},
    { 2, "コンビニ",         "コンビニの店員をした・・・",               {},                      kNone,      0,      kNoWage},
    { 3, "新聞配達",         "新聞配達のバイトをした・・・",             {},                      kNone,      0,      kNoWage},
    { 4, "ホスト",           "ホストのバイトをした・・・",               {},                      kNone,      0,      kNoWage},
    { 5, "警備員",           "警備員のバイトをした・・・",               {},                      kNone,      0,      kNoWage},
    { 6, "道路工事",         "道路工事のバイトをした・・・",             {},                      "const",    0,      kNoWage},
    { 7, "ビル建設",         "ビル建設のバイトをした・・・",             {},                      "building", 0,      kNoWage},
    { 8, "家庭教師",         "家庭教師のバイトをした・・・",             {},                      kNone,      0,      kNoWage},
    { 9, "ピザ配達",         "ピザ配達のバイトをした・・・",             {},                      "bell",     0,      kNoWage},
    {10, "宅急便",           "宅配便のバイトをした・・・",               {},                      "bell",     0,      kNoWage},
    {11, "ペットショップ",   "ペットショップでバイトをした・・・",       {{1, 22}, {2, 23}},      "pet",      0,      kNoWage},
    {12, "清掃員",           "清掃員のバイトをした・・・",               {},                      kNone,      0,      kNoWage},
    {13, "カラオケ屋",       "カラオケ屋でバイトをした・・・",           {},                      kNone,      0,      kNoWage},
    {14, "遊園地の着ぐるみ", "遊園地で着ぐるみを着てバイトをした・・・", {},                      "child",    21,     kNoWage},
    {15, "たこ焼き屋",       "たこ焼き屋でバイトをした・・・",           {},                      kNone,      0,      {10, 1}},
    {16, "チラシ配り",       "チラシ配りのバイトをした・・・",           {},                      "town",     0,      {5, 1}},
    {17, "発掘作業",         "発掘作業の手伝いをした・・・",             {},                      kNone,      0,      kNoWage},
    {18, "皿洗い",           "皿洗いのバイトをした・・・",               {},                      "water",    0,      kNoWage},
    {19, "探偵助手",         "探偵助手のバイトをした・・・",             {},                      kNone,      0,      {10, 5}},
    {20, "TV局AD",           "TV局でADのバイトをした・・・",             {},                      kNone,      0,      {10, 1}},
});

// Quirks the players know and that stay: job 2, r = 1 raises Str and Cool with no status notice;
// jobs 15 and 17, r = 3 show their cost in the income label.
inline constexpr auto kOutcomes = [] {
    using enum Face;
    using enum Test;
    return std::to_array<Outcome>({
        //No r       test        face person pictures (slot, n)             sound    line added to lbl_Msg                           lbl_State                    money notice                 Str Int Cool Clear Like     Money
        { 1, {1, 1}, Always,     b,   {},                                   "happy", "毎日余った牛乳を飲み続けて背が伸びた！",       "体力、カッコよさが2UP",     Syunyu("3000円の収入"),      +2,  0,  +2,    0,   0,   +3000},
        { 1, {2, 2}, Always,     b,   {},                                   "happy", "毎朝運動して体力がついた",                     "体力が2UP",                 Syunyu("3000円の収入"),      +2,  0,   0,    0,   0,   +3000},
        { 1, {3, 3}, Always,     c,   {{1, 18}},                            "miss",  "牛乳を盗み飲みしたらバレて怒られた",           kNone,                       Sisyutu("牛乳代-1000円"),     0,  0,   0,    0,   0,   -1000},
        { 1, {4, 5}, Always,     b,   {},                                   "cash",  kNone,                                          kNone,                       Syunyu("3000円の収入"),       0,  0,   0,    0,   0,   +3000},

        { 2, {1, 1}, Always,     b,   {},                                   "happy", "残り物の弁当を貰って、食費が浮いた",           kNone,                       Syunyu("4000円の収入"),      +1,  0,  +1,    0,   0,   +4000},
        { 2, {2, 2}, Always,     b,   {},                                   "cash",  kNone,                                          "体力が1UP",                 Syunyu("2000円の収入"),      +1,  0,   0,    0,   0,   +2000},
        { 2, {3, 3}, Always,     c,   {{1, 17}},                            "miss2", "強盗に襲われて負傷した！",                     "体力が3DOWN",               kNoMoney,                    -3,  0,   0,    0,   0,       0},
        { 2, {4, 5}, Always,     b,   {},                                   "cash",  kNone,                                          kNone,                       Syunyu("2000円の収入"),       0,  0,   0,    0,   0,   +2000},

        { 3, {1, 1}, Always,     b,   {},                                   "happy", "新聞を読んで知識を深めた",                     "知力が2UP",                 Syunyu("2000円の収入"),       0, +2,   0,    0,   0,   +2000},
        { 3, {2, 2}, Always,     b,   {},                                   "cash",  kNone,                                          "体力が1UP",                 Syunyu("2000円の収入"),      +1,  0,   0,    0,   0,   +2000},
        { 3, {3, 3}, Always,     c,   {},                                   "miss",  "慣れない早起きで体を壊した",                   "体力が2DOWN",               Syunyu("2000円の収入"),      -2,  0,   0,    0,   0,   +2000},
        { 3, {4, 5}, Always,     b,   {},                                   "cash",  kNone,                                          kNone,                       Syunyu("2000円の収入"),       0,  0,   0,    0,   0,   +2000},

        { 4, {1, 1}, CoolOver30, b,   {{0, 5}, {1, 7}, {2, 9}, {3, 10}},    "happy", "女の子にモテモテだった",                       kNone,                       Syunyu("100000円の収入"),     0,  0,   0,    0,   0, +100000},
        { 4, {1, 1}, CoolUpTo30, c,   {},                                   "miss",  "さっぱりお客がつかなかった",                   "体力が1DOWN",               Syunyu("3000円の収入"),      -1,  0,   0,    0,   0,   +3000},
        { 4, {2, 2}, Always,     c,   {},                                   "cash",  "身の回りに余計にお金を使ってしまった",         "カッコよさ、清潔感が1UP",   Sisyutu("5000円の支出"),      0,  0,  +1,   +1,   0,   -5000},
        { 4, {3, 3}, Always,     c,   {{0, 15}, {1, 15}, {2, 15}, {3, 15}}, "miss2", "ホストはホストでも、違うホストだった",         "体力が3DOWN",               Syunyu("100000円の収入"),    -3,  0,   0,    0,   0, +100000},
        { 4, {4, 5}, Always,     b,   {},                                   "cash",  kNone,                                          kNone,                       Syunyu("5000円の収入"),       0,  0,   0,    0,   0,   +5000},

        { 5, {1, 1}, StrOver30,  b,   {{1, 20}},                            "happy", "不信人物を捕まえた！",                         "体力が1UP、好感度が3UP",    Syunyu("50000円の収入"),     +1,  0,   0,    0,  +3,  +50000},
        { 5, {1, 1}, StrUpTo30,  c,   {{1, 17}},                            "miss2", "暴漢に襲われて負傷した",                       "体力が3DOWN",               Syunyu("5000円の収入"),      -3,  0,   0,    0,   0,   +5000},
        { 5, {2, 2}, Always,     a,   {},                                   "happy", "万が一の事態に備えて体を鍛えた",               "体力が5UP",                 Syunyu("5000円の収入"),      +5,  0,   0,    0,   0,   +5000},
        { 5, {3, 3}, Always,     c,   {},                                   "miss",  "深夜の仕事で寝不足になった",                   "体力、カッコよさが1DOWN",   Syunyu("5000円の収入"),      -1,  0,  -1,    0,   0,   +5000},
        { 5, {4, 5}, Always,     b,   {},                                   "cash",  kNone,                                          kNone,                       Syunyu("5000円の収入"),       0,  0,   0,    0,   0,   +5000},

        { 6, {1, 1}, Always,     b,   {},                                   "happy", "汗を流して働いてスッキリした",                 "好感度が1UP",               Syunyu("30000円の収入"),      0,  0,   0,    0,  +1,  +30000},
        { 6, {2, 3}, Always,     c,   {},                                   "miss",  "慣れない労働で腰を痛めてしまった",             "体力、カッコよさが2DOWN",   Syunyu("30000円の収入"),     -2,  0,  -2,    0,   0,  +30000},
        { 6, {4, 5}, Always,     b,   {},                                   "cash",  kNone,                                          kNone,                       Syunyu("30000円の収入"),      0,  0,   0,    0,   0,  +30000},

        { 7, {1, 1}, Always,     b,   {},                                   "happy", "出来上がっていくビルを見て夢と希望を持った",   "知力、カッコよさが2UP",     Syunyu("10000円の収入"),      0, +2,  +2,    0,   0,  +10000},
        { 7, {2, 3}, Always,     c,   {},                                   "crush", "足を踏み外して落下！入院する羽目になった",     "体力が3DOWN",               Sisyutu("3000円の支出"),     -3,  0,   0,    0,   0,   -3000},
        { 7, {4, 5}, Always,     b,   {},                                   "cash",  kNone,                                          kNone,                       Syunyu("10000円の収入"),      0,  0,   0,    0,   0,  +10000},

        { 8, {1, 1}, IntOver30,  b,   {},                                   "happy", "教え子の成績がアップ！ご祝儀を沢山貰った",     kNone,                       Syunyu("100000円の収入"),     0,  0,   0,    0,   0, +100000},
        { 8, {1, 1}, IntUpTo30,  c,   {},                                   "miss",  "質問されても答えられず、クビになってしまった", "体力が2DOWN",               kNoMoney,                    -2,  0,   0,    0,   0,       0},
        { 8, {2, 2}, Always,     b,   {},                                   "happy", "自分も勉強になった",                           "知力が3UP",                 Syunyu("10000円の収入"),      0, +3,   0,    0,   0,  +10000},
        { 8, {3, 3}, Always,     c,   {},                                   "miss",  "勉強そっちのけで教え子と遊んでしまった",       "体力が2DOWN、好感度が1UP",  kNoMoney,                    -2,  0,   0,    0,  +1,       0},
        { 8, {4, 5}, Always,     b,   {},                                   "cash",  kNone,                                          kNone,                       Syunyu("10000円の収入"),      0,  0,   0,    0,   0,  +10000},

        { 9, {1, 1}, Always,     b,   {},                                   "happy", "挨拶の仕方を覚えた！",                         "体力、好感度が2UP",         Syunyu("5000円の収入"),      +2,  0,   0,    0,  +2,   +5000},
        { 9, {2, 2}, Always,     b,   {},                                   "happy", "バイクの運転がうまくなった！",                 "カッコよさが2UP",           Syunyu("3000円の収入"),       0,  0,  +2,    0,   0,   +3000},
        { 9, {3, 3}, Always,     c,   {},                                   "crush", "バイクで転倒！足の骨を折ってしまった",         "体力が2DOWN",               Sisyutu("治療費-10000円"),   -2,  0,   0,    0,   0,  -10000},
        { 9, {4, 5}, Always,     b,   {},                                   "cash",  kNone,                                          kNone,                       Syunyu("3000円の収入"),       0,  0,   0,    0,   0,   +3000},

        {10, {1, 1}, Always,     b,   {},                                   "happy", "町の地図を頑張って覚えた",                     "知力が3UP",                 Syunyu("4000円の収入"),       0, +3,   0,    0,   0,   +4000},
        {10, {2, 2}, Always,     b,   {},                                   "happy", "町の人と触れ合った",                           "好感度が2UP",               Syunyu("4000円の収入"),       0,  0,   0,    0,  +2,   +4000},
        {10, {3, 3}, Always,     c,   {},                                   "glass", "ワレモノの荷物を落としてしまった！",           kNone,                       Sisyutu("弁償代-5000円"),     0,  0,   0,    0,   0,   -5000},
        {10, {4, 5}, Always,     b,   {},                                   "cash",  kNone,                                          kNone,                       Syunyu("4000円の収入"),       0,  0,   0,    0,   0,   +4000},

        {11, {1, 1}, Always,     b,   {},                                   "happy", "動物の世話をして心が優しくなった",             "好感度が3UP",               Syunyu("2000円の収入"),       0,  0,   0,    0,  +3,   +2000},
        {11, {2, 2}, Always,     b,   {},                                   "cash",  kNone,                                          "体力が2UP",                 Syunyu("2000円の収入"),      +2,  0,   0,    0,   0,   +2000},
        {11, {3, 3}, Always,     c,   {},                                   "miss",  "動物に手をかまれた！",                         "体力が2DOWN",               Syunyu("2000円の収入"),      -2,  0,   0,    0,   0,   +2000},
        {11, {4, 5}, Always,     b,   {},                                   "cash",  kNone,                                          kNone,                       Syunyu("2000円の収入"),       0,  0,   0,    0,   0,   +2000},

        {12, {1, 1}, Always,     b,   {},                                   "happy", "身の回りも綺麗にするようになった",             "清潔感が3UP",               Syunyu("5000円の収入"),       0,  0,   0,   +3,   0,   +5000},
        {12, {2, 2}, Always,     b,   {},                                   "cash",  kNone,                                          "体力が2UP",                 Syunyu("5000円の収入"),      +2,  0,   0,    0,   0,   +5000},
        {12, {3, 3}, Always,     c,   {},                                   "miss",  "気分が悪くなった",                             "体力が1DOWN",               kNoMoney,                    -1,  0,   0,    0,   0,       0},
        {12, {4, 5}, Always,     b,   {},                                   "cash",  kNone,                                          kNone,                       Syunyu("5000円の収入"),       0,  0,   0,    0,   0,   +5000},

        {13, {1, 1}, Always,     b,   {},                                   "happy", "お客さんの歌を聞いて勉強した",                 "カッコよさが3UP",           Syunyu("8000円の収入"),       0,  0,  +3,    0,   0,   +8000},
        {13, {2, 2}, Always,     b,   {},                                   "cash",  kNone,                                          kNone,                       Syunyu("8000円の収入"),       0,  0,   0,    0,   0,   +8000},
        {13, {3, 3}, Always,     c,   {},                                   "miss",  "下手な歌ばかり聞かされて頭が痛くなった",       "体力、カッコよさが2DOWN",   Syunyu("8000円の収入"),      -2,  0,  -2,    0,   0,   +8000},
        {13, {4, 5}, Always,     b,   {},                                   "cash",  kNone,                                          kNone,                       Syunyu("8000円の収入"),       0,  0,   0,    0,   0,   +8000},

        {14, {1, 1}, Always,     b,   {},                                   "happy", "子供達の人気者になった",                       "好感度が3UP",               Syunyu("7000円の収入"),       0,  0,   0,    0,  +3,   +7000},
        {14, {2, 2}, Always,     b,   {},                                   "happy", "汗をかいてダイエットになった",                 "体力、カッコよさが2UP",     Syunyu("7000円の収入"),      +2,  0,  +2,    0,   0,   +7000},
        {14, {3, 3}, Always,     c,   {},                                   "miss",  "あまりの暑さに倒れてしまった",                 "体力が2DOWN",               Sisyutu("治療費-10000円"),   -2,  0,   0,    0,   0,  -10000},
        {14, {4, 4}, Always,     c,   {},                                   "miss",  "全身にあせもが出来てしまった・・・",           "カッコよさ、清潔感が2DOWN", Syunyu("7000円の収入"),       0,  0,  -2,   -2,   0,   +7000},
        {14, {5, 5}, Always,     b,   {},                                   "cash",  kNone,                                          kNone,                       Syunyu("7000円の収入"),       0,  0,   0,    0,   0,   +7000},

        {15, {1, 1}, Always,     b,   {},                                   "happy", "達人並みの技術が身についた",                   "カッコよさが5UP",           Syunyu("3000円の収入"),       0,  0,  +5,    0,   0,   +3000},
        {15, {2, 2}, Always,     b,   {},                                   "happy", "屋台を引いて売りまくった",                     "体力が3UP",                 Syunyu("30000円の収入"),     +3,  0,   0,    0,   0,  +30000},
        {15, {3, 3}, Always,     c,   {},                                   "miss",  "つまみ食いをしすぎて太ってしまった",           "体力、カッコよさが2DOWN",   Syunyu("たこ焼き代-3000円"), -2,  0,  -2,    0,   0,   -3000},
        {15, {4, 5}, Always,     b,   {},                                   "cash",  kNone,                                          kNone,                       kWageNotice,                  0,  0,   0,    0,   0,   kWage},

        {16, {1, 2}, Always,     b,   {},                                   kNone,   kNone,                                          "体力が2UP",                 Syunyu("5000円の収入"),      +2,  0,   0,    0,   0,   +5000},
        {16, {3, 3}, Always,     c,   {},                                   "miss",  "不審人物と間違えられて警察に連れて行かれた",   "カッコよさ、好感度が2DOWN", kNoMoney,                     0,  0,  -2,    0,  -2,       0},
        {16, {4, 5}, Always,     b,   {},                                   "cash",  kNone,                                          kNone,                       kWageNotice,                  0,  0,   0,    0,   0,   kWage},

        {17, {1, 1}, Always,     b,   {},                                   "happy", "珍しい埴輪を発見！一躍有名になった",           "カッコよさ、好感度が3UP",   Syunyu("10000円の収入"),      0,  0,  +3,    0,  +3,  +10000},
        {17, {2, 2}, Always,     b,   {},                                   "cash",  kNone,                                          "体力が3UP",                 Syunyu("5000円の収入"),      +3,  0,   0,    0,   0,   +5000},
        {17, {3, 3}, Always,     c,   {},                                   "glass", "貴重なツボを割ってしまった",                   kNone,                       Syunyu("弁償代-10000円"),     0,  0,   0,    0,   0,  -10000},
        {17, {4, 5}, Always,     b,   {},                                   "cash",  kNone,                                          kNone,                       Syunyu("5000円の収入"),       0,  0,   0,    0,   0,   +5000},

        {18, {1, 2}, Always,     b,   {},                                   "cash",  kNone,                                          "体力が2UP",                 Syunyu("5000円の収入"),      +2,  0,   0,    0,   0,   +5000},
        {18, {3, 3}, Always,     c,   {},                                   "miss",  "手が荒れてしまった",                           "体力、カッコよさが2DOWN",   Syunyu("5000円の収入"),      -2,  0,  -2,    0,   0,   +5000},
        {18, {4, 5}, Always,     b,   {},                                   "cash",  kNone,                                          kNone,                       Syunyu("5000円の収入"),       0,  0,   0,    0,   0,   +5000},

        {19, {1, 1}, IntOver30,  b,   {},                                   "cash",  kNone,                                          kNone,                       Syunyu("8000円の収入"),       0,  0,   0,    0,   0,   +8000},
        {19, {1, 1}, IntUpTo30,  c,   {},                                   "miss",  "尾行がバレて仕事は失敗した",                   "体力、カッコよさが1DOWN",   kNoMoney,                    -1,  0,  -1,    0,   0,       0},
        {19, {2, 2}, StrOver30,  b,   {},                                   "happy", "足で情報を集め、仕事を成功させた！",           kNone,                       Syunyu("50000円の収入"),      0,  0,   0,    0,   0,  +50000},
        {19, {2, 2}, StrUpTo30,  b,   {},                                   "cash",  kNone,                                          kNone,                       Syunyu("5000円の収入"),       0,  0,   0,    0,   0,   +5000},
        {19, {3, 3}, Always,     c,   {},                                   "miss",  "落し物を探すためにドブさらいをさせられた",     "体力、清潔感が3DOWN",       Syunyu("10000円の収入"),     -3,  0,   0,   -3,   0,  +10000},
        {19, {4, 5}, Always,     b,   {},                                   "cash",  kNone,                                          kNone,                       kWageNotice,                  0,  0,   0,    0,   0,   kWage},

        {20, {1, 2}, CoolOver30, b,   {{1, 19}},                            "happy", "ディレクターに目をかけてもらった",             "好感度が3UP",               Syunyu("50000円の収入"),      0,  0,   0,    0,  +3,  +50000},
        {20, {1, 2}, CoolUpTo30, b,   {},                                   "cash",  kNone,                                          kNone,                       kWageNotice,                  0,  0,   0,    0,   0,   kWage},
        {20, {3, 3}, StrOver30,  b,   {},                                   "cash",  kNone,                                          kNone,                       kWageNotice,                  0,  0,   0,    0,   0,   kWage},
        {20, {3, 3}, StrUpTo30,  c,   {},                                   "miss",  "過酷な労働で体を壊してしまった",               "体力が3DOWN",               kWageNotice,                 -3,  0,   0,    0,   0,   kWage},
        {20, {4, 5}, Always,     b,   {},                                   "cash",  kNone,                                          kNone,                       kWageNotice,                  0,  0,   0,    0,   0,   kWage},
    });
}();
// clang-format on

}  // namespace glimrow::jobs
