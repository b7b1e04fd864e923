// The goods' catalogue.
#include "squares/items.h"

#include "core/content_text.h"
#include "squares/sources.h"

namespace glimrow {

namespace {
// Short aliases that keep the table's group column narrow.
constexpr ItemGroup kClothes = ItemGroup::Clothes;
constexpr ItemGroup kSmall = ItemGroup::SmallGoods;
constexpr ItemGroup kAccessory = ItemGroup::Accessories;
constexpr ItemGroup kCar = ItemGroup::Cars;

// Builds a possession row: the caller chooses the group, and the effect and notice are left empty.
// KindsConsistent demands exactly this for goods up to kItemCount.
constexpr Good Kept(int n, std::string_view name, int32_t price, ItemGroup group) {
    return {static_cast<int16_t>(n), name, price, group, {}, {}};
}
// Builds a consumable row with its group fixed to Consumable. KindsConsistent demands a non-empty
// notice and an effect that differs from the default StateDelta.
constexpr Good UsedUp(int n, std::string_view name, int32_t price, StateDelta effect, std::string_view text) {
    return {static_cast<int16_t>(n), name, price, ItemGroup::Consumable, effect, text};
}

// clang-format off
constexpr std::array<Good, kGoodsCount> kGoodsTable = {{
    //     n   name                price    group / effect when bought and its notice
    Kept(   1, "コート",             80000,   kClothes),
    Kept(   2, "ジャケット",         50000,   kClothes),
    Kept(   3, "ブルゾン",           20000,   kClothes),
    Kept(   4, "パーカー",            8000,   kClothes),
    Kept(   5, "Yシャツ",            10000,   kClothes),
    Kept(   6, "ポロシャツ",          5000,   kClothes),
    Kept(   7, "ベスト",             12000,   kClothes),
    Kept(   8, "Tシャツ",             3000,   kClothes),
    Kept(   9, "ハーフパンツ",       15000,   kClothes),
    Kept(  10, "ジーンズ",           40000,   kClothes),
    Kept(  11, "キャップ",           10000,   kSmall),
    Kept(  12, "サングラス",         12000,   kSmall),
    Kept(  13, "リュック",            5000,   kSmall),
    Kept(  14, "バッグA",             8000,   kSmall),
    Kept(  15, "バッグB",             7000,   kSmall),
    Kept(  16, "リングA",            15000,   kAccessory),
    Kept(  17, "リングB",            20000,   kAccessory),
    Kept(  18, "ピアスA",             3000,   kAccessory),
    Kept(  19, "ピアスB",            25000,   kAccessory),
    Kept(  20, "ネックレスA",        80000,   kAccessory),
    Kept(  21, "ネックレスB",        10000,   kAccessory),
    Kept(  22, "ブレスレットA",     100000,   kAccessory),
    Kept(  23, "ブレスレットB",     150000,   kAccessory),
    Kept(  24, "バングル",            5000,   kAccessory),
    Kept(  25, "スニーカー",         20000,   kSmall),
    Kept(  26, "革靴",               15000,   kSmall),
    Kept(  27, "腕時計A",           300000,   kSmall),
    Kept(  28, "腕時計B",            23000,   kSmall),
    Kept(  29, "香水",                7000,   kSmall),
    Kept(  30, "中古車",            300000,   kCar),
    Kept(  31, "スポーツカー",      500000,   kCar),
    Kept(  32, "外車",             1000000,   kCar),
    Kept(  33, "高級車",           1200000,   kCar),
    Kept(  34, "高級外車",         2000000,   kCar),
    UsedUp(35, "洗顔料",               200,   {.Clear = 1},            "清潔感が1UP"),
    UsedUp(36, "化粧水",              1200,   {.Cool = 1, .Clear = 1}, "カッコよさ、清潔感が1UP"),
    UsedUp(37, "フェイスクリーム",    1300,   {.Clear = 1, .Like = 1}, "清潔感、好感度が1UP"),
    UsedUp(38, "パック",               500,   {.Clear = 2},            "清潔感が2UP"),
    UsedUp(39, "ムース",              1000,   {.Cool = 2},             "カッコよさが2UP"),
    UsedUp(40, "ファンデーション",    1500,   {.Cool = 1, .Like = 1},  "カッコよさ、好感度が1UP"),
    UsedUp(41, "プロテイン",          7000,   {.Str = 3},              "体力が3UP"),
    UsedUp(42, "美顔器",             20000,   {.Clear = 4},            "清潔感が4UP"),
    UsedUp(43, "育毛剤",             15000,   {.Cool = 3},             "カッコよさが3UP"),
    UsedUp(44, "脱毛クリーム",       12000,   {.Clear = 2, .Like = 2}, "清潔感、好感度が2UP"),
}};
// clang-format on

constexpr bool NumberedInOrder() {
    for (std::size_t i = 0; i < kGoodsTable.size(); ++i) {
        // GoodOf reads row n - 1, so row i must hold n = i + 1.
        if (kGoodsTable[i].n != static_cast<int>(i) + 1) return false;
    }
    return true;
}
static_assert(NumberedInOrder(), "goods are numbered 1 to 44 in table order");

// Possessions have a frame and no effect; consumables have an effect, a notice and no frame.
constexpr bool KindsConsistent() {
    for (const Good& g : kGoodsTable) {
        const bool used_up = g.group == ItemGroup::Consumable;
        // A good is a consumable exactly when it is not a possession. Since good 34 is kept and
        // good 35 is used up, this passes only when kItemCount is 34.
        if (used_up == IsPossession(g.n)) return false;
        // Both comparisons are against used_up. A consumable therefore needs a notice and a
        // non-default effect, and a possession may have neither.
        if (used_up == g.text.empty() || used_up == (g.effect == StateDelta{})) return false;
        // Money and Love must stay zero in every effect. The price is the only money a purchase
        // moves.
        if (g.effect.Money != 0 || g.effect.Love != 0) return false;
    }
    return true;
}
static_assert(KindsConsistent(), "goods 1-34 are kept, 35-44 are used up with an effect and its notice");

}  // namespace

std::string ItemName(int n) {
    // An unknown n gives "" instead of reaching GoodOf, whose at() would throw.
    return IsGood(n) ? ContentString(GoodOf(n).name) : std::string();
}

int32_t ItemPrice(int n) {
    return IsGood(n) ? GoodOf(n).price : 0;
}

const Good& GoodOf(int n) {
    // std::array::at throws std::out_of_range for n outside 1..44. For n = 0, the value n - 1
    // wraps to a huge size_t and throws as well.
    return kGoodsTable.at(static_cast<std::size_t>(n - 1));
}

std::string NameAndPrice(int n) {
    // For good 1, %1 takes コート and %2 takes 80000. For an unknown n, the two arguments fall back
    // to "" and 0.
    return ContentFormat(kNameAndPrice, {ItemName(n), ItemPrice(n)});
}

void GoodsSources(std::vector<std::string>& out) {
    // Adds every name, and a notice only for consumables because possessions have empty text. The
    // shared format string is added once, after all rows.
    for (const Good& g : kGoodsTable) {
        out.emplace_back(g.name);
        if (!g.text.empty()) out.emplace_back(g.text);
    }
    out.emplace_back(kNameAndPrice);
}

bool Owns(const GameState& m, int16_t cno, int n) {
    // The IsPossession test comes first, so a consumable number returns false without reading
    // Item. Item is indexed by n itself, not n - 1, so slot 0 is never read here.
    return IsPossession(n) && m.Player.at(cno).Item.at(static_cast<std::size_t>(n)) == 1;
}

}  // namespace glimrow
