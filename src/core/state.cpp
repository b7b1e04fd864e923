// Saturating status arithmetic and the calendar step.
#include "core/state.h"

#include <algorithm>
#include <limits>

namespace glimrow {

namespace {
template <typename T>
T SaturatingAdd(T value, T delta) {
    // Widening both to 64 bits keeps the sum exact for 16- and 32-bit fields, so the clamp works:
    // Str 32000 plus 1000 gives 33000, clamped to 32767.
    const int64_t sum = static_cast<int64_t>(value) + static_cast<int64_t>(delta);
    return static_cast<T>(std::clamp<int64_t>(sum, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
}
}  // namespace

void SetState(GameState& m, int16_t cno, const StateDelta& d) {
    PlayerRecord& p = m.Player.at(cno);
    ForEachStateField([&](const auto& f) { p.*f.player = SaturatingAdd(p.*f.player, d.*f.delta); });
}

TurnPass AdvanceTurn(GameState& m) {
    ++m.Chara;
    // Chara counts players from 1 to Allno; with Allno 3, the third player's turn ends with Chara
    // 4, so Chara returns to 1 and the week advances.
    if (m.Chara <= m.Allno) return TurnPass::NextPlayer;
    m.Chara = 1;
    ++m.NowWeek;
    if (m.NowWeek <= 4) return TurnPass::NewWeek;
    m.NowWeek = 1;
    ++m.NowMonth;
    if (m.NowMonth <= m.Monthno) return TurnPass::NewMonth;
    return TurnPass::GameOver;
}

}  // namespace glimrow
