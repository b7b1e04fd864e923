// The goods' catalogue and the shop squares: every shop and shelf from its draws, picking and buying with
// the money and possessions at the click, consumables, the salons, and a purchase's pause raced by a pick.
#include "squares/shops.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/module1.h"
#include "core/random.h"
#include "core/scene.h"
#include "play/scene_runner.h"
#include "squares/items.h"
#include "squares/square.h"

namespace glimrow {
namespace {

using play::RunHeadless;
using play::SceneText;

// ---------------------------------------------------------------------------------------------
// The catalogue, transcribed independently of the game's table

struct Entry {
    // Each row's n is also its position plus one, so Of(n) finds good n only while the rows stay
    // in number order from 1 to 44.
    int n;
    std::string name;
    int32_t price;
    // True for goods 1 to 34, which set the player's item flag when bought; false for goods 35 to
    // 44, which change the player's stats at once and leave the shelf.
    bool kept;
    std::string text;  // consumables: the status notice
    // The stat change a consumable applies, compared field by field (Str, Int, Cool, Clear, Like)
    // in EveryConsumableAppliesItsEffectAndPrice; every possession's row leaves it zero.
    StateDelta effect;
};

// clang-format off
const std::vector<Entry>& Catalogue() {
    // The vector is a function-local static, built on the first call and shared by every later
    // lookup.
    static const std::vector<Entry> rows = {
        { 1, "コート",            80000, true,  "",                      {}},
        { 2, "ジャケット",        50000, true,  "",                      {}},
        { 3, "ブルゾン",          20000, true,  "",                      {}},
        { 4, "パーカー",           8000, true,  "",                      {}},
        { 5, "Yシャツ",           10000, true,  "",                      {}},
        { 6, "ポロシャツ",         5000, true,  "",                      {}},
        { 7, "ベスト",            12000, true,  "",                      {}},
        { 8, "Tシャツ",            3000, true,  "",                      {}},
        { 9, "ハーフパンツ",      15000, true,  "",                      {}},
        {10, "ジーンズ",          40000, true,  "",                      {}},
        {11, "キャップ",          10000, true,  "",                      {}},
        {12, "サングラス",        12000, true,  "",                      {}},
        {13, "リュック",           5000, true,  "",                      {}},
        {14, "バッグA",            8000, true,  "",                      {}},
        {15, "バッグB",            7000, true,  "",                      {}},
        {16, "リングA",           15000, true,  "",                      {}},
        {17, "リングB",           20000, true,  "",                      {}},
        {18, "ピアスA",            3000, true,  "",                      {}},
        {19, "ピアスB",           25000, true,  "",                      {}},
        {20, "ネックレスA",       80000, true,  "",                      {}},
        {21, "ネックレスB",       10000, true,  "",                      {}},
        {22, "ブレスレットA",    100000, true,  "",                      {}},
        {23, "ブレスレットB",    150000, true,  "",                      {}},
        {24, "バングル",           5000, true,  "",                      {}},
        {25, "スニーカー",        20000, true,  "",                      {}},
        {26, "革靴",              15000, true,  "",                      {}},
        {27, "腕時計A",          300000, true,  "",                      {}},
        {28, "腕時計B",           23000, true,  "",                      {}},
        {29, "香水",               7000, true,  "",                      {}},
        {30, "中古車",           300000, true,  "",                      {}},
        {31, "スポーツカー",     500000, true,  "",                      {}},
        {32, "外車",            1000000, true,  "",                      {}},
        {33, "高級車",          1200000, true,  "",                      {}},
        {34, "高級外車",        2000000, true,  "",                      {}},
        {35, "洗顔料",              200, false, "清潔感が1UP",             {0, 0, 0, 1, 0, 0, 0}},
        {36, "化粧水",             1200, false, "カッコよさ、清潔感が1UP", {0, 0, 1, 1, 0, 0, 0}},
        {37, "フェイスクリーム",   1300, false, "清潔感、好感度が1UP",     {0, 0, 0, 1, 1, 0, 0}},
        {38, "パック",              500, false, "清潔感が2UP",             {0, 0, 0, 2, 0, 0, 0}},
        {39, "ムース",             1000, false, "カッコよさが2UP",         {0, 0, 2, 0, 0, 0, 0}},
        {40, "ファンデーション",   1500, false, "カッコよさ、好感度が1UP", {0, 0, 1, 0, 1, 0, 0}},
        {41, "プロテイン",         7000, false, "体力が3UP",               {3, 0, 0, 0, 0, 0, 0}},
        {42, "美顔器",            20000, false, "清潔感が4UP",             {0, 0, 0, 4, 0, 0, 0}},
        {43, "育毛剤",            15000, false, "カッコよさが3UP",         {0, 0, 3, 0, 0, 0, 0}},
        {44, "脱毛クリーム",      12000, false, "清潔感、好感度が2UP",     {0, 0, 0, 2, 2, 0, 0}},
    };
    return rows;
}
// clang-format on

const Entry& Of(int n) {
    // Looks up row n-1, so Of(14) is バッグA; an n outside 1..44 makes at() throw std::out_of_range,
    // which fails the test instead of reading past the table.
    return Catalogue().at(static_cast<size_t>(n - 1));
}
std::string Shown(int n) {
    // Shown(14) gives "バッグA 8000円". std::to_string prints the price with no separators, which
    // NameAndPrice must match.
    return Of(n).name + " " + std::to_string(Of(n).price) + "円";
}

TEST(ItemCatalogue, HoldsTheFortyFourGoods) {
    // ASSERT rather than EXPECT: with the wrong row count, the loop below would check against a
    // misaligned table, so the test stops here.
    ASSERT_EQ(Catalogue().size(), 44u);
    for (const Entry& e : Catalogue()) {
        // Tags every failure inside the loop with the good's number.
        SCOPED_TRACE(e.n);
        EXPECT_EQ(ItemName(e.n), e.name);
        EXPECT_EQ(ItemPrice(e.n), e.price);
        EXPECT_EQ(IsPossession(e.n), e.kept);
        // Wrapping the text in std::string makes the comparison one of contents.
        EXPECT_EQ(std::string(GoodOf(e.n).text), e.text);
        EXPECT_EQ(GoodOf(e.n).effect, e.effect);
        EXPECT_EQ(NameAndPrice(e.n), Shown(e.n));
    }
    // The Latin letters are half-width, everything else full-width.
    EXPECT_EQ(ItemName(14),
              "\xE3\x83\x90\xE3\x83\x83\xE3\x82\xB0"
              "A");
    // substr(0, 1) takes a single byte, so this holds only when the Y is a one-byte half-width
    // letter.
    EXPECT_EQ(ItemName(5).substr(0, 1), "Y");
    EXPECT_EQ(NameAndPrice(34), "高級外車 2000000円");  // no thousands separators
}

// ---------------------------------------------------------------------------------------------
// Shops and shelves

// Two players, the second on the move, so a change made to the wrong record shows.
GameState SecondPlayersTurn(int32_t money = 10000) {
    // Allno is set before NewGame, and the mover and money are set after it, so the test's own
    // values are the ones in place.
    GameState m;
    m.Allno = 2;
    m.NewGame();
    m.Chara = 2;
    m.Player[2].Money = money;
    // The player not on the move is given far more money than any good costs, so a charge aimed at
    // the wrong record cannot fail for lack of money. Tests check that this amount stays at
    // 5000000.
    m.Player[1].Money = 5000000;
    return m;
}

// Every shop function takes both parts by reference: the game state for money and items, the
// session for the open shop, its shelf and the current pick.
struct Visit {
    GameState m;
    Session s;
};

// Opens shop d (and shelf s of the two varying stores) for the current player.
Scene Open(Visit& v, int d, int shelf = 0) {
    // The first draw chooses the shop out of 11; PickU(d, 11) is the value that makes the shop
    // draw d.
    ScriptedRandom rnd{PickU(d, 11)};
    // Only the shops whose ShopCase rows give a shelf draw a second time, choosing shelf 1, 2 or
    // 3.
    if (shelf != 0) rnd.Push(PickU(shelf, 3));
    v.s = Session{};
    // IbentShop opens the shop square, so the session is marked as that square before the call.
    v.s.kind = kShop;
    Scene out = IbentShop(v.m, v.s, rnd);
    // The shop must use exactly the draws pushed: one for a shop without shelves, two for one with
    // shelves. A shop that draws too many or too few times fails here.
    EXPECT_EQ(rnd.Remaining(), 0u) << "shop " << d << " drew a different number of times";
    return out;
}

// One row per shop and shelf. ds lists every draw that opens the same shop, so draws 1 and 2 both
// open the accessory store.
struct ShopCase {
    std::vector<int> ds;
    int shelf;  // 0: the shop does not draw one
    std::string name;
    // The value the opening's last step, ShowShop, must carry.
    int front;
    // Goods in slot order 0 to 4, as the ShowItem steps and the session's shelf must hold them.
    std::vector<int> goods;  // empty for a salon
};

// clang-format off
const std::vector<ShopCase>& Shops() {
    // Twelve rows cover all eleven draws; draws with three shelves take three rows.
    static const std::vector<ShopCase> shops = {
        {{1, 2},    1, "アクセサリー、雑貨店", 1, {16, 18, 20, 22, 24}},
        {{1, 2},    2, "アクセサリー、雑貨店", 1, {17, 19, 21, 23, 27}},
        {{1, 2},    3, "アクセサリー、雑貨店", 1, {27, 28, 29, 12, 24}},
        {{3},       0, "靴、カバン店",         2, {25, 26, 13, 14, 15}},
        {{4},       0, "カーショップ",         3, {30, 31, 32, 33, 34}},
        {{5},       0, "ヘアサロン",           4, {}},
        {{6},       0, "エステサロン",         5, {}},
        {{7, 8, 9}, 1, "洋品店",               6, { 1,  2,  3,  5, 14}},
        {{7, 8, 9}, 2, "洋品店",               6, { 8,  6,  4,  9, 10}},
        {{7, 8, 9}, 3, "洋品店",               6, { 8,  6,  5,  7, 10}},
        {{10},      0, "化粧品店",             7, {40, 41, 42, 43, 44}},
        {{11},      0, "コンビニ",             8, {35, 36, 37, 38, 39}},
    };
    return shops;
}
// clang-format on

TEST(ShopOpening, EveryDrawOpensItsShopAndShelf) {
    for (const ShopCase& c : Shops()) {
        for (int d : c.ds) {
            SCOPED_TRACE(testing::Message() << "d = " << d << ", s = " << c.shelf);
            // 25000 yen is enough for every salon treatment, the dearest being 20000, so each
            // salon button is expected enabled.
            Visit v{SecondPlayersTurn(25000), {}};
            v.s.SelItem = 1;  // left over from somewhere: a new shop forgets it
            const Scene got = Open(v, d, c.shelf);
            // Every opening starts with the shop sound and the portrait step, whatever the shop.
            Scene expected = {step::PlaySound{"shop"}, step::ShowChara{4, 2, 0}};
            if (!c.goods.empty()) {
                expected.push_back(step::SetMessage{c.name + "\r\n何か買おうかな？"});
                // One ShowItem per slot, in slot order, each with that slot's good number.
                for (int slot = 0; slot < 5; ++slot) expected.push_back(step::ShowItem{slot, c.goods[slot]});
                // "購入する" disabled, focus on "店を出る".
                expected.push_back(step::ShowChoices{ButtonSet::Shop, {{"", "", false}, {"", "", true}}, 1});
            } else {
                expected.push_back(step::SetMessage{c.name + "\r\n何かやってみようかな？"});
                // 25000 yen covers every treatment.
                const ButtonSet set = c.name == "ヘアサロン" ? ButtonSet::Shop3 : ButtonSet::Shop2;
                expected.push_back(
                    step::ShowChoices{set, {{"", "", true}, {"", "", true}, {"", "", true}, {"", "", true}}, 3});
            }
            expected.push_back(step::ShowShop{c.front});
            // Scenes are compared through Describe, so a failure prints readable steps.
            EXPECT_EQ(Describe(got), Describe(expected));
            // The session keeps the draw, not the row. Draw 2 opens the same shop as draw 1, yet
            // s.shop stays 2.
            EXPECT_EQ(v.s.shop, d);
            for (int slot = 0; slot < 5 && !c.goods.empty(); ++slot) {
                EXPECT_EQ(v.s.shelfItems[slot], c.goods[slot]);
                EXPECT_TRUE(v.s.shelfShown[slot]);
            }
            // Nothing is picked yet: "購入する" cannot buy, even if a click reached it.
            if (!c.goods.empty()) {
                // With nothing picked, button 0 only answers by disabling itself again. Nothing is
                // charged and no sound plays.
                const Scene refused = btn_Shop_Click(v.m, v.s, 0);
                EXPECT_EQ(Describe(refused), Describe(Scene{step::EnableChoice{ButtonSet::Shop, 0, false}}));
            }
        }
    }
}

TEST(ShopOpening, DrawExtremesStayInRange) {
    // Both ends of a [0, 1) draw. 0.0 maps to shop 1 with shelf 1, whose first good is 16;
    // 0.999999 maps to shop 11, whose front is 8 and first good 35.
    for (double u : {0.0, 0.999999}) {
        Visit v{SecondPlayersTurn(), {}};
        v.s.kind = kShop;
        // Two values are queued for both cases. Shop 11 draws no shelf, so its second value is
        // never used; this test does not check Remaining.
        ScriptedRandom rnd{u, u};
        const Scene got = IbentShop(v.m, v.s, rnd);
        EXPECT_EQ(v.s.shop, u == 0.0 ? 1 : 11);
        EXPECT_EQ(got.back(), Step{step::ShowShop{u == 0.0 ? 1 : 8}});
        EXPECT_EQ(v.s.shelfItems[0], u == 0.0 ? 16 : 35);
    }
}

TEST(ShopOpening, IsTheShopSquaresRow) {
    // The test requires the shop square's table row to exist with its open, answer and resume
    // hooks all set.
    const SquareRules* rules = FindSquareRules(kShop);
    ASSERT_NE(rules, nullptr);
    EXPECT_NE(rules->open, nullptr);
    EXPECT_NE(rules->answer, nullptr);
    EXPECT_NE(rules->resume, nullptr);
}

// ---------------------------------------------------------------------------------------------
// Picking a good

// Where the shops of the table stock good n: (case, slot).
std::vector<std::pair<const ShopCase*, int>> Stockists(int n) {
    // A good stocked on several shelves gives one (case, slot) pair per shelf.
    std::vector<std::pair<const ShopCase*, int>> out;
    for (const ShopCase& c : Shops()) {
        for (int slot = 0; slot < static_cast<int>(c.goods.size()); ++slot) {
            if (c.goods[slot] == n) out.emplace_back(&c, slot);
        }
    }
    return out;
}

TEST(ShopPick, AnOwnedGoodShowsBoughtInEveryShopThatStocksIt) {
    // Good 14 is in shop 3, slot 3, and in shelf 1 of the clothing store, slot 4.
    ASSERT_EQ(Stockists(14).size(), 2u);  // the shoe and bag store and the clothing store
    // Only goods 1 to 34 can be owned, so only they can show 購入済み.
    for (int n = 1; n <= 34; ++n) {
        for (auto [shop, slot] : Stockists(n)) {
            SCOPED_TRACE(testing::Message() << "good " << n << " in " << shop->name << " s = " << shop->shelf);
            Visit v{SecondPlayersTurn(5000000), {}};
            // Only the mover's flag is set, so the message must come from player 2's record.
            v.m.Player[2].Item[n] = 1;
            // Any draw in ds opens the same shop, so the first one is enough.
            Open(v, shop->ds.front(), shop->shelf);
            const Scene got = pic_Item_Click(v.m, v.s, slot);
            const Scene expected = {step::SetMessage{Shown(n)}, step::AppendMessage{"購入済み"},
                                    step::EnableChoice{ButtonSet::Shop, 0, false}};
            EXPECT_EQ(Describe(got), Describe(expected));
            // The pick records the good's number in SelItem and its slot in SelPos, even for a
            // good that cannot be bought.
            EXPECT_EQ(v.s.SelItem, n);
            EXPECT_EQ(v.s.SelPos, slot);
            // RunHeadless joins SetMessage and AppendMessage with "\r\n".
            EXPECT_EQ(RunHeadless(v.m, got).msg, Shown(n) + "\r\n購入済み");
        }
    }
}

TEST(ShopPick, OnlyTheCurrentPlayersFlagOfOneCountsAsOwned) {
    // Only a flag of exactly 1 means owned: 0, 2 and -1 all leave the bag buyable. Player 1 owning
    // the same bag is ignored.
    for (int16_t flag : {0, 2, -1}) {
        Visit v{SecondPlayersTurn(), {}};
        v.m.Player[1].Item[14] = 1;  // the other player's bag
        v.m.Player[2].Item[14] = flag;
        Open(v, 3);
        // Slot 3 of shop 3 holds バッグA.
        const Scene got = pic_Item_Click(v.m, v.s, 3);
        EXPECT_EQ(Describe(got),
                  Describe(Scene{step::SetMessage{"バッグA 8000円"}, step::EnableChoice{ButtonSet::Shop, 0, true}}))
            << "flag " << flag;
    }
}

// Runs a scene to its end with the shop answering Continue, as the window does.
SceneText PlayOut(Visit& v, const Scene& scene) {
    // Each time the scene reaches a Continue, ResumeShop is asked for the next scene, and that
    // scene is played too. So the steps after a purchase's pause also run.
    return RunHeadless(v.m, scene, [&] { return ResumeShop(v.m, v.s); });
}

TEST(ShopPick, MoneyEqualToThePriceBuysItOneYenLessDoesNot) {
    struct Case {
        int d, shelf, slot, n;
    };
    // Four boundary cases: the dearest car, the coat on clothing shelf 1, 美顔器 in the cosmetics
    // store, and 洗顔料 in the convenience store. They cover possessions and consumables.
    for (const Case& c : {Case{4, 0, 4, 34}, Case{7, 1, 0, 1}, Case{10, 0, 2, 42}, Case{11, 0, 0, 35}}) {
        SCOPED_TRACE(c.n);
        {
            // One yen short of the price.
            Visit v{SecondPlayersTurn(Of(c.n).price - 1), {}};
            Open(v, c.d, c.shelf);
            const Scene got = pic_Item_Click(v.m, v.s, c.slot);
            const Scene expected = {step::SetMessage{Shown(c.n)}, step::PlaySound{"cancel"},
                                    step::AppendMessage{"所持金が足りません"},
                                    step::EnableChoice{ButtonSet::Shop, 0, false}};
            EXPECT_EQ(Describe(got), Describe(expected));
            // A click that reached "購入する" anyway buys nothing.
            const PlayerRecord before = v.m.Player[2];
            // The purchase is played out anyway. Unchanged money and Clear plus an empty sound log
            // show nothing was bought.
            const SceneText t = PlayOut(v, btn_Shop_Click(v.m, v.s, 0));
            EXPECT_EQ(v.m.Player[2].Money, before.Money);
            EXPECT_EQ(v.m.Player[2].Clear, before.Clear);
            EXPECT_TRUE(t.sounds.empty());
        }
        {
            // Exactly the price: affordability is money >= price, so this buys and leaves 0.
            Visit v{SecondPlayersTurn(Of(c.n).price), {}};
            Open(v, c.d, c.shelf);
            const Scene got = pic_Item_Click(v.m, v.s, c.slot);
            EXPECT_EQ(Describe(got),
                      Describe(Scene{step::SetMessage{Shown(c.n)}, step::EnableChoice{ButtonSet::Shop, 0, true}}));
            const SceneText t = PlayOut(v, btn_Shop_Click(v.m, v.s, 0));
            EXPECT_EQ(v.m.Player[2].Money, 0);
            EXPECT_EQ(t.msg, Of(c.n).name + "を購入した");
            // Consumables set no item flag, so only possessions are checked for one.
            if (Of(c.n).kept) {
                EXPECT_EQ(v.m.Player[2].Item[c.n], 1);
            }
            // The charge must fall on the mover only.
            EXPECT_EQ(v.m.Player[1].Money, 5000000);
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Buying

TEST(ShopBuy, APossessionIsChargedAndKeptAfterThePause) {
    // 30000 - 20000 leaves 10000 after the purchase.
    Visit v{SecondPlayersTurn(30000), {}};
    Open(v, 7, 1);
    pic_Item_Click(v.m, v.s, 2);  // ブルゾン 20000
    const Scene got = btn_Shop_Click(v.m, v.s, 0);
    // For a possession, the message and the cost notice appear at once, but the item flag and the
    // money change come only after the 1500 pause. The buttons are shown again before they are
    // applied.
    const Scene expected = {
        step::HideChoices{ButtonSet::Shop},
        step::PlaySound{"cash"},
        step::SetMessage{"ブルゾンを購入した"},
        step::SetNotice{Notice::Sisyutu, "ブルゾン代-20000円"},
        step::EnableChoice{ButtonSet::Shop, 0, false},
        step::Pause{1500},
        step::SetNotice{Notice::State, ""},
        step::SetNotice{Notice::Sisyutu, ""},
        step::ShowChoices{ButtonSet::Shop, {{"", "", false}, {"", "", true}}, -1},
        step::SetItemFlag{2, 3, 1},
        step::ApplyState{2, {0, 0, 0, 0, 0, -20000, 0}},
        step::Continue{},
    };
    EXPECT_EQ(Describe(got), Describe(expected));
    PlayOut(v, got);
    EXPECT_EQ(v.m.Player[2].Money, 10000);
    EXPECT_EQ(v.m.Player[2].Item[3], 1);
    // The flag lands on the mover's record only.
    EXPECT_EQ(v.m.Player[1].Item[3], 0);
    // The picture stays on the shelf; picking it again shows it bought.
    EXPECT_TRUE(v.s.shelfShown[2]);
    EXPECT_EQ(RunHeadless(v.m, pic_Item_Click(v.m, v.s, 2)).msg, "ブルゾン 20000円\r\n購入済み");
}

TEST(ShopBuy, AConsumableWorksAtOnceIsPaidAfterThePauseAndLeavesTheShelf) {
    Visit v{SecondPlayersTurn(10000), {}};
    Open(v, 11);
    pic_Item_Click(v.m, v.s, 2);  // フェイスクリーム 1300
    const Scene got = btn_Shop_Click(v.m, v.s, 0);
    // For a consumable, the slot is hidden and the stat effect applied before the pause. Only the
    // money comes off after it.
    const Scene expected = {
        step::HideChoices{ButtonSet::Shop},
        step::PlaySound{"cash"},
        step::SetMessage{"フェイスクリームを購入した"},
        step::SetNotice{Notice::Sisyutu, "フェイスクリーム代-1300円"},
        step::EnableChoice{ButtonSet::Shop, 0, false},
        step::HideItem{2},
        step::ShowChara{4, 2, 1},
        step::SetNotice{Notice::State, "清潔感、好感度が1UP"},
        step::ApplyState{2, {0, 0, 0, 1, 1, 0, 0}},
        step::Pause{1500},
        step::SetNotice{Notice::State, ""},
        step::SetNotice{Notice::Sisyutu, ""},
        step::ShowChoices{ButtonSet::Shop, {{"", "", false}, {"", "", true}}, 1},
        step::ApplyState{2, {0, 0, 0, 0, 0, -1300, 0}},
        step::Continue{},
    };
    EXPECT_EQ(Describe(got), Describe(expected));
    const SceneText t = PlayOut(v, got);
    // 10000 - 1300 = 8700. フェイスクリーム adds 1 each to Clear and Like, taking both from 10 to 11.
    EXPECT_EQ(v.m.Player[2].Money, 8700);
    EXPECT_EQ(v.m.Player[2].Clear, 11);
    EXPECT_EQ(v.m.Player[2].Like, 11);
    // The state notice set during the purchase has been cleared by the time the scene ends.
    EXPECT_EQ(t.state, "");
    // The slot is empty for the rest of the visit: a click on it does nothing.
    EXPECT_FALSE(v.s.shelfShown[2]);
    // A hidden slot answers a click with an empty scene: nothing is picked or shown.
    EXPECT_TRUE(pic_Item_Click(v.m, v.s, 2).empty());
    // The others can still be bought, each purchase charged on its own.
    pic_Item_Click(v.m, v.s, 4);  // ムース 1000
    PlayOut(v, btn_Shop_Click(v.m, v.s, 0));
    // 8700 - 1000 = 7700, and ムース raises Cool by 2, from 10 to 12.
    EXPECT_EQ(v.m.Player[2].Money, 7700);
    EXPECT_EQ(v.m.Player[2].Cool, 12);
}

TEST(ShopBuy, EveryConsumableAppliesItsEffectAndPrice) {
    for (int n = 35; n <= 44; ++n) {
        SCOPED_TRACE(n);
        Visit v{SecondPlayersTurn(50000), {}};
        // Goods 35 to 39 are sold in shop 11 and goods 40 to 44 in shop 10.
        Open(v, n <= 39 ? 11 : 10);
        // Each store stocks its five goods in number order, so good 37 sits in slot 2 of shop 11
        // and good 42 in slot 2 of shop 10.
        const int slot = (n - 35) % 5;
        pic_Item_Click(v.m, v.s, slot);
        const PlayerRecord before = v.m.Player[2];
        const Scene got = btn_Shop_Click(v.m, v.s, 0);
        // In a consumable's purchase the Pause is the tenth step, as in the expected scene above.
        // The first nine steps include the effect but not the charge.
        const SceneText t = RunHeadless(v.m, Scene(got.begin(), got.begin() + 9));  // up to the pause
        EXPECT_EQ(t.state, Of(n).text);
        EXPECT_EQ(t.sisyutu, Of(n).name + "代-" + std::to_string(Of(n).price) + "円");
        const PlayerRecord& p = v.m.Player[2];
        EXPECT_EQ(p.Str - before.Str, Of(n).effect.Str);
        EXPECT_EQ(p.Int - before.Int, Of(n).effect.Int);
        EXPECT_EQ(p.Cool - before.Cool, Of(n).effect.Cool);
        EXPECT_EQ(p.Clear - before.Clear, Of(n).effect.Clear);
        EXPECT_EQ(p.Like - before.Like, Of(n).effect.Like);
        // Before the pause, the stats have moved but the money has not.
        EXPECT_EQ(p.Money, 50000);
        // The rest of the scene starts at the Pause and takes the price off.
        PlayOut(v, Scene(got.begin() + 9, got.end()));
        EXPECT_EQ(v.m.Player[2].Money, 50000 - Of(n).price);
        // A consumable never sets any item flag.
        EXPECT_EQ(v.m.Player[2].Item, before.Item);
    }
}

TEST(ShopBuy, LeavingEndsTheTurn) {
    Visit v{SecondPlayersTurn(), {}};
    Open(v, 3);
    // Button 1 is "店を出る".
    const SceneText t = PlayOut(v, btn_Shop_Click(v.m, v.s, 1));
    EXPECT_EQ(t.endTurns, 1);
    // A repeated click on leave returns the same two steps.
    EXPECT_EQ(Describe(btn_Shop_Click(v.m, v.s, 1)),
              Describe(Scene{step::HideChoices{ButtonSet::Shop}, step::EndTurn{}}));
}

// ---------------------------------------------------------------------------------------------
// A shelf picture picked during a purchase's pause

// Follows btn_Shop(0) through the steps a window would play.
struct BuyButton {
    // visible and enabled mirror button 0 of the Shop set as the window would hold it, starting
    // hidden.
    bool visible = false;
    bool enabled = false;
    void Follow(const Scene& scene) {
        for (const Step& s : scene) {
            if (const auto* c = std::get_if<step::ShowChoices>(&s); c && c->set == ButtonSet::Shop) {
                visible = true;
                // ShowChoices both shows the button and sets its enabled state from the first
                // choice.
                enabled = c->choices.at(0).enabled;
            } else if (const auto* e = std::get_if<step::EnableChoice>(&s); e && e->set == ButtonSet::Shop) {
                // EnableChoice changes button 0 only when it names index 0.
                if (e->index == 0) enabled = e->enabled;
            } else if (const auto* h = std::get_if<step::HideChoices>(&s); h && h->set == ButtonSet::Shop) {
                // HideChoices hides the button but keeps its last enabled state.
                visible = false;
            }
        }
    }
};

// Plays a scene step by step as the window would, the shop answering Continue, and follows the button.
void Play(Visit& v, const Scene& scene, BuyButton& button) {
    // Playing one step at a time lets a test insert a pick between steps. The scene ResumeShop
    // returns after a Continue is followed inside the callback, before the step itself.
    for (const Step& s : scene) {
        const Scene one{s};
        RunHeadless(v.m, one, [&] {
            Scene more = ResumeShop(v.m, v.s);
            button.Follow(more);
            return more;
        });
        button.Follow(one);
    }
}

// Opens shop d and picks the good in `slot`, following "購入する".
BuyButton OpenAndPick(Visit& v, int d, int shelf, int slot) {
    // The button is tracked from the shop's opening onward, so its state after the pick reflects
    // everything that came before.
    BuyButton button;
    Play(v, Open(v, d, shelf), button);
    Play(v, pic_Item_Click(v.m, v.s, slot), button);
    return button;
}

// Buys the good picked: the purchase up to its pause, then a pick of `slot` beside it, then the rest of
// the purchase.
void PickDuringThePause(Visit& v, int slot, BuyButton& button) {
    const Scene buy = btn_Shop_Click(v.m, v.s, 0);
    // The buy scene is split at its first Pause; only the steps before it are played now.
    const auto pause =
        std::find_if(buy.begin(), buy.end(), [](const Step& s) { return std::holds_alternative<step::Pause>(s); });
    ASSERT_NE(pause, buy.end());
    Play(v, Scene(buy.begin(), pause), button);

    // The pick is asked for while the purchase is paused. At that point a possession's flag and
    // the money have not changed yet.
    const Scene pick = pic_Item_Click(v.m, v.s, slot);
    for (const Step& s : pick) {
        // A pick may only change what is shown. It must not pause, resume or end the turn on its
        // own.
        EXPECT_FALSE(std::holds_alternative<step::Pause>(s) || std::holds_alternative<step::Continue>(s) ||
                     std::holds_alternative<step::EndTurn>(s))
            << "a pick must run beside the purchase: " << Describe(s);
    }
    Play(v, pick, button);
    // The purchase hid the buttons, and a pick's EnableChoice does not show them again.
    EXPECT_FALSE(button.visible);

    // The rest starts at the Pause. Its Continue brings ResumeShop's scene, which shows the
    // buttons again with the state checked here.
    Play(v, Scene(pause, buy.end()), button);
}

TEST(ShopPauseRace, ThePossessionBeingBoughtCannotBeBoughtTwice) {
    Visit v{SecondPlayersTurn(80000), {}};
    // 80000 yen is exactly the coat's price.
    BuyButton button = OpenAndPick(v, 7, 1, 0);  // コート 80000
    EXPECT_TRUE(button.enabled);
    // The coat is picked again during its own pause. Once the pause is over it is owned, so button
    // 0 must end up disabled.
    PickDuringThePause(v, 0, button);
    EXPECT_TRUE(button.visible);
    EXPECT_FALSE(button.enabled);
    EXPECT_EQ(v.m.Player[2].Money, 0);
    EXPECT_EQ(v.m.Player[2].Item[1], 1);
    // A click that reached "購入する" anyway changes nothing.
    const SceneText t = PlayOut(v, btn_Shop_Click(v.m, v.s, 0));
    EXPECT_EQ(v.m.Player[2].Money, 0);
    EXPECT_EQ(v.m.Player[2].Item[1], 1);
    EXPECT_TRUE(t.sounds.empty());
}

TEST(ShopPauseRace, AGoodThePurchaseMadeUnaffordableCannotOverdraw) {
    // 1300 yen would cover either cream until the first is charged, after which nothing is left.
    Visit v{SecondPlayersTurn(1300), {}};
    BuyButton button = OpenAndPick(v, 11, 0, 2);  // フェイスクリーム 1300
    PickDuringThePause(v, 1, button);             // 化粧水 1200, affordable before the charge
    EXPECT_TRUE(button.visible);
    EXPECT_FALSE(button.enabled);
    EXPECT_EQ(v.m.Player[2].Money, 0);
    PlayOut(v, btn_Shop_Click(v.m, v.s, 0));
    EXPECT_EQ(v.m.Player[2].Money, 0);
    // Cool stays at its starting 10, so 化粧水 was never applied.
    EXPECT_EQ(v.m.Player[2].Cool, 10);
}

TEST(ShopPauseRace, AGoodStillAffordableStaysBuyable) {
    // 2000 - 1200 leaves 800, which still covers パック at 500 and leaves 300 after it.
    Visit v{SecondPlayersTurn(2000), {}};
    BuyButton button = OpenAndPick(v, 11, 0, 1);  // 化粧水 1200
    PickDuringThePause(v, 3, button);             // パック 500
    EXPECT_TRUE(button.visible);
    EXPECT_TRUE(button.enabled);
    PlayOut(v, btn_Shop_Click(v.m, v.s, 0));
    EXPECT_EQ(v.m.Player[2].Money, 300);
    EXPECT_EQ(v.m.Player[2].Clear, 10 + 1 + 2);
}

TEST(ShopPauseRace, TheBoughtConsumablesEmptySlotCannotBeBoughtAgain) {
    Visit v{SecondPlayersTurn(5000), {}};
    BuyButton button = OpenAndPick(v, 11, 0, 0);  // 洗顔料 200
    // 洗顔料's slot is hidden before the pause, so picking it again changes nothing and button 0
    // stays disabled.
    PickDuringThePause(v, 0, button);             // its slot is empty now: the pick does nothing
    EXPECT_TRUE(button.visible);
    EXPECT_FALSE(button.enabled);
    PlayOut(v, btn_Shop_Click(v.m, v.s, 0));
    // Only the one purchase is charged: 5000 - 200 = 4800.
    EXPECT_EQ(v.m.Player[2].Money, 4800);
    EXPECT_EQ(v.m.Player[2].Clear, 11);
}

// ---------------------------------------------------------------------------------------------
// Salons

struct TreatmentCase {
    int d;
    ButtonSet set;
    // The treatment's button index within its set, 0 to 2; button 3 always leaves.
    int index;
    int32_t price;
    std::string msg, state, sisyutu;
    // The full change, the price included as a negative money amount, as the single ApplyState
    // before the pause must carry it.
    StateDelta delta;
};

// clang-format off
const std::vector<TreatmentCase>& Treatments() {
    // Three treatments per salon: draw 6 uses Shop2, draw 5 uses Shop3.
    static const std::vector<TreatmentCase> rows = {
        {6, ButtonSet::Shop2, 0,  2000, "ブロンズ肌になった",       "カッコよさが3UP",                 "日焼け代-2000円",            {0, 0,  3, 0, 0,  -2000, 0}},
        {6, ButtonSet::Shop2, 1,  5000, "ニキビが目立たなくなった", "清潔感、好感度が2UP",             "美顔代-5000円",              {0, 0,  0, 2, 2,  -5000, 0}},
        {6, ButtonSet::Shop2, 2, 10000, "スベスベの肌になった",     "カッコよさ、清潔感、好感度が2UP", "脱毛代-10000円",             {0, 0,  2, 2, 2, -10000, 0}},
        {5, ButtonSet::Shop3, 0,  3000, "髪を切ってすっきりした",   "カッコよさ、清潔感が2UP",         "散髪代-3000円",              {0, 0,  2, 2, 0,  -3000, 0}},
        {5, ButtonSet::Shop3, 1, 10000, "目立つ頭になった",         "カッコよさが5UP",                 "ブリーチ＆カラー代-10000円", {0, 0,  5, 0, 0, -10000, 0}},
        {5, ButtonSet::Shop3, 2, 20000, "流行の頭になった",         "カッコよさが10UP",                "パーマ代-20000円",           {0, 0, 10, 0, 0, -20000, 0}},
    };
    return rows;
}
// clang-format on

// The enabled states of a salon's four buttons in the last ShowChoices of a scene.
std::vector<bool> SalonButtons(const Scene& scene, ButtonSet set) {
    // Each ShowChoices for the set replaces what was gathered before, so only the last one counts.
    // Every one of them must focus button 3. Returns an empty vector if the scene shows no choices
    // for the set.
    std::vector<bool> out;
    for (const Step& s : scene) {
        if (const auto* c = std::get_if<step::ShowChoices>(&s); c && c->set == set) {
            out.clear();
            for (const step::Choice& choice : c->choices) out.push_back(choice.enabled);
            EXPECT_EQ(c->focus, 3);
        }
    }
    return out;
}

Scene Treat(Visit& v, ButtonSet set, int index) {
    // Sends the click to the button set named.
    return set == ButtonSet::Shop2 ? btn_Shop2_Click(v.m, v.s, index) : btn_Shop3_Click(v.m, v.s, index);
}

TEST(Salon, ATreatmentButtonIsEnabledFromItsPriceUp) {
    for (const TreatmentCase& c : Treatments()) {
        // One yen short, then exactly the price.
        for (int32_t money : {c.price - 1, c.price}) {
            Visit v{SecondPlayersTurn(money), {}};
            const std::vector<bool> buttons = SalonButtons(Open(v, c.d), c.set);
            ASSERT_EQ(buttons.size(), 4u);
            EXPECT_EQ(buttons[static_cast<size_t>(c.index)], money >= c.price) << c.msg << " with " << money;
            // The leave button stays enabled whatever the money.
            EXPECT_TRUE(buttons[3]);
        }
    }
}

TEST(Salon, ATreatmentBoughtTwiceAppliesTwiceAndTheButtonsFollowTheMoney) {
    for (const TreatmentCase& c : Treatments()) {
        SCOPED_TRACE(c.msg);
        // Two and a half prices. For 2000: 5000 leaves 3000 after the first treatment, still
        // enough, and 1000 after the second, which is not. So the button is enabled only after
        // time 1.
        Visit v{SecondPlayersTurn(2 * c.price + c.price / 2), {}};
        Open(v, c.d);
        const PlayerRecord start = v.m.Player[2];
        for (int time = 1; time <= 2; ++time) {
            const Scene got = Treat(v, c.set, c.index);
            const auto pause = std::find_if(got.begin(), got.end(),
                                            [](const Step& s) { return std::holds_alternative<step::Pause>(s); });
            ASSERT_NE(pause, got.end());
            // Before the pause: the portrait pleased, the buttons hidden, the texts, one SetState.
            const Scene before(got.begin(), pause);
            const Scene expected = {step::ShowChara{4, 2, 1},
                                    step::HideChoices{c.set},
                                    step::PlaySound{"cash"},
                                    step::SetMessage{c.msg},
                                    step::SetNotice{Notice::State, c.state},
                                    step::SetNotice{Notice::Sisyutu, c.sisyutu},
                                    step::ApplyState{2, c.delta}};
            EXPECT_EQ(Describe(before), Describe(expected));

            Scene resumed;
            // resumed keeps the scene that ResumeShop returned after the pause, which holds the
            // buttons shown again.
            const SceneText t = RunHeadless(v.m, got, [&] { return resumed = ResumeShop(v.m, v.s); });
            EXPECT_EQ(t.msg, c.msg);  // the result stays, the notices are cleared
            EXPECT_EQ(t.state, "");
            EXPECT_EQ(t.sisyutu, "");
            EXPECT_EQ(v.m.Player[2].Cool, start.Cool + time * c.delta.Cool);
            EXPECT_EQ(v.m.Player[2].Clear, start.Clear + time * c.delta.Clear);
            EXPECT_EQ(v.m.Player[2].Like, start.Like + time * c.delta.Like);
            EXPECT_EQ(v.m.Player[2].Money, start.Money - time * c.price);
            const std::vector<bool> buttons = SalonButtons(resumed, c.set);
            ASSERT_EQ(buttons.size(), 4u);
            EXPECT_EQ(buttons[static_cast<size_t>(c.index)], time == 1);
        }
    }
}

TEST(Salon, LeavingEndsTheTurn) {
    for (auto [d, set] : {std::pair{5, ButtonSet::Shop3}, std::pair{6, ButtonSet::Shop2}}) {
        Visit v{SecondPlayersTurn(), {}};
        Open(v, d);
        // Button 3 of either salon hides its buttons and ends the turn, with nothing charged.
        EXPECT_EQ(Describe(Treat(v, set, 3)), Describe(Scene{step::HideChoices{set}, step::EndTurn{}}));
    }
}

TEST(ShopAnswers, ClicksThatBelongToNoOpenShopDoNothing) {
    Visit hair{SecondPlayersTurn(50000), {}};
    Open(hair, 5);
    ScriptedRandom rnd{};
    // The hair salon answers only Shop3 indexes 0 to 3. Other sets and indexes outside that range
    // must give an empty scene.
    for (auto [set, index] :
         {std::pair{ButtonSet::Shop2, 0}, std::pair{ButtonSet::Shop, 0}, std::pair{ButtonSet::Item, 0},
          std::pair{ButtonSet::Work, 0}, std::pair{ButtonSet::Shop3, 4}, std::pair{ButtonSet::Shop3, -1}}) {
        EXPECT_TRUE(AnswerShop(hair.m, hair.s, set, index, rnd).empty())
            << Describe(Step{step::EnableChoice{set, index}});
    }
    Visit shop{SecondPlayersTurn(50000), {}};
    Open(shop, 3);
    // The goods shop answers only Shop 0 and 1 and Item slots 0 to 4. Salon sets, slot 5, slot -1
    // and Shop 2 are all ignored.
    for (auto [set, index] :
         {std::pair{ButtonSet::Shop2, 0}, std::pair{ButtonSet::Shop3, 3}, std::pair{ButtonSet::Item, 5},
          std::pair{ButtonSet::Item, -1}, std::pair{ButtonSet::Shop, 2}}) {
        EXPECT_TRUE(AnswerShop(shop.m, shop.s, set, index, rnd).empty())
            << Describe(Step{step::EnableChoice{set, index}});
    }
    // No answer may take a draw from the empty random source.
    EXPECT_EQ(rnd.Remaining(), 0u);
}

}  // namespace
}  // namespace glimrow
