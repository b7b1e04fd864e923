// The signs over the eight shop fronts ("shopN.gif"): the shop's name as the fascia writes it and the line
// in Latin letters under it, which is the shop's English name in capitals. Plain data, so the game's tests
// can hold each shop to the front it shows and to what that front's sign says.
#pragma once

#include <array>
#include <string_view>

namespace assetgen {

struct ShopSign {
    int front;                  // N of shopN.gif
    std::string_view japanese;  // the shop's name, "、" written "・" and without a closing "店" where the sign drops it
    std::string_view latin;     // the shop's English name in capitals
};

inline constexpr std::array<ShopSign, 8> kShopSigns{{
    {1, "アクセサリー・雑貨", "ACCESSORIES & GIFTS"},
    {2, "靴・カバン", "SHOES & BAGS"},
    {3, "カーショップ", "CAR DEALER"},
    {4, "ヘアサロン", "HAIR SALON"},
    {5, "エステサロン", "BEAUTY SALON"},
    {6, "洋品店", "CLOTHING STORE"},
    {7, "化粧品", "COSMETICS SHOP"},
    {8, "コンビニ", "CONVENIENCE STORE"},
}};

}  // namespace assetgen
