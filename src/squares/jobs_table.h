// The twenty part-time jobs and every outcome of a shift, as the designers tabled them, in the step
// notation. Read by jobs.cpp only; the rows hold no logic, jobs.cpp interprets them once.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "squares/notation.h"

namespace glimrow::jobs {

// A value of the current player, read before the shift changes anything, that decides between two
// rows sharing an r. Every test draws its line at 30: "Over30" is > 30, "UpTo30" is <= 30.
enum class Test : int8_t { Always, StrOver30, StrUpTo30, IntOver30, IntUpTo30, CoolOver30, CoolUpTo30 };

// The wage draw of a job, k = Int(u * n) + from; a row that pays kWage pays k * 1000 yen.
struct WageDraw {
    // The number of values k can take, from through from + n - 1. Job 15's {10, 1} gives k in
    // 1..10, a wage of 1000 to 10000 yen. Job 16's {5, 1} gives 1000 to 5000 yen.
    // WageRowsConsistent in jobs.cpp rejects a kWage row in any job whose n is 0.
    int8_t n = 0;  // 0: the job has no wage rows and never draws k
    // The smallest k. Job 19's {10, 5} draws k in 5..14, so its kWage rows pay 5000 to 14000 yen.
    // Job 20 shares job 15's range.
    int8_t from = 0;
};
// All zero. WageRowsConsistent allows no kWage row in a job that uses this, so PaysWage is false
// for each of its rows, PlayOutcome passes a wage of 0, and DrawFrom is never called for k.
inline constexpr WageDraw kNoWage{};

// The wage of the shift, drawn only for a row that pays it and settled in its notice and its change.
inline constexpr notation::Yen kWage = notation::kSettled;

// Values of the outcome draw r = Int(u * 5) + 1 that select a row, lo to hi inclusive.
struct Draws {
    // Inclusive bounds within 1..5; a row for one value has lo == hi, as in {3, 3}.
    // EveryDrawHasOneRow requires each r of a job to meet exactly one row on each side of every
    // test, so a job's bounds must be set together. Widening one row means narrowing its
    // neighbour.
    int8_t lo = 0;
    // Equal to lo for a single value. A row with hi below lo would match no r and fail the
    // coverage check.
    int8_t hi = 0;
};

// One job of the catalogue. Its opening plays when the shift starts: the people, the sound, the costume
// in the large portrait, the first line and the pause before the outcome.
struct Job {
    // Table position plus one, which JobsNumberedInOrder asserts. FindJob turns a button Tag back
    // into this number. The offer draws one button from 1..10 and the other from 11..20, so moving
    // a job between halves changes which button can show it.
    int8_t no = 0;             // 1..20; the button Tag is this number as decimal text
    // Also collected by JobSources and returned by JobCaption. The opening's own line need not
    // repeat it word for word.
    std::string_view caption;  // button caption
    // Drawn only after the outcome row is found, and only when that row pays kWage. In every other
    // shift the random source is not asked for k.
    WageDraw k;                // how k is drawn for this job's kWage rows
    // Played before r is drawn. OneChangeLast forbids a change or a step for the other party here,
    // so the opening only shows, and every change of values lives in the outcome row. Each opening
    // ends in pause(), the wait before the outcome.
    notation::Cues opening;
};

// One outcome row: the large portrait's face, the people, the sound, the line added to lbl_Msg, the
// notices, and last the one SetState of the shift for the current player (Love untouched).
struct Outcome {
    // Matched against Job::no by FindOutcome. EveryDrawHasOneRow checks only jobs 1..20, so a row
    // naming any other job would never be played.
    int8_t job = 0;  // job number 1..20
    // r is drawn from 1..5 after the opening. A {4, 5} row therefore comes up on two draws in
    // five, twice as often as a row for one value.
    Draws r;         // the r values that pick this row
    // Two rows that share an r split on this test. For example, job 4 with r = 1 takes the
    // CoolOver30 row at Cool 31 and the CoolUpTo30 row at Cool 30. An Always row must not share
    // its r with any tested row, or two rows would match.
    Test test = Test::Always;
    // The last cue must be the outcome's only change, with Love left at zero. A kWage row has
    // exactly one syunyu and one change carrying kWage, with Money zero in their deltas, since the
    // wage is the whole sum. For example, change({.Str = -3}, kWage) lowers Str and adds the drawn
    // wage in the same step.
    notation::Cues cues;
};

// clang-format off

// Job 10's caption says 宅急便 and its first line 宅配便; both are what the players have always seen.
inline constexpr auto kJobs = [] {
    using namespace notation;
    // The using-directive sits inside an immediately invoked lambda, so set, pause, sound and the
    // other helpers are unqualified only within this table. std::to_array deduces the count, and
    // jobs.cpp requires it to be 20.
    return std::to_array<Job>({
        //No button caption         k = Int(u*n)+from: {n, from}; the opening
        { 1, "牛乳配達",         kNoWage,  {set("牛乳配達のバイトをした・・・"), pause()}},
        { 2, "コンビニ",         kNoWage,  {set("コンビニの店員をした・・・"), pause()}},
        { 3, "新聞配達",         kNoWage,  {set("新聞配達のバイトをした・・・"), pause()}},
        { 4, "ホスト",           kNoWage,  {set("ホストのバイトをした・・・"), pause()}},
        { 5, "警備員",           kNoWage,  {set("警備員のバイトをした・・・"), pause()}},
        { 6, "道路工事",         kNoWage,  {sound("const"), set("道路工事のバイトをした・・・"), pause()}},
        { 7, "ビル建設",         kNoWage,  {sound("building"), set("ビル建設のバイトをした・・・"), pause()}},
        { 8, "家庭教師",         kNoWage,  {set("家庭教師のバイトをした・・・"), pause()}},
        { 9, "ピザ配達",         kNoWage,  {sound("bell"), set("ピザ配達のバイトをした・・・"), pause()}},
        {10, "宅急便",           kNoWage,  {sound("bell"), set("宅配便のバイトをした・・・"), pause()}},
        {11, "ペットショップ",   kNoWage,  {person(1, 22), person(2, 23), sound("pet"), set("ペットショップでバイトをした・・・"), pause()}},
        {12, "清掃員",           kNoWage,  {set("清掃員のバイトをした・・・"), pause()}},
        {13, "カラオケ屋",       kNoWage,  {set("カラオケ屋でバイトをした・・・"), pause()}},
        {14, "遊園地の着ぐるみ", kNoWage,  {sound("child"), costume(21), set("遊園地で着ぐるみを着てバイトをした・・・"), pause()}},
        {15, "たこ焼き屋",       {10, 1},  {set("たこ焼き屋でバイトをした・・・"), pause()}},
        {16, "チラシ配り",       {5, 1},   {sound("town"), set("チラシ配りのバイトをした・・・"), pause()}},
        {17, "発掘作業",         kNoWage,  {set("発掘作業の手伝いをした・・・"), pause()}},
        {18, "皿洗い",           kNoWage,  {sound("water"), set("皿洗いのバイトをした・・・"), pause()}},
        {19, "探偵助手",         {10, 5},  {set("探偵助手のバイトをした・・・"), pause()}},
        {20, "TV局AD",           {10, 1},  {set("TV局でADのバイトをした・・・"), pause()}},
    });
}();

// Quirks the players know and that stay: job 2, r = 1 raises Str and Cool with no status notice;
// jobs 15 and 17, r = 3 show their cost in the income label.
inline constexpr auto kOutcomes = [] {
    using namespace notation;
    using enum Test;
    // FindOutcome takes the first matching row in table order. Order would matter only if two rows
    // could match, which EveryDrawHasOneRow rules out. For example, job 19 with r = 2 and Str 31
    // pays 50000 yen, and with Str 30 pays 5000. Job 20 with r = 4 pays k * 1000 yen, with k drawn
    // from 1..10.
    return std::to_array<Outcome>({
        //No r       test        the outcome
        { 1, {1, 1}, Always,     {face(b), sound("happy"), add("毎日余った牛乳を飲み続けて背が伸びた！"), state("体力、カッコよさが2UP"), syunyu("3000円の収入"), change({.Str = +2, .Cool = +2, .Money = +3000})}},
        { 1, {2, 2}, Always,     {face(b), sound("happy"), add("毎朝運動して体力がついた"), state("体力が2UP"), syunyu("3000円の収入"), change({.Str = +2, .Money = +3000})}},
        { 1, {3, 3}, Always,     {face(c), person(1, 18), sound("miss"), add("牛乳を盗み飲みしたらバレて怒られた"), sisyutu("牛乳代-1000円"), change({.Money = -1000})}},
        { 1, {4, 5}, Always,     {face(b), sound("cash"), syunyu("3000円の収入"), change({.Money = +3000})}},

        { 2, {1, 1}, Always,     {face(b), sound("happy"), add("残り物の弁当を貰って、食費が浮いた"), syunyu("4000円の収入"), change({.Str = +1, .Cool = +1, .Money = +4000})}},
        { 2, {2, 2}, Always,     {face(b), sound("cash"), state("体力が1UP"), syunyu("2000円の収入"), change({.Str = +1, .Money = +2000})}},
        { 2, {3, 3}, Always,     {face(c), person(1, 17), sound("miss2"), add("強盗に襲われて負傷した！"), state("体力が3DOWN"), change({.Str = -3})}},
        { 2, {4, 5}, Always,     {face(b), sound("cash"), syunyu("2000円の収入"), change({.Money = +2000})}},

        { 3, {1, 1}, Always,     {face(b), sound("happy"), add("新聞を読んで知識を深めた"), state("知力が2UP"), syunyu("2000円の収入"), change({.Int = +2, .Money = +2000})}},
        { 3, {2, 2}, Always,     {face(b), sound("cash"), state("体力が1UP"), syunyu("2000円の収入"), change({.Str = +1, .Money = +2000})}},
        { 3, {3, 3}, Always,     {face(c), sound("miss"), add("慣れない早起きで体を壊した"), state("体力が2DOWN"), syunyu("2000円の収入"), change({.Str = -2, .Money = +2000})}},
        { 3, {4, 5}, Always,     {face(b), sound("cash"), syunyu("2000円の収入"), change({.Money = +2000})}},

        { 4, {1, 1}, CoolOver30, {face(b), person(0, 5), person(1, 7), person(2, 9), person(3, 10), sound("happy"), add("女の子にモテモテだった"), syunyu("100000円の収入"), change({.Money = +100000})}},
        { 4, {1, 1}, CoolUpTo30, {face(c), sound("miss"), add("さっぱりお客がつかなかった"), state("体力が1DOWN"), syunyu("3000円の収入"), change({.Str = -1, .Money = +3000})}},
        { 4, {2, 2}, Always,     {face(c), sound("cash"), add("身の回りに余計にお金を使ってしまった"), state("カッコよさ、清潔感が1UP"), sisyutu("5000円の支出"), change({.Cool = +1, .Clear = +1, .Money = -5000})}},
        { 4, {3, 3}, Always,     {face(c), person(0, 15), person(1, 15), person(2, 15), person(3, 15), sound("miss2"), add("ホストはホストでも、違うホストだった"), state("体力が3DOWN"), syunyu("100000円の収入"), change({.Str = -3, .Money = +100000})}},
        { 4, {4, 5}, Always,     {face(b), sound("cash"), syunyu("5000円の収入"), change({.Money = +5000})}},

        { 5, {1, 1}, StrOver30,  {face(b), person(1, 20), sound("happy"), add("不信人物を捕まえた！"), state("体力が1UP、好感度が3UP"), syunyu("50000円の収入"), change({.Str = +1, .Like = +3, .Money = +50000})}},
        { 5, {1, 1}, StrUpTo30,  {face(c), person(1, 17), sound("miss2"), add("暴漢に襲われて負傷した"), state("体力が3DOWN"), syunyu("5000円の収入"), change({.Str = -3, .Money = +5000})}},
        { 5, {2, 2}, Always,     {face(a), sound("happy"), add("万が一の事態に備えて体を鍛えた"), state("体力が5UP"), syunyu("5000円の収入"), change({.Str = +5, .Money = +5000})}},
        { 5, {3, 3}, Always,     {face(c), sound("miss"), add("深夜の仕事で寝不足になった"), state("体力、カッコよさが1DOWN"), syunyu("5000円の収入"), change({.Str = -1, .Cool = -1, .Money = +5000})}},
        { 5, {4, 5}, Always,     {face(b), sound("cash"), syunyu("5000円の収入"), change({.Money = +5000})}},

        { 6, {1, 1}, Always,     {face(b), sound("happy"), add("汗を流して働いてスッキリした"), state("好感度が1UP"), syunyu("30000円の収入"), change({.Like = +1, .Money = +30000})}},
        { 6, {2, 3}, Always,     {face(c), sound("miss"), add("慣れない労働で腰を痛めてしまった"), state("体力、カッコよさが2DOWN"), syunyu("30000円の収入"), change({.Str = -2, .Cool = -2, .Money = +30000})}},
        { 6, {4, 5}, Always,     {face(b), sound("cash"), syunyu("30000円の収入"), change({.Money = +30000})}},

        { 7, {1, 1}, Always,     {face(b), sound("happy"), add("出来上がっていくビルを見て夢と希望を持った"), state("知力、カッコよさが2UP"), syunyu("10000円の収入"), change({.Int = +2, .Cool = +2, .Money = +10000})}},
        { 7, {2, 3}, Always,     {face(c), sound("crush"), add("足を踏み外して落下！入院する羽目になった"), state("体力が3DOWN"), sisyutu("3000円の支出"), change({.Str = -3, .Money = -3000})}},
        { 7, {4, 5}, Always,     {face(b), sound("cash"), syunyu("10000円の収入"), change({.Money = +10000})}},

        { 8, {1, 1}, IntOver30,  {face(b), sound("happy"), add("教え子の成績がアップ！ご祝儀を沢山貰った"), syunyu("100000円の収入"), change({.Money = +100000})}},
        { 8, {1, 1}, IntUpTo30,  {face(c), sound("miss"), add("質問されても答えられず、クビになってしまった"), state("体力が2DOWN"), change({.Str = -2})}},
        { 8, {2, 2}, Always,     {face(b), sound("happy"), add("自分も勉強になった"), state("知力が3UP"), syunyu("10000円の収入"), change({.Int = +3, .Money = +10000})}},
        { 8, {3, 3}, Always,     {face(c), sound("miss"), add("勉強そっちのけで教え子と遊んでしまった"), state("体力が2DOWN、好感度が1UP"), change({.Str = -2, .Like = +1})}},
        { 8, {4, 5}, Always,     {face(b), sound("cash"), syunyu("10000円の収入"), change({.Money = +10000})}},

        { 9, {1, 1}, Always,     {face(b), sound("happy"), add("挨拶の仕方を覚えた！"), state("体力、好感度が2UP"), syunyu("5000円の収入"), change({.Str = +2, .Like = +2, .Money = +5000})}},
        { 9, {2, 2}, Always,     {face(b), sound("happy"), add("バイクの運転がうまくなった！"), state("カッコよさが2UP"), syunyu("3000円の収入"), change({.Cool = +2, .Money = +3000})}},
        { 9, {3, 3}, Always,     {face(c), sound("crush"), add("バイクで転倒！足の骨を折ってしまった"), state("体力が2DOWN"), sisyutu("治療費-10000円"), change({.Str = -2, .Money = -10000})}},
        { 9, {4, 5}, Always,     {face(b), sound("cash"), syunyu("3000円の収入"), change({.Money = +3000})}},

        {10, {1, 1}, Always,     {face(b), sound("happy"), add("町の地図を頑張って覚えた"), state("知力が3UP"), syunyu("4000円の収入"), change({.Int = +3, .Money = +4000})}},
        {10, {2, 2}, Always,     {face(b), sound("happy"), add("町の人と触れ合った"), state("好感度が2UP"), syunyu("4000円の収入"), change({.Like = +2, .Money = +4000})}},
        {10, {3, 3}, Always,     {face(c), sound("glass"), add("ワレモノの荷物を落としてしまった！"), sisyutu("弁償代-5000円"), change({.Money = -5000})}},
        {10, {4, 5}, Always,     {face(b), sound("cash"), syunyu("4000円の収入"), change({.Money = +4000})}},

        {11, {1, 1}, Always,     {face(b), sound("happy"), add("動物の世話をして心が優しくなった"), state("好感度が3UP"), syunyu("2000円の収入"), change({.Like = +3, .Money = +2000})}},
        {11, {2, 2}, Always,     {face(b), sound("cash"), state("体力が2UP"), syunyu("2000円の収入"), change({.Str = +2, .Money = +2000})}},
        {11, {3, 3}, Always,     {face(c), sound("miss"), add("動物に手をかまれた！"), state("体力が2DOWN"), syunyu("2000円の収入"), change({.Str = -2, .Money = +2000})}},
        {11, {4, 5}, Always,     {face(b), sound("cash"), syunyu("2000円の収入"), change({.Money = +2000})}},

        {12, {1, 1}, Always,     {face(b), sound("happy"), add("身の回りも綺麗にするようになった"), state("清潔感が3UP"), syunyu("5000円の収入"), change({.Clear = +3, .Money = +5000})}},
        {12, {2, 2}, Always,     {face(b), sound("cash"), state("体力が2UP"), syunyu("5000円の収入"), change({.Str = +2, .Money = +5000})}},
        {12, {3, 3}, Always,     {face(c), sound("miss"), add("気分が悪くなった"), state("体力が1DOWN"), change({.Str = -1})}},
        {12, {4, 5}, Always,     {face(b), sound("cash"), syunyu("5000円の収入"), change({.Money = +5000})}},

        {13, {1, 1}, Always,     {face(b), sound("happy"), add("お客さんの歌を聞いて勉強した"), state("カッコよさが3UP"), syunyu("8000円の収入"), change({.Cool = +3, .Money = +8000})}},
        {13, {2, 2}, Always,     {face(b), sound("cash"), syunyu("8000円の収入"), change({.Money = +8000})}},
        {13, {3, 3}, Always,     {face(c), sound("miss"), add("下手な歌ばかり聞かされて頭が痛くなった"), state("体力、カッコよさが2DOWN"), syunyu("8000円の収入"), change({.Str = -2, .Cool = -2, .Money = +8000})}},
        {13, {4, 5}, Always,     {face(b), sound("cash"), syunyu("8000円の収入"), change({.Money = +8000})}},

        {14, {1, 1}, Always,     {face(b), sound("happy"), add("子供達の人気者になった"), state("好感度が3UP"), syunyu("7000円の収入"), change({.Like = +3, .Money = +7000})}},
        {14, {2, 2}, Always,     {face(b), sound("happy"), add("汗をかいてダイエットになった"), state("体力、カッコよさが2UP"), syunyu("7000円の収入"), change({.Str = +2, .Cool = +2, .Money = +7000})}},
        {14, {3, 3}, Always,     {face(c), sound("miss"), add("あまりの暑さに倒れてしまった"), state("体力が2DOWN"), sisyutu("治療費-10000円"), change({.Str = -2, .Money = -10000})}},
        {14, {4, 4}, Always,     {face(c), sound("miss"), add("全身にあせもが出来てしまった・・・"), state("カッコよさ、清潔感が2DOWN"), syunyu("7000円の収入"), change({.Cool = -2, .Clear = -2, .Money = +7000})}},
        {14, {5, 5}, Always,     {face(b), sound("cash"), syunyu("7000円の収入"), change({.Money = +7000})}},

        {15, {1, 1}, Always,     {face(b), sound("happy"), add("達人並みの技術が身についた"), state("カッコよさが5UP"), syunyu("3000円の収入"), change({.Cool = +5, .Money = +3000})}},
        {15, {2, 2}, Always,     {face(b), sound("happy"), add("屋台を引いて売りまくった"), state("体力が3UP"), syunyu("30000円の収入"), change({.Str = +3, .Money = +30000})}},
        {15, {3, 3}, Always,     {face(c), sound("miss"), add("つまみ食いをしすぎて太ってしまった"), state("体力、カッコよさが2DOWN"), syunyu("たこ焼き代-3000円"), change({.Str = -2, .Cool = -2, .Money = -3000})}},
        {15, {4, 5}, Always,     {face(b), sound("cash"), syunyu(kWage, "円の収入"), change({}, kWage)}},

        {16, {1, 2}, Always,     {face(b), state("体力が2UP"), syunyu("5000円の収入"), change({.Str = +2, .Money = +5000})}},
        {16, {3, 3}, Always,     {face(c), sound("miss"), add("不審人物と間違えられて警察に連れて行かれた"), state("カッコよさ、好感度が2DOWN"), change({.Cool = -2, .Like = -2})}},
        {16, {4, 5}, Always,     {face(b), sound("cash"), syunyu(kWage, "円の収入"), change({}, kWage)}},

        {17, {1, 1}, Always,     {face(b), sound("happy"), add("珍しい埴輪を発見！一躍有名になった"), state("カッコよさ、好感度が3UP"), syunyu("10000円の収入"), change({.Cool = +3, .Like = +3, .Money = +10000})}},
        {17, {2, 2}, Always,     {face(b), sound("cash"), state("体力が3UP"), syunyu("5000円の収入"), change({.Str = +3, .Money = +5000})}},
        {17, {3, 3}, Always,     {face(c), sound("glass"), add("貴重なツボを割ってしまった"), syunyu("弁償代-10000円"), change({.Money = -10000})}},
        {17, {4, 5}, Always,     {face(b), sound("cash"), syunyu("5000円の収入"), change({.Money = +5000})}},

        {18, {1, 2}, Always,     {face(b), sound("cash"), state("体力が2UP"), syunyu("5000円の収入"), change({.Str = +2, .Money = +5000})}},
        {18, {3, 3}, Always,     {face(c), sound("miss"), add("手が荒れてしまった"), state("体力、カッコよさが2DOWN"), syunyu("5000円の収入"), change({.Str = -2, .Cool = -2, .Money = +5000})}},
        {18, {4, 5}, Always,     {face(b), sound("cash"), syunyu("5000円の収入"), change({.Money = +5000})}},

        {19, {1, 1}, IntOver30,  {face(b), sound("cash"), syunyu("8000円の収入"), change({.Money = +8000})}},
        {19, {1, 1}, IntUpTo30,  {face(c), sound("miss"), add("尾行がバレて仕事は失敗した"), state("体力、カッコよさが1DOWN"), change({.Str = -1, .Cool = -1})}},
        {19, {2, 2}, StrOver30,  {face(b), sound("happy"), add("足で情報を集め、仕事を成功させた！"), syunyu("50000円の収入"), change({.Money = +50000})}},
        {19, {2, 2}, StrUpTo30,  {face(b), sound("cash"), syunyu("5000円の収入"), change({.Money = +5000})}},
        {19, {3, 3}, Always,     {face(c), sound("miss"), add("落し物を探すためにドブさらいをさせられた"), state("体力、清潔感が3DOWN"), syunyu("10000円の収入"), change({.Str = -3, .Clear = -3, .Money = +10000})}},
        {19, {4, 5}, Always,     {face(b), sound("cash"), syunyu(kWage, "円の収入"), change({}, kWage)}},

        {20, {1, 2}, CoolOver30, {face(b), person(1, 19), sound("happy"), add("ディレクターに目をかけてもらった"), state("好感度が3UP"), syunyu("50000円の収入"), change({.Like = +3, .Money = +50000})}},
        {20, {1, 2}, CoolUpTo30, {face(b), sound("cash"), syunyu(kWage, "円の収入"), change({}, kWage)}},
        {20, {3, 3}, StrOver30,  {face(b), sound("cash"), syunyu(kWage, "円の収入"), change({}, kWage)}},
        {20, {3, 3}, StrUpTo30,  {face(c), sound("miss"), add("過酷な労働で体を壊してしまった"), state("体力が3DOWN"), syunyu(kWage, "円の収入"), change({.Str = -3}, kWage)}},
        {20, {4, 5}, Always,     {face(b), sound("cash"), syunyu(kWage, "円の収入"), change({}, kWage)}},
    });
}();
// clang-format on

}  // namespace glimrow::jobs
