// The forty-four goods: names, prices, groups, which are kept as possessions, and what a consumable does.
// Shops and the possessions window read them from the one table.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/module1.h"
#include "core/state.h"

namespace glimrow {

inline constexpr int kGoodsCount = 44;
// Goods 1 to kItemCount are possessions (a flag each); the rest are consumables.
inline constexpr int kFirstConsumable = kItemCount + 1;

// The frame of the possessions window a possession belongs to; consumables have none.
// 洋服, 小物, アクセサリー, 車.
enum class ItemGroup : int8_t { Clothes, SmallGoods, Accessories, Cars, Consumable };

struct Good {
    int16_t n = 0;
    std::string_view name;
    int32_t price = 0;
    ItemGroup group = ItemGroup::Consumable;
    // Consumables only: what buying one does to the buyer (money apart) and the notice that says so.
    StateDelta effect;
    std::string_view text;
};

constexpr bool IsPossession(int n) {
    return n >= 1 && n <= kItemCount;
}
constexpr bool IsGood(int n) {
    return n >= 1 && n <= kGoodsCount;
}

// Good n's name and price; "" and 0 for a number outside 1..44.
std::string ItemName(int n);
int32_t ItemPrice(int n);

// Good n's row of the table (1 <= n <= 44).
const Good& GoodOf(int n);

// "コート 80000円": the name and the price as a shop and the possessions window show it.
inline constexpr const char* kNameAndPrice = "%1 %2円";
std::string NameAndPrice(int n);

// Whether player cno owns possession n: only a flag of exactly 1 counts.
bool Owns(const GameState& m, int16_t cno, int n);

}  // namespace glimrow
