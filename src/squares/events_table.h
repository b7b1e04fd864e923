// The nineteen event stories: how each opens, its two answers and every outcome, as the designers
// tabled them, in the step notation. Read by events.cpp only; events.cpp interprets the rows once.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "squares/notation.h"

namespace glimrow::events {

// Who else takes part: nobody, or the other player Aite, drawn before the opening is played (the
// opening names him; nothing else is drawn between the event and him).
enum class Other : int8_t { None, Aite };

// Money amounts of the rows as written, or per month: every money delta and every amount of a money
// notice (syunyu(1000, "円の臨時収入")) are multiplied by NowMonth (the lost wallet's reward and contents).
enum class Amounts : int8_t { Fixed, PerMonth };

// One event: the number drawn (the Tag text of both btn_Work), the captions of btn_Ibent(0) and (1),
// and the opening played before the answers are offered.
struct Event {
    // Events run from 1 to 20 with 8 absent, in rising order: nineteen rows in all. No row here
    // carries 8. Answer::event and Outcome::event name an event by this same value, so a
    // renumbering must be made in all three tables.
    int8_t no = 0;
    // Text of btn_Ibent(0). The Answer and Outcome rows with button 0 (kBoth for event 16) are the
    // ones played when this button is pressed.
    std::string_view caption0;
    // Text of btn_Ibent(1), paired the same way with the rows whose button is 1. For event 16 both
    // captions lead to the single kBoth answer, so the choice between them changes nothing.
    std::string_view caption1;
    // Aite is set only for events 13, 14 and 15. Their openings, answer openings and outcome rows
    // use the slotFace, aiteFace and Aite text steps, and their ThenAite rows refer to him.
    Other other = Other::None;
    // PerMonth is set only for event 13. If NowMonth is 3, answer 0 gives the current player +3000
    // and takes 3000 from the other; answer 1 moves 30000. Event 13 writes its money notices in
    // the number-and-text form, so the shown amount follows the same factor.
    Amounts amounts = Amounts::Fixed;
    // Cues are played in the order written. Events 3, 4, 6, 7, 9, 12, 19 and 20 open with a single
    // line. All the others put one pause() before the line that asks the question.
    notation::Cues opening;
};

// The button an answer belongs to: 0, 1, or either (the shrine plays one answer for both).
inline constexpr int8_t kBoth = 2;

// A draw r = Int(u * k) + 1; k = kNoDraw: nothing is drawn and the single row with r = 0 plays.
inline constexpr int8_t kNoDraw = 0;

// One answer: its opening, played after the buttons are hidden, then the first draw (stage 0).
struct Answer {
    // Must match an Event::no. Every event has rows here: two per event, except 16 with one,
    // giving 37 in all.
    int8_t event = 0;
    // 0 or 1 is the index of the btn_Ibent that plays this answer. kBoth appears only on event
    // 16's single row.
    int8_t button = 0;
    // Size of the first draw; the stage 0 Outcome rows of this answer must cover r = 1 to k.
    // Example: k = 3 and u = 0.7 give Int(2.1) + 1 = 3, the third row. If u lies in [0, 1), r
    // stays within 1 to k. Only event 13 uses kNoDraw, and its rows carry r = 0.
    int8_t k = kNoDraw;
    // Empty for event 11 answer 0, whose rows open themselves, and for event 13 answer 1, whose
    // row begins at once with the theft. Every other opening ends with pause() before the
    // outcome's cues.
    notation::Cues opening;
};

// Values of a draw that select a row, lo to hi inclusive.
struct Draws {
    // Inclusive on both ends. Event 16's {4, 5} is hit by r = 4 and by r = 5; it is the only range
    // that spans more than one value, and every other row names a single r.
    int8_t lo = 0;
    // ThenAite rows leave r as {}, that is 0 to 0, the same range as event 13's r = 0 rows. These
    // rows are told apart by when, not by r.
    int8_t hi = 0;
};

// When a row applies besides its r. ThenAite continues the row above it after the current player's
// change: a pause, the other player's line, notices and change.
enum class When : int8_t { Always, AiteLikeOver10, AiteLikeUpTo10, ThenAite };

// A further draw that follows a row (the shrine's luck after its fortune, the chase after the survey):
// the stage its rows carry and its k. kEnd: the row ends the answer.
struct NextDraw {
    // Stage whose rows the next draw picks from. In event 16, 大吉 leads to stage 1, 大凶 to 2 and 末吉
    // to 3; in event 18 answer 1, the chase leads to 1. No row leads back to stage 0, so kEnd's
    // stage 0 cannot be confused with a real next stage.
    int8_t stage = 0;
    // Size of that draw, matching the rows of its stage: 3 for event 16's stages 1 and 2, 5 for
    // its stage 3, and 2 for event 18's stage 1. Example: u = 0.5 in event 16 stage 3 gives
    // Int(2.5) + 1 = 3, Cool +1.
    int8_t k = 0;
};
// Both fields zero. This is the default of Outcome::next, and every row that ends the answer keeps
// it.
inline constexpr NextDraw kEnd{};

// One outcome row. Its cues hold the steps, the notices and the deltas, in the order they take effect.
struct Outcome {
    // Event, button and stage together name the group of rows that one draw chooses from. The rows
    // of a group stand together, in rising r.
    int8_t event = 0;
    // kBoth only for event 16, matching its single Answer row.
    int8_t button = 0;
    // Stages 1 to 3 are reached only through an earlier row's next. Stage numbers of different
    // events are unrelated.
    int8_t stage = 0;  // 0: the answer's first draw
    // Example: event 1 answer 0 with k = 3 and r = 2 picks the gust row, Str −1. Event 16 stage 0
    // with r = 5 picks the {4, 5} 末吉 row.
    Draws r;
    // Event 14 answer 0 has two rows with r = 1, told apart only by AiteLikeOver10 and
    // AiteLikeUpTo10. Only the first is followed by a ThenAite row, so the refusal gives the other
    // player no line and no change.
    When when = When::Always;
    // The rows that lead to a further draw make no change of their own: event 16's 大吉, 大凶 and 末吉,
    // and event 18's chase. The row drawn at the next stage applies the change.
    NextDraw next = kEnd;
    // Money notices and money deltas are written separately: syunyu or sisyutu text beside
    // change({.Money = ...}). In Fixed events the text carries its own amount, so editing a delta
    // means editing its text too. aiteChange appears only in ThenAite rows.
    notation::Cues cues;
};

// clang-format off

inline constexpr auto kEvents = [] {
    using namespace notation;
    using enum Other;
    using enum Amounts;
    // An immediately invoked constexpr lambda keeps the notation names and the enumerators in
    // scope for this table alone. std::to_array takes the size from the list, so adding an event
    // needs no count.
    return std::to_array<Event>({
        //No btn_Ibent(0)        btn_Ibent(1)           other amounts  opening
        { 1, "ネコババしちゃえ！", "交番に届ける", None, Fixed,    {face(a), set("ある日、散歩をしていると・・・"), pause(), face(b), person(1, 26), sound("happy"), add("1万円札を発見！どうしよう？")}},
        { 2, "破って捨てる", "一応会ってみる", None, Fixed,    {face(b), person(1, 27), set("ラブレターが届いた！なになに・・・"), pause(), face(c), sound("miss2"), add("「俺の兄貴になってください」・・・・あれっ？")}},
        { 3, "テレビを見る", "本を読む", None, Fixed,    {face(a), set("男を磨くために情報収集だ！")}},
        { 4, "部屋の掃除", "ひたすら寝る", None, Fixed,    {face(a), set("久しぶりの休日・・・何をしようかな？")}},
        { 5, "ツナ缶をあげる", "ペットショップに持っていく", None, Fixed,    {face(a), set("コンビニに行った帰り道・・・"), pause(), face(c), person(1, 22), sound("cat"), add("捨て猫を発見！どうしよう・・・・")}},
        { 6, "SNAPの宙野リク", "キンキッズの霧野ダン", None, Fixed,    {face(a), set("有名人のファッションを真似してみよう！誰をモデルにする？")}},
        { 7, "試しに買ってみる", "買わない", None, Fixed,    {face(a), set("雑誌で見かけた「身に付けるだけで背が伸びるキーホルダー」・・・ホントかなぁ？")}},
        { 9, "話題の最新アクション大作「ハムスターパニック」", "涙を誘う恋愛物語「タイタンニック」", None, Fixed,    {face(a), set("今日は映画を見に行こう！どの映画にしようかな？")}},
        {10, "2度寝する", "テレビをつけてみる", None, Fixed,    {face(c), set("朝の4時に目が覚めてしまった"), pause(), face(a), add("まだ外は真っ暗だ・・・どうしよう？")}},
        {11, "常勝シャイアンツ", "頑張れタイカース", None, Fixed,    {face(b), set("プロ野球観戦にやってきた！"), pause(), face(a), add("君はどちらのファン？")}},
        {12, "古風な陶芸", "最先端のパソコン", None, Fixed,    {face(a), set("新たな趣味を身につけよう！")}},
        {13, "返してあげる", "ネコババする", Aite, PerMonth, {face(a), set("道で財布を拾った！落とし主は・・・"), pause(), addAite("", "だ！どうする？")}},
        {14, "道をたずねる", "世間話をする", Aite, Fixed,    {slotFace(1, c), sound("miss"), set("雑誌に載っていたヘアサロンを探していたら道に迷ってしまった・・・"), pause(), aiteFace(2, a), addAite("困っていると、", "がやってきた！")}},
        {15, "道を教える", "一緒に行く", Aite, Fixed,    {slotFace(1, a), set("街をぶらぶらしていると・・・"), pause(), aiteFace(2, c), addAite("", "と出くわした！どこかのお店を探してるらしい")}},
        {16, "左のおみくじを取る", "右のおみくじを取る", None, Fixed,    {face(b), set("神社にやってきた！せっかくだからおみくじを引いてみよう・・・"), pause(), face(a), add("おや？二つ出てきたぞ")}},
        {17, "お断りする", "引き受ける", None, Fixed,    {face(b), person(1, 19), set("「君！モデルをやらないかい？」と声をかけられた"), pause(), face(c), sound("miss"), add("・・・でも、あからさまに怪しいオヤジだ")}},
        {18, "話をする", "今回はやめておく", None, Fixed,    {face(a), person(1, 5), set("「すみませーん！ちょっといいですかぁ？」"), pause(), face(b), add("女の子に声をかけられた！")}},
        {19, "ボクシング", "水泳", None, Fixed,    {face(a), set("筋肉をつけて男らしくなろう！何をしようかな？")}},
        {20, "ボクサー式スリープダイエット", "ヨーグルトダイエット", None, Fixed,    {face(a), set("ダイエットに挑戦してみよう！どの方法がいいかな？")}},
    });
}();

// Event 11's first answer has no opening of its own: the draw comes first and each row opens itself.
// Event 13 draws nothing.
inline constexpr auto kAnswers = [] {
    using namespace notation;
    // Built the same way, with rows ordered by event, then button. Each (event, button) pair here
    // is the pair the matching Outcome rows carry, with kBoth standing for both buttons of event
    // 16.
    return std::to_array<Answer>({
        //No button k  opening
        { 1, 0,     3, {face(b), set("誰も見てないし・・・ネコババしちゃえ！"), pause()}},
        { 1, 1,     3, {face(a), set("落ちてるお金は交番に届けないとね"), pause()}},
        { 2, 0,     2, {face(c), set("男からのラブレターなんかいらないや"), pause()}},
        { 2, 1,     3, {face(a), set("断るにしても、一度会って話さないとね"), pause()}},
        { 3, 0,     2, {face(a), set("テレビをつけた・・・"), pause()}},
        { 3, 1,     3, {face(a), set("身近な本を手に取った"), pause()}},
        { 4, 0,     3, {face(b), set("せっかくだし、部屋の掃除でもしようかな"), pause()}},
        { 4, 1,     2, {face(a), set("せっかくだから、寝だめしよう！ZZZzzz・・・"), pause()}},
        { 5, 0,     2, {face(b), set("よしよし、今ツナ缶あげるからなー"), pause()}},
        { 5, 1,     2, {face(a), set("すみませーん、この猫なんですけどー"), pause()}},
        { 6, 0,     2, {face(a), set("宙野リクと言えば、ロン毛がポイントだよな・・・"), pause()}},
        { 6, 1,     2, {face(a), set("霧野ダンみたいにメッシュを入れてみよう！"), pause()}},
        { 7, 0,     2, {face(a), person(1, 28), set("届いたキーホルダーを身に付けてみた・・・"), pause()}},
        { 7, 1,     2, {face(a), set("こういうのは大抵デマだからな・・・"), pause()}},
        { 9, 0,     2, {face(a), set("「ハムスターパニック」を見に行った"), pause()}},
        { 9, 1,     2, {face(a), set("「タイタンニック」を見に行った"), pause()}},
        {10, 0,     2, {face(a), set("2度寝した・・・ZZZzzz・・・"), pause()}},
        {10, 1,     2, {face(a), set("テレビをつけてみた・・・"), pause()}},
        {11, 0,     2, {}},
        {11, 1,     3, {face(a), set("今日こそ勝ってくれタイカース！"), pause()}},
        {12, 0,     3, {face(a), set("陶芸に挑戦してみた"), pause()}},
        {12, 1,     3, {face(a), person(1, 25), set("今時パソコンくらい使えないとね"), pause()}},
        {13, 0,     0, {hideSlot(4), slotFace(1, a), aiteFace(2, a), setAite("", "に財布を返した"), pause()}},
        {13, 1,     0, {}},
        {14, 0,     3, {slotFace(1, a), aiteFace(2, a), setAite("", "に道をたずねてみた・・・"), pause()}},
        {14, 1,     2, {slotFace(1, a), aiteFace(2, a), setAite("", "と世間話をした・・・"), pause()}},
        {15, 0,     2, {slotFace(1, a), aiteFace(2, a), setAite("", "に店までの道を説明した"), pause()}},
        {15, 1,     2, {slotFace(1, a), aiteFace(2, a), setAite("", "と一緒にお店に行ってみた・・・"), pause()}},
        {16, kBoth, 5, {face(a), set("運勢は・・・"), pause()}},
        {17, 0,     2, {face(a), set("丁重にお断りした"), pause()}},
        {17, 1,     3, {face(b), set("一つ返事でOKした"), pause()}},
        {18, 0,     2, {face(b), set("何の話だろう・・・ワクワク"), pause()}},
        {18, 1,     2, {face(a), set("どうせアンケート調査か宗教の勧誘だろう"), pause()}},
        {19, 0,     2, {face(a), set("ボクシングジムに入門した・・・"), pause()}},
        {19, 1,     2, {face(a), set("スイミングスクールに通ってみた"), pause()}},
        {20, 0,     2, {face(a), set("ボクサー式スリープダイエットで、寝ながらやせるぞ！"), pause()}},
        {20, 1,     2, {face(a), set("ヨーグルトダイエットで、体の中から健康にしてやせよう！"), pause()}},
    });
}();

// Quirks the players know and that stay: event 3, answer 1, r = 2 shows its status text in the income
// label; the shrine's lost wallet (stage 2, r = 2) shows its expense in the income label; event 6,
// answer 1, r = 1 reads "好感度1UP" without "が".
inline constexpr auto kOutcomes = [] {
    using namespace notation;
    using enum When;
    // Row order carries meaning: a ThenAite row belongs to the row directly above it. Moving a
    // row, or inserting one between them, hands the other player's part to a different outcome.
    // Event 15 answer 1 shows the pattern: r = 1, its ThenAite, r = 2, its ThenAite.
    return std::to_array<Outcome>({
        //No button stage r  when           next     cues: steps, notices, changes
        { 1, 0,     0, {1, 1}, Always,         kEnd,   {sound("cash"), syunyu("10000円の収入"), change({.Money = +10000})}},
        { 1, 0,     0, {2, 2}, Always,         kEnd,   {face(c), hidePerson(1), sound("miss"), add("突然の突風！お札は飛ばされてしまった・・・"), state("体力が1DOWN"), change({.Str = -1})}},
        { 1, 0,     0, {3, 3}, Always,         kEnd,   {person(0, 13), add("近所のおばちゃんに目撃されてしまった！"), pause(), face(c), hidePerson(0), sound("miss"), add("悪い噂が立ってしまった・・・"), state("好感度が2DOWN"), syunyu("10000円の収入"), change({.Like = -2, .Money = +10000})}},
        { 1, 1,     0, {1, 1}, Always,         kEnd,   {person(1, 14), add("ちょうど落とし主が来ていた"), pause(), face(b), sound("cash"), add("一割いただいた！"), syunyu("1000円の収入"), change({.Money = +1000})}},
        { 1, 1,     0, {2, 2}, Always,         kEnd,   {face(b), sound("happy"), add("誉められた"), state("好感度が2UP"), change({.Like = +2})}},
        { 1, 1,     0, {3, 3}, Always,         kEnd,   {face(b), sound("happy"), add("いい事をしたら気分が良くなった"), state("体力が1UP"), change({.Str = +1})}},

        { 2, 0,     0, {1, 1}, Always,         kEnd,   {person(1, 15), sound("miss"), add("余計に恋心を燃え上がらせてしまった！"), state("体力が2DOWN"), change({.Str = -2})}},
        { 2, 0,     0, {2, 2}, Always,         kEnd,   {face(b), sound("happy"), add("諦めてくれたらしい・・・きちんと断ったのが良かったみたいだ"), state("カッコよさが1UP"), change({.Cool = +1})}},
        { 2, 1,     0, {1, 1}, Always,         kEnd,   {face(c), add("それにしても、ゴツイのが来たらどうしよう・・・"), pause(), face(b), person(1, 6), sound("happy"), add("あれっ、女の子だ！ラッキー"), state("体力、好感度が2UP"), change({.Str = +2, .Like = +2})}},
        { 2, 1,     0, {2, 2}, Always,         kEnd,   {face(c), add("それにしても、ゴツイのが来たらどうしよう・・・"), pause(), person(1, 15), sound("miss2"), add("やっぱり想像通りだった・・・"), state("体力が3DOWN"), change({.Str = -3})}},
        { 2, 1,     0, {3, 3}, Always,         kEnd,   {face(b), person(1, 15), sound("happy"), add("同性にも優しいと評判が良くなった"), state("カッコよさ、好感度が1UP"), change({.Cool = +1, .Like = +1})}},

        { 3, 0,     0, {1, 1}, Always,         kEnd,   {face(c), sound("tv2"), add("結局お笑い番組を見て終わってしまった"), state("知力が1DOWN"), change({.Int = -1})}},
        { 3, 0,     0, {2, 2}, Always,         kEnd,   {face(b), sound("tv1"), add("情報番組で最近の流行をチェックした！"), state("カッコよさが3UP"), change({.Cool = +3})}},
        { 3, 1,     0, {1, 1}, Always,         kEnd,   {face(b), sound("cash"), add("あっ！挟んであった千円札を見つけた！ラッキー"), syunyu("1000円の臨時収入"), change({.Money = +1000})}},
        { 3, 1,     0, {2, 2}, Always,         kEnd,   {face(b), add("あっ！宝くじの当選番号が載ってる・・・なんと、大当たりー！！"), pause(), face(c), sound("miss"), add("・・・と思ったら、去年の雑誌だった"), syunyu("体力が1DOWN"), change({.Str = -1})}},
        { 3, 1,     0, {3, 3}, Always,         kEnd,   {face(b), sound("happy"), add("一気に読破した！"), state("知力が2UP"), change({.Int = +2})}},

        { 4, 0,     0, {1, 1}, Always,         kEnd,   {sound("happy"), add("一日頑張ったおかげで、すっかりピカピカになった！"), state("清潔感が3UP"), change({.Clear = +3})}},
        { 4, 0,     0, {2, 2}, Always,         kEnd,   {sound("cash"), add("部屋のあちこちから硬貨やお札を発見！結構落ちてるもんだなぁ"), syunyu("3000円の臨時収入"), change({.Money = +3000})}},
        { 4, 0,     0, {3, 3}, Always,         kEnd,   {face(c), sound("miss"), add("タンスの角に小指をぶつけてしまった"), state("体力が1DOWN"), change({.Str = -1})}},
        { 4, 1,     0, {1, 1}, Always,         kEnd,   {face(b), sound("happy"), add("いい夢を見られた"), state("体力が1UP"), change({.Str = +1})}},
        { 4, 1,     0, {2, 2}, Always,         kEnd,   {face(c), sound("miss"), add("寝すぎて、かえって疲れてしまった・・・"), state("体力が2DOWN"), change({.Str = -2})}},

        { 5, 0,     0, {1, 1}, Always,         kEnd,   {sound("happy"), add("いい事をして気分が良くなった"), state("好感度が1UP"), change({.Like = +1})}},
        { 5, 0,     0, {2, 2}, Always,         kEnd,   {face(c), sound("miss"), add("ひっかかれた・・・"), state("体力が1DOWN"), change({.Str = -1})}},
        { 5, 1,     0, {1, 1}, Always,         kEnd,   {face(b), sound("cash"), add("有名な種類の猫だったらしく、高く売れた"), syunyu("10000円の収入"), change({.Money = +10000})}},
        { 5, 1,     0, {2, 2}, Always,         kEnd,   {face(c), sound("miss"), add("やっぱり売れなかった・・・飼ってくれる人を探した"), state("体力が2DOWN、好感度が2UP"), change({.Str = -2, .Like = +2})}},

        { 6, 0,     0, {1, 1}, Always,         kEnd,   {face(b), sound("happy"), add("評判は上々だ"), state("カッコよさが3UP"), sisyutu("パーマ代-5000円"), change({.Cool = +3, .Money = -5000})}},
        { 6, 0,     0, {2, 2}, Always,         kEnd,   {face(c), sound("miss"), add("似合わなかった・・・"), sisyutu("パーマ代-5000円"), change({.Money = -5000})}},
        { 6, 1,     0, {1, 1}, Always,         kEnd,   {face(b), sound("happy"), add("ダンには似てないが、これはこれでいい感じだ"), state("カッコよさが3UP、好感度1UP"), sisyutu("パーマ＆メッシュ代-8000円"), change({.Cool = +3, .Like = +1, .Money = -8000})}},
        { 6, 1,     0, {2, 2}, Always,         kEnd,   {face(c), sound("miss"), add("大失敗した・・・"), sisyutu("パーマ＆メッシュ代-8000円"), change({.Money = -8000})}},

        { 7, 0,     0, {1, 1}, Always,         kEnd,   {face(b), sound("happy"), add("なんとビックリ、背が伸びた！"), state("カッコよさが3UP"), sisyutu("キーホルダー代-10000円"), change({.Cool = +3, .Money = -10000})}},
        { 7, 0,     0, {2, 2}, Always,         kEnd,   {face(c), sound("miss"), add("やっぱりデマだった・・・"), sisyutu("キーホルダー代-10000円"), change({.Money = -10000})}},
        { 7, 1,     0, {1, 1}, Always,         kEnd,   {face(b), sound("happy"), add("やっぱりデマだった・・・買わなくてよかった"), state("知力が2UP"), change({.Int = +2})}},
        { 7, 1,     0, {2, 2}, Always,         kEnd,   {face(c), sound("miss"), add("キーホルダーを買った友達が背が伸びたらしい・・・買えばよかったかな"), state("カッコよさが1DOWN"), change({.Cool = -1})}},

        { 9, 0,     0, {1, 1}, Always,         kEnd,   {face(b), sound("happy"), add("予想以上に面白かった！大笑いしてストレス解消"), state("体力が2UP"), sisyutu("映画代-2000円"), change({.Str = +2, .Money = -2000})}},
        { 9, 0,     0, {2, 2}, Always,         kEnd,   {face(b), sound("cash"), add("ハムスターを飼いたくなった・・・早速購入"), state("好感度が1UP"), sisyutu("映画代+ハムスター飼育費-10000円"), change({.Like = +1, .Money = -10000})}},
        { 9, 1,     0, {1, 1}, Always,         kEnd,   {face(b), sound("happy"), add("感動した・・・"), state("知力が1UP"), sisyutu("映画代-2000円"), change({.Int = +1, .Money = -2000})}},
        { 9, 1,     0, {2, 2}, Always,         kEnd,   {face(c), sound("miss"), add("周りはカップルだらけで、悲しくなった"), state("体力が1DOWN"), sisyutu("映画代-2000円"), change({.Str = -1, .Money = -2000})}},

        {10, 0,     0, {1, 1}, Always,         kEnd,   {face(b), state("体力が3UP"), change({.Str = +3})}},
        {10, 0,     0, {2, 2}, Always,         kEnd,   {face(c), sound("miss"), add("寝すぎた・・・"), state("体力が1DOWN"), change({.Str = -1})}},
        {10, 1,     0, {1, 1}, Always,         kEnd,   {face(b), sound("tv1"), add("朝まで生テレビを見た"), state("知力が2UP"), change({.Int = +2})}},
        {10, 1,     0, {2, 2}, Always,         kEnd,   {face(c), sound("miss"), add("何もやっていなかった・・・"), state("体力が1DOWN"), change({.Str = -1})}},

        {11, 0,     0, {1, 1}, Always,         kEnd,   {face(a), set("頑張れ頑張れシャイアンツー！"), pause(), face(b), sound("happy"), add("やったー！シャイアンツの勝利だー！！"), state("体力、好感度が1UP"), sisyutu("観戦代-5000円"), change({.Str = +1, .Like = +1, .Money = -5000})}},
        {11, 0,     0, {2, 2}, Always,         kEnd,   {face(b), set("シャイアンツの勝利！タイカースなんて目じゃないぜ！！"), pause(), face(c), person(1, 16), person(2, 16), sound("miss2"), add("タイカースのファンと喧嘩になった"), state("体力が2DOWN"), sisyutu("観戦代-5000円"), change({.Str = -2, .Money = -5000})}},
        {11, 1,     0, {1, 1}, Always,         kEnd,   {face(c), sound("miss"), add("今日も負けてしまった・・・"), pause(), face(b), sound("happy"), add("タイカースファンはこれくらではめげない！気合を入れなおした"), state("体力が3UP"), sisyutu("観戦代-5000円"), change({.Str = +3, .Money = -5000})}},
        {11, 1,     0, {2, 2}, Always,         kEnd,   {face(b), sound("happy"), add("何と、タイカースが勝ってしまった！皆で宴会を開いた！"), sisyutu("観戦代+宴会代-10000円"), change({.Money = -10000})}},
        {11, 1,     0, {3, 3}, Always,         kEnd,   {face(c), sound("miss"), add("やっぱり負けてしまった・・・"), state("体力が1DOWN"), sisyutu("観戦代-5000円"), change({.Str = -1, .Money = -5000})}},

        {12, 0,     0, {1, 1}, Always,         kEnd,   {face(b), person(1, 24), sound("happy"), add("意外な才能が開花した！"), state("カッコよさが3UP"), change({.Cool = +3})}},
        {12, 0,     0, {2, 2}, Always,         kEnd,   {face(c), person(1, 18), sound("miss"), add("師匠にしごかれまくった・・・"), state("体力が2DOWN"), change({.Str = -2})}},
        {12, 0,     0, {3, 3}, Always,         kEnd,   {person(1, 24), add("作品をフリーマーケットに出してみたところ・・・"), pause(), face(b), sound("cash"), add("高値で売れた！"), syunyu("30000円の収入"), change({.Money = +30000})}},
        {12, 1,     0, {1, 1}, Always,         kEnd,   {face(c), sound("miss"), add("使いこなせなかった・・・"), state("体力が1DOWN"), sisyutu("パソコン代-100000円"), change({.Str = -1, .Money = -100000})}},
        {12, 1,     0, {2, 2}, Always,         kEnd,   {face(b), sound("happy"), add("パソコンで生活向上！"), state("体力、知力、カッコよさ、好感度が2UP"), sisyutu("パソコン代-100000円"), change({.Str = +2, .Int = +2, .Cool = +2, .Like = +2, .Money = -100000})}},
        {12, 1,     0, {3, 3}, Always,         kEnd,   {face(c), sound("miss"), add("インターネットにはまってしまった"), sisyutu("パソコン代+インターネット費用-200000円"), change({.Money = -200000})}},

        {13, 0,     0, {0, 0}, Always,         kEnd,   {slotFace(1, b), aiteFace(2, b), sound("happy"), add("お礼に一割もらった！ラッキー"), syunyu(1000, "円の臨時収入"), state("好感度が1UP"), change({.Like = +1, .Money = +1000})}},
        {13, 0,     0, {},     ThenAite,       kEnd,   {pause(), syunyu(""), state(""), sound("cash"), setAite("", "は"), sisyutu(1000, "円の支出"), aiteChange({.Money = -1000})}},
        {13, 1,     0, {0, 0}, Always,         kEnd,   {face(a), sound("cash"), setAite("", "のお金をネコババした！"), syunyu(10000, "円の臨時収入"), change({.Money = +10000})}},
        {13, 1,     0, {},     ThenAite,       kEnd,   {pause(), aiteFace(4, c), sound("miss"), syunyu(""), setAite("", "は"), sisyutu(10000, "円の支出"), aiteChange({.Money = -10000})}},

        {14, 0,     0, {1, 1}, AiteLikeOver10, kEnd,   {slotFace(1, b), aiteFace(2, b), sound("happy"), add("親切に店まで案内してくれた！"), state("体力が1UP"), change({.Str = +1})}},
        {14, 0,     0, {},     ThenAite,       kEnd,   {pause(), sound("happy"), setAite("", "は"), state("体力が1DOWN、好感度が2UP"), aiteChange({.Str = -1, .Like = +2})}},
        {14, 0,     0, {1, 1}, AiteLikeUpTo10, kEnd,   {slotFace(1, c), aiteFace(2, b), sound("miss"), add("教えてもらえなかった・・・"), state("体力が2DOWN"), change({.Str = -2})}},
        {14, 0,     0, {2, 2}, Always,         kEnd,   {slotFace(1, b), aiteFace(2, b), add("教えてもらったとおりに行ってみると・・・"), pause(), hideSlot(2), slotFace(1, c), sound("miss"), add("間違っていた"), state("体力が2DOWN"), change({.Str = -2})}},
        {14, 0,     0, {3, 3}, Always,         kEnd,   {slotFace(1, b), aiteFace(2, b), sound("happy"), add("もっといいお店を紹介してもらった！"), state("カッコよさが1UP"), change({.Cool = +1})}},
        {14, 0,     0, {},     ThenAite,       kEnd,   {pause(), sound("happy"), setAite("", "は"), state("好感度が2UP"), aiteChange({.Like = +2})}},
        {14, 1,     0, {1, 1}, Always,         kEnd,   {slotFace(1, b), aiteFace(2, b), sound("miss"), add("話は盛り上がったが、結局お店には行けなかった"), state("体力が1DOWN"), change({.Str = -1})}},
        {14, 1,     0, {2, 2}, Always,         kEnd,   {slotFace(1, b), aiteFace(2, b), sound("happy"), add("お互いに情報交換をした"), state("カッコよさが1UP"), change({.Cool = +1})}},
        {14, 1,     0, {},     ThenAite,       kEnd,   {pause(), setAite("", "は"), state("カッコよさが1UP"), aiteChange({.Cool = +1})}},

        {15, 0,     0, {1, 1}, Always,         kEnd,   {slotFace(1, b), aiteFace(2, b), sound("happy"), add("感謝された"), state("好感度が2UP"), change({.Like = +2})}},
        {15, 0,     0, {2, 2}, Always,         kEnd,   {slotFace(1, c), aiteFace(2, c), sound("miss"), add("延々と説明したが、分かってもらえなかった・・・"), state("体力が1DOWN"), change({.Str = -1})}},
        {15, 0,     0, {},     ThenAite,       kEnd,   {pause(), sound("miss"), setAite("", "は"), state("知力が1DOWN"), aiteChange({.Int = -1})}},
        {15, 1,     0, {1, 1}, Always,         kEnd,   {slotFace(1, b), aiteFace(2, b), sound("happy"), add("楽しかった"), state("カッコよさ、好感度が2UP"), sisyutu("買い物代-10000円"), change({.Cool = +2, .Like = +2, .Money = -10000})}},
        {15, 1,     0, {},     ThenAite,       kEnd,   {pause(), sound("happy"), setAite("", "は"), state("カッコよさが2UP"), sisyutu("買い物代-10000円"), aiteChange({.Cool = +2, .Money = -10000})}},
        {15, 1,     0, {2, 2}, Always,         kEnd,   {slotFace(1, c), aiteFace(2, c), sound("miss"), add("お店は休みだった・・・"), state("体力が2DOWN"), change({.Str = -2})}},
        {15, 1,     0, {},     ThenAite,       kEnd,   {pause(), sound("miss"), setAite("", "は"), state("体力が1DOWN"), aiteChange({.Str = -1})}},

        {16, kBoth, 0, {1, 1}, Always,         {1, 3}, {face(b), sound("happy"), add("大吉だ！"), pause()}},
        {16, kBoth, 0, {2, 2}, Always,         {2, 3}, {face(c), sound("miss2"), add("大凶だ！"), pause()}},
        {16, kBoth, 0, {3, 3}, Always,         kEnd,   {face(a), add("中吉だ！"), pause(), sound("cash"), add("足元に1000円札を発見！ささやかな幸運だ"), syunyu("1000円の臨時収入"), change({.Money = +1000})}},
        {16, kBoth, 0, {4, 5}, Always,         {3, 5}, {face(a), add("末吉だ！・・・ま、こんなもんかな")}},
        {16, kBoth, 1, {1, 1}, Always,         kEnd,   {sound("happy"), add("急にモテモテになった！"), state("カッコよさが30UP"), change({.Cool = +30})}},
        {16, kBoth, 1, {2, 2}, Always,         kEnd,   {sound("cash"), add("宝くじが大当たりした！"), syunyu("1000000円の臨時収入"), change({.Money = +1000000})}},
        {16, kBoth, 1, {3, 3}, Always,         kEnd,   {sound("happy"), add("何だか健康になったみたいだ！"), state("体力が30UP"), change({.Str = +30})}},
        {16, kBoth, 2, {1, 1}, Always,         kEnd,   {sound("miss"), add("急に熱が出てきた！"), state("体力が10DOWN"), change({.Str = -10})}},
        {16, kBoth, 2, {2, 2}, Always,         kEnd,   {sound("miss"), add("あっ、お財布が無い！"), syunyu("30000円の支出"), change({.Money = -30000})}},
        {16, kBoth, 2, {3, 3}, Always,         kEnd,   {person(1, 23), sound("pet"), add("犬のウンコを踏んでしまった！"), state("カッコよさ、清潔感が3DOWN"), change({.Cool = -3, .Clear = -3})}},
        {16, kBoth, 3, {1, 1}, Always,         kEnd,   {state("体力が1UP"), change({.Str = +1})}},
        {16, kBoth, 3, {2, 2}, Always,         kEnd,   {state("知力が1UP"), change({.Int = +1})}},
        {16, kBoth, 3, {3, 3}, Always,         kEnd,   {state("カッコよさが1UP"), change({.Cool = +1})}},
        {16, kBoth, 3, {4, 4}, Always,         kEnd,   {state("清潔感が1UP"), change({.Clear = +1})}},
        {16, kBoth, 3, {5, 5}, Always,         kEnd,   {state("好感度が1UP"), change({.Like = +1})}},

        {17, 0,     0, {1, 1}, Always,         kEnd,   {face(c), sound("miss"), add("何と、怪しいオヤジは有名なカメラマンだった！断って損した・・・"), state("体力、好感度が1DOWN"), change({.Str = -1, .Like = -1})}},
        {17, 0,     0, {2, 2}, Always,         kEnd,   {face(b), sound("happy"), add("数日後、ニュースで例のオヤジが詐欺師だったと判明！断ってよかったね"), state("知力が3UP"), change({.Int = +3})}},
        {17, 1,     0, {1, 1}, Always,         kEnd,   {face(a), hidePerson(1), add("「まず、最初に手数料がいるんだよー」お金を払って待つこと数日・・・"), pause(), face(c), sound("miss2"), add("連絡は無い・・・だまされた！"), state("知力が2DOWN"), sisyutu("-10000円"), change({.Int = -2, .Money = -10000})}},
        {17, 1,     0, {2, 2}, Always,         kEnd,   {face(c), hidePerson(1), add("やっぱり怪しい仕事だった・・・慌てて逃げ出した"), state("体力が3DOWN"), change({.Str = -3})}},
        {17, 1,     0, {3, 3}, Always,         kEnd,   {face(b), sound("happy"), add("怪しいオヤジは、何と有名なカメラマンだった！"), state("カッコよさが2UP"), syunyu("報酬30000円"), change({.Cool = +2, .Money = +30000})}},

        {18, 0,     0, {1, 1}, Always,         kEnd,   {face(c), sound("miss"), add("アンケート調査だった・・・"), state("好感度が1UP"), change({.Like = +1})}},
        {18, 0,     0, {2, 2}, Always,         kEnd,   {face(b), sound("love"), add("楽しくお話をした・・・"), pause(), face(c), hidePerson(1), sound("miss"), add("気が付くと、高い英会話教材を買ってしまっていた！"), state("知力が10UP"), sisyutu("英会話教材代-100000円"), change({.Int = +10, .Money = -100000})}},
        {18, 1,     0, {1, 1}, Always,         kEnd,   {face(c), sound("miss"), add("しかし、よく見ると彼女は中学の時の同級生！・・・しまった"), state("好感度が2DOWN"), change({.Like = -2})}},
        {18, 1,     0, {2, 2}, Always,         {1, 2}, {face(c), sound("miss"), add("しつこく追いかけられた・・・"), pause(), face(b), hidePerson(1), add("何とか逃げ切った")}},
        {18, 1,     1, {1, 1}, Always,         kEnd,   {face(c), sound("miss"), add("・・・あっ、財布が無い！"), state("体力が2DOWN"), sisyutu("財布の中身-15000円"), change({.Str = -2, .Money = -15000})}},
        {18, 1,     1, {2, 2}, Always,         kEnd,   {face(b), sound("happy"), add("いい運動になった"), state("体力が2UP"), change({.Str = +2})}},

        {19, 0,     0, {1, 1}, Always,         kEnd,   {face(c), sound("miss"), add("ボコボコに殴られた・・・"), state("カッコよさ、好感度が2DOWN"), change({.Cool = -2, .Like = -2})}},
        {19, 0,     0, {2, 2}, Always,         kEnd,   {face(b), sound("happy"), add("ひ弱君から卒業、たくましくなった！"), state("体力、カッコよさが3UP"), change({.Str = +3, .Cool = +3})}},
        {19, 1,     0, {1, 1}, Always,         kEnd,   {face(c), sound("miss"), add("おぼれた・・・"), state("体力が2DOWN"), change({.Str = -2})}},
        {19, 1,     0, {2, 2}, Always,         kEnd,   {face(b), sound("happy"), add("筋肉がついて体重も減った！"), state("体力、カッコよさが2UP"), change({.Str = +2, .Cool = +2})}},

        {20, 0,     0, {1, 1}, Always,         kEnd,   {face(c), sound("miss"), add("食っちゃ寝の生活をしてしまい、かえって太ってしまった・・・"), state("カッコよさ、好感度が2DOWN"), sisyutu("薬代-8000円"), change({.Cool = -2, .Like = -2, .Money = -8000})}},
        {20, 0,     0, {2, 2}, Always,         kEnd,   {face(c), add("なかなか効果が出ないなぁ・・・でも、もうちょっと続けてみよう"), pause(), face(b), sound("happy"), add("続けたかいがあって、効果が現れた！"), state("カッコよさが3UP"), sisyutu("薬代-24000円"), change({.Cool = +3, .Money = -24000})}},
        {20, 1,     0, {1, 1}, Always,         kEnd,   {face(c), sound("miss"), add("お腹がゆるくなってしまった・・・"), state("体力、清潔感が2DOWN"), sisyutu("ヨーグルト代-3000円"), change({.Str = -2, .Clear = -2, .Money = -3000})}},
        {20, 1,     0, {2, 2}, Always,         kEnd,   {face(b), sound("happy"), add("お腹も快調、体重も減ってきたみたいだ"), state("体力、カッコよさが1UP"), sisyutu("ヨーグルト代-3000円"), change({.Str = +1, .Cool = +1, .Money = -3000})}},
    });
}();

// clang-format on

}  // namespace glimrow::events
