// Shop squares: the eight shops and their shelves, the salons' treatments, picking, buying and leaving.
#include "squares/shops.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "core/content_text.h"
#include "squares/items.h"
#include "squares/notation.h"
#include "squares/sources.h"

namespace glimrow {

namespace {

enum class Sells : int8_t { Goods, Beauty, Hair };

using Shelf = std::array<int16_t, 5>;

struct ShopKind {
    int16_t dFrom = 0;  // the draws d = Int(u * 11) + 1 that open this shop
    int16_t dTo = 0;
    std::string_view name;
    int16_t front = 0;  // "shop" + front + ".gif"
    Sells sells = Sells::Goods;
    int16_t shelves = 0;  // 1: a fixed shelf; 3: one of three, drawn as s = Int(u * 3) + 1; 0: a salon
    std::array<Shelf, 3> shelf{};
};

// clang-format off
constexpr std::array<ShopKind, 8> kShops = {{
    // d from, to   name                     front  sells          shelves  shelf s = 1, 2, 3 (slot 0 to 4)
    { 1,  2, "アクセサリー、雑貨店",         1,  Sells::Goods,  3, {{{16, 18, 20, 22, 24}, {17, 19, 21, 23, 27}, {27, 28, 29, 12, 24}}}},
    { 3,  3, "靴、カバン店",                 2,  Sells::Goods,  1, {{{25, 26, 13, 14, 15}}}},
    { 4,  4, "カーショップ",                 3,  Sells::Goods,  1, {{{30, 31, 32, 33, 34}}}},
    { 5,  5, "ヘアサロン",                   4,  Sells::Hair,   0, {}},
    { 6,  6, "エステサロン",                 5,  Sells::Beauty, 0, {}},
    { 7,  9, "洋品店",                       6,  Sells::Goods,  3, {{{ 1,  2,  3,  5, 14}, { 8,  6,  4,  9, 10}, { 8,  6,  5,  7, 10}}}},
    {10, 10, "化粧品店",                     7,  Sells::Goods,  1, {{{40, 41, 42, 43, 44}}}},
    {11, 11, "コンビニ",                     8,  Sells::Goods,  1, {{{35, 36, 37, 38, 39}}}},
}};
// clang-format on

struct Treatment {
    int32_t price = 0;  // also the money that enables its button
    std::string_view msg;
    std::string_view state;
    std::string_view sisyutu;
    StateDelta delta;  // applied in one go, the price included
};
using Treatments = std::array<Treatment, 3>;

// clang-format off
constexpr Treatments kBeauty = {{
    // price  lbl_Msg                      lbl_State                           lbl_Sisyutu       deltas
    { 2000, "ブロンズ肌になった",          "カッコよさが3UP",                  "日焼け代-2000円", {.Cool = 3, .Money = -2000}},
    { 5000, "ニキビが目立たなくなった",    "清潔感、好感度が2UP",              "美顔代-5000円",   {.Clear = 2, .Like = 2, .Money = -5000}},
    {10000, "スベスベの肌になった",        "カッコよさ、清潔感、好感度が2UP",  "脱毛代-10000円",  {.Cool = 2, .Clear = 2, .Like = 2, .Money = -10000}},
}};
constexpr Treatments kHair = {{
    { 3000, "髪を切ってすっきりした",      "カッコよさ、清潔感が2UP",          "散髪代-3000円",             {.Cool = 2, .Clear = 2, .Money = -3000}},
    {10000, "目立つ頭になった",            "カッコよさが5UP",                  "ブリーチ＆カラー代-10000円", {.Cool = 5, .Money = -10000}},
    {20000, "流行の頭になった",            "カッコよさが10UP",                 "パーマ代-20000円",          {.Cool = 10, .Money = -20000}},
}};
// clang-format on

constexpr int kLeave = 3;  // the salons' "店を出る"
constexpr int kBuy = 0;    // btn_Shop(0) "購入する"
constexpr int kLeaveShop = 1;

// Every d from 1 to 11 opens exactly one shop; a salon has no shelf, a goods shop one or three.
constexpr bool ShopsCoverEveryDraw() {
    for (int d = 1; d <= 11; ++d) {
        int found = 0;
        for (const ShopKind& k : kShops) found += (k.dFrom <= d && d <= k.dTo) ? 1 : 0;
        if (found != 1) return false;
    }
    for (const ShopKind& k : kShops) {
        if ((k.sells == Sells::Goods) != (k.shelves == 1 || k.shelves == 3)) return false;
        for (int s = 0; s < k.shelves; ++s) {
            for (int16_t n : k.shelf[static_cast<std::size_t>(s)]) {
                if (!IsGood(n)) return false;
            }
        }
    }
    return true;
}
static_assert(ShopsCoverEveryDraw(), "d = 1..11 each open one shop; goods shops stock goods 1..44");

// Every shop shows a front of its own.
constexpr bool EveryShopHasItsOwnFront() {
    for (std::size_t i = 0; i < kShops.size(); ++i) {
        if (kShops[i].front < 1 || kShops[i].front > static_cast<int16_t>(kShops.size())) return false;
        for (std::size_t j = 0; j < i; ++j) {
            if (kShops[i].front == kShops[j].front) return false;
        }
    }
    return true;
}
static_assert(EveryShopHasItsOwnFront(), "one front per shop, shop1 to shop8");

constexpr bool PricesMatchDeltas(const Treatments& t) {
    for (const Treatment& r : t) {
        if (r.delta.Money != -r.price || r.delta.Love != 0) return false;
    }
    return true;
}
static_assert(PricesMatchDeltas(kBeauty) && PricesMatchDeltas(kHair), "a treatment charges its price");

const ShopKind* KindOf(int16_t d) {
    for (const ShopKind& k : kShops) {
        if (k.dFrom <= d && d <= k.dTo) return &k;
    }
    return nullptr;
}

const ShopKind* GoodsShop(const Session& s) {
    const ShopKind* k = KindOf(s.shop);
    return (k != nullptr && k->sells == Sells::Goods) ? k : nullptr;
}

// The salon of the session and the button set that serves it; nullptr for anything else.
const Treatments* Salon(const Session& s, ButtonSet* set = nullptr) {
    const ShopKind* k = KindOf(s.shop);
    if (k == nullptr || k->sells == Sells::Goods) return nullptr;
    if (set != nullptr) *set = k->sells == Sells::Beauty ? ButtonSet::Shop2 : ButtonSet::Shop3;
    return k->sells == Sells::Beauty ? &kBeauty : &kHair;
}

// The salon's four buttons shown, focus on "店を出る", each treatment enabled while money covers its price.
step::ShowChoices SalonChoices(const GameState& m, ButtonSet set, const Treatments& t) {
    step::ShowChoices c{set, {}, kLeave};
    c.choices.reserve(t.size() + 1);
    for (const Treatment& r : t) c.choices.push_back({"", "", m.Current().Money >= r.price});
    c.choices.push_back({"", "", true});
    return c;
}

// Both goods-shop buttons shown with "購入する" disabled; `focus` -1 leaves the focus where it is.
step::ShowChoices ShopChoices(int focus) {
    return {ButtonSet::Shop, {{"", "", false}, {"", "", true}}, focus};
}

// Whether the good picked last can be bought now: still on the shelf, not owned, and paid for.
bool CanBuy(const GameState& m, const Session& s) {
    if (GoodsShop(s) == nullptr || s.SelPos < 0 || s.SelPos >= 5) return false;
    const auto pos = static_cast<std::size_t>(s.SelPos);
    const int n = s.SelItem;
    if (!IsGood(n) || !s.shelfShown[pos] || s.shelfItems[pos] != n) return false;
    return !Owns(m, m.Chara, n) && m.Current().Money >= ItemPrice(n);
}

// SetItem: the five goods onto the shelf, slots 0 to 4.
void SetItem(const Shelf& shelf, Session& s, Scene& out) {
    for (std::size_t i = 0; i < shelf.size(); ++i) {
        s.shelfItems[i] = shelf[i];
        s.shelfShown[i] = true;
        out.push_back(step::ShowItem{static_cast<int>(i), shelf[i]});
    }
}

// A purchase in the words of the shop: the good named, its price paid.
constexpr notation::Yen kPrice = notation::kSettled;
constexpr notation::Cues kPaying = {notation::sound("cash"), notation::setName(notation::Name::Good, "を購入した"),
                                    notation::sisyutu(notation::Name::Good, "代-", kPrice, "円")};
// The pause after it, and the notices cleared.
constexpr notation::Cues kPaid = {notation::pause(), notation::state(""), notation::sisyutu("")};
constexpr notation::Cues kPay = {notation::change({}, -kPrice)};

// What a shelf picture clicked says: the good and its price, and why it cannot be bought.
constexpr notation::Cue kShown = notation::setName(notation::Name::Good, " ", kPrice, "円");
constexpr notation::Cue kOwned = notation::add("購入済み");
constexpr notation::Cue kShort = notation::add("所持金が足りません");
constexpr std::string_view kBrowse = "\r\n何か買おうかな？";
constexpr std::string_view kTry = "\r\n何かやってみようかな？";

Scene Buy(const GameState& m, Session& s) {
    if (!CanBuy(m, s)) return {step::EnableChoice{ButtonSet::Shop, kBuy, false}};
    const int n = s.SelItem;
    const int pos = s.SelPos;
    const int16_t cno = m.Chara;
    const notation::Players who{cno, 0, 0, static_cast<int16_t>(n)};
    const notation::Money price{1, ItemPrice(n)};
    Scene out = SceneWithRoom(15);
    out.push_back(step::HideChoices{ButtonSet::Shop});
    notation::Play(m, who, kPaying, out, price);
    out.push_back(step::EnableChoice{ButtonSet::Shop, kBuy, false});
    if (IsPossession(n)) {
        notation::Play(m, who, kPaid, out);
        AddSteps(out, ShopChoices(-1), step::SetItemFlag{cno, n, 1});
    } else {
        // A consumable leaves the shelf for the rest of the visit and works at once.
        s.shelfShown[static_cast<std::size_t>(pos)] = false;
        const Good& g = GoodOf(n);
        out.push_back(step::HideItem{pos});
        notation::Play(m, who, {notation::face(notation::b), notation::state(g.text), notation::change(g.effect)}, out);
        notation::Play(m, who, kPaid, out);
        out.push_back(ShopChoices(kLeaveShop));
    }
    notation::Play(m, who, kPay, out, price);
    // A shelf picture picked during the pause may have enabled "購入する" for a good this purchase
    // has just made unaffordable, or for the possession just bought: decide it again now.
    out.push_back(step::Continue{});
    return out;
}

Scene Treat(const GameState& m, const Session& s, ButtonSet clicked, int index) {
    ButtonSet set = ButtonSet::Shop2;
    const Treatments* t = Salon(s, &set);
    if (t == nullptr || set != clicked || index < 0 || index > kLeave) return {};
    if (index == kLeave) return {step::HideChoices{set}, step::EndTurn{}};

    const Treatment& r = (*t)[static_cast<std::size_t>(index)];
    using namespace notation;
    Scene out = SceneWithRoom(12);
    const Players who{m.Chara, 0};
    Play(m, who, {face(b)}, out);
    out.push_back(step::HideChoices{set});
    Play(m, who, {sound("cash"), notation::set(r.msg), state(r.state), sisyutu(r.sisyutu), change(r.delta), pause()},
         out);
    // lbl_Msg keeps the result; the buttons come back enabled by the money left.
    Play(m, who, {state(""), sisyutu("")}, out);
    out.push_back(step::Continue{});
    return out;
}

}  // namespace

Scene IbentShop(const GameState& m, Session& s, Random& rnd) {
    Scene out = SceneWithRoom(10);
    s.shop = static_cast<int16_t>(Draw(rnd, 11));
    s.shelf = 0;
    s.shelfItems = {};
    s.shelfShown = {};
    s.SelItem = 0;
    s.SelPos = 0;
    const ShopKind* kind = KindOf(s.shop);
    if (kind == nullptr) return {step::Pause{kClosingPauseMs}, step::EndTurn{}};  // a draw out of range
    const ShopKind& k = *kind;
    using namespace notation;
    const Players who{m.Chara};
    if (k.sells == Sells::Goods) {
        Play(m, who, {sound("shop"), face(a), set(k.name, kBrowse)}, out);
        s.shelf = static_cast<int16_t>(k.shelves == 1 ? 1 : Draw(rnd, k.shelves));
        SetItem(k.shelf[static_cast<std::size_t>(s.shelf - 1)], s, out);
        out.push_back(ShopChoices(kLeaveShop));
    } else {
        Play(m, who, {sound("shop"), face(a), set(k.name, kTry)}, out);
        ButtonSet set = ButtonSet::Shop2;
        const Treatments& t = *Salon(s, &set);
        out.push_back(SalonChoices(m, set, t));
    }
    out.push_back(step::ShowShop{k.front});
    return out;
}

Scene pic_Item_Click(const GameState& m, Session& s, int index) {
    if (GoodsShop(s) == nullptr || index < 0 || index >= 5) return {};
    const auto pos = static_cast<std::size_t>(index);
    const int n = s.shelfItems[pos];
    if (!s.shelfShown[pos] || !IsGood(n)) return {};
    s.SelItem = static_cast<int16_t>(n);
    s.SelPos = static_cast<int16_t>(index);

    using namespace notation;
    const Players who{m.Chara, 0, 0, static_cast<int16_t>(n)};
    Scene out = SceneWithRoom(3);
    Play(m, who, {kShown}, out, {1, ItemPrice(n)});
    if (Owns(m, m.Chara, n)) {
        Play(m, who, {kOwned}, out);
        out.push_back(step::EnableChoice{ButtonSet::Shop, kBuy, false});
    } else if (m.Current().Money < ItemPrice(n)) {
        Play(m, who, {sound("cancel"), kShort}, out);
        out.push_back(step::EnableChoice{ButtonSet::Shop, kBuy, false});
    } else {
        out.push_back(step::EnableChoice{ButtonSet::Shop, kBuy, true});
    }
    return out;
}

Scene btn_Shop_Click(const GameState& m, Session& s, int index) {
    if (GoodsShop(s) == nullptr) return {};
    if (index == kBuy) return Buy(m, s);
    if (index == kLeaveShop) return {step::HideChoices{ButtonSet::Shop}, step::EndTurn{}};
    return {};
}

Scene btn_Shop2_Click(const GameState& m, Session& s, int index) {
    return Treat(m, s, ButtonSet::Shop2, index);
}

Scene btn_Shop3_Click(const GameState& m, Session& s, int index) {
    return Treat(m, s, ButtonSet::Shop3, index);
}

Scene ResumeShop(const GameState& m, Session& s) {
    if (GoodsShop(s) != nullptr) return {step::EnableChoice{ButtonSet::Shop, kBuy, CanBuy(m, s)}};
    ButtonSet set = ButtonSet::Shop2;
    if (const Treatments* t = Salon(s, &set)) {
        Scene out = SceneWithRoom(1);
        out.push_back(SalonChoices(m, set, *t));
        return out;
    }
    return {};
}

void ShopSources(std::vector<std::string>& out) {
    using namespace notation;
    for (const ShopKind& k : kShops) out.push_back(SourceOf(set(k.name, k.sells == Sells::Goods ? kBrowse : kTry)));
    for (const Treatments* t : {&kBeauty, &kHair}) {
        for (const Treatment& r : *t) {
            for (const std::string_view text : {r.msg, r.state, r.sisyutu}) out.emplace_back(text);
        }
    }
    for (const Cues* cues : {&kPaying, &kPaid}) CollectSources(*cues, out);
    for (const Cue& c : {kShown, kOwned, kShort}) out.push_back(SourceOf(c));
}

std::string_view ShopName(int16_t d) {
    const ShopKind* k = KindOf(d);
    return k != nullptr ? k->name : std::string_view{};
}

int16_t ShopFront(int16_t d) {
    const ShopKind* k = KindOf(d);
    return k != nullptr ? k->front : int16_t{0};
}

Scene OpenShop(const GameState& m, Session& s, Random& rnd) {
    return IbentShop(m, s, rnd);
}

Scene AnswerShop(const GameState& m, Session& s, ButtonSet set, int index, Random& /*rnd*/) {
    switch (set) {
        case ButtonSet::Item:
            return pic_Item_Click(m, s, index);
        case ButtonSet::Shop:
            return btn_Shop_Click(m, s, index);
        case ButtonSet::Shop2:
            return btn_Shop2_Click(m, s, index);
        case ButtonSet::Shop3:
            return btn_Shop3_Click(m, s, index);
        default:
            return {};
    }
}

}  // namespace glimrow
