// The ceremony's decisions, award by award.
//
// STAND-IN: the ceremony's own award rule has not joined this code yet. Until it does, this file
// decides awards by the rule as the ceremony states it: every player with the best score wins, a best
// score of 0 wins nothing, and only the game's players are compared. Replace the body with the
// ceremony's SelChara as soon as it is available.
#include "sim/awards.h"

#include <cstdint>

namespace glimrow::sim {

namespace {

int32_t Score(const PlayerRecord& p, int award, int16_t crowns) {
    switch (award) {
        case 1:
            return p.Str;
        case 2:
            return p.Int;
        case 3:
            return p.Cool;
        case 4:
            return p.Clear;
        case 5:
            return p.Like;
        case 6:
            return p.Love;
        case 7:
            return p.Money;
        case 8: {
            int32_t n = 0;
            for (int k = 1; k <= kItemCount; ++k) n += p.Item[k] == 1 ? 1 : 0;
            return n;
        }
        default:
            return crowns;
    }
}

}  // namespace

AwardTable DecideAwards(const GameState& m) {
    AwardTable won{};
    std::array<int16_t, kMaxPlayers + 1> crowns{};
    for (int award = 1; award <= kAwardCount; ++award) {
        std::array<int32_t, kMaxPlayers + 1> score{};
        int32_t best = 0;
        bool first = true;
        for (int k = 1; k <= m.Allno; ++k) {
            score[k] = Score(m.Player[k], award, crowns[k]);
            if (first || score[k] > best) best = score[k];
            first = false;
        }
        for (int k = 1; k <= m.Allno; ++k) won[award][k] = score[k] != 0 && score[k] == best;
        if (award < kAwardCount) {
            for (int k = 1; k <= m.Allno; ++k) crowns[k] += won[award][k] ? 1 : 0;
        }
    }
    return won;
}

}  // namespace glimrow::sim
