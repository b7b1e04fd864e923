// The ceremony's decisions, award by award, through the ceremony's own rule.
#include "sim/awards.h"

#include "core/ceremony.h"

namespace glimrow::sim {

static_assert(kAwardCount == ceremony::kAwards);

AwardTable DecideAwards(const GameState& m) {
    AwardTable won{};
    ceremony::Contest c;
    for (int award = 1; award <= kAwardCount; ++award) {
        c.SelChara(m, award);
        // As the ceremony counts them: every winner gains a crown, and award 9 compares the crowns of 1 to 8.
        for (int k = 1; k <= kMaxPlayers; ++k) {
            won[award][k] = c.Winner[k] == 1;
            if (won[award][k]) ++c.Crowns[k];
        }
    }
    return won;
}

}  // namespace glimrow::sim
