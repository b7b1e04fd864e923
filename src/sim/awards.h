// Who won what at the end of a simulated game: the eight awards of the ceremony and the overall title.
#pragma once

#include <array>

#include "core/module1.h"

namespace glimrow::sim {

inline constexpr int kAwardCount = 9;  // 1..8 one measure each, 9 the overall title

// Winners by award 1..9 and player 1..4 ([0] unused in both).
using AwardTable = std::array<std::array<bool, kMaxPlayers + 1>, kAwardCount + 1>;

// The ceremony's decisions for the game as it ended, award by award.
AwardTable DecideAwards(const GameState& m);

}  // namespace glimrow::sim
