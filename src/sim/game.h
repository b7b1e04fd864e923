// A whole game played without a window: a fresh start, Monthno x 4 x Allno turns, and the awards.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "core/module1.h"
#include "play/match.h"
#include "sim/awards.h"
#include "play/policy.h"
#include "sim/turn.h"
#include "squares/square.h"

namespace glimrow::sim {

struct GameSetup {
    int16_t players = 4;                           // Allno, 2..4
    int16_t months = 12;                           // Monthno, 3..99
    std::array<Policy*, kMaxPlayers + 1> seats{};  // the policy of each player 1..players
    std::span<const SquareRules> rules = SquareKinds();
    play::History* history = nullptr;  // where the game's story is told, if anywhere
};

// Sees every turn as it ends, before the turn passes on.
class GameObserver {
public:
    virtual ~GameObserver() = default;
    virtual void Turn(const GameState& m, const TurnRecord& t) = 0;
};

struct GameResult {
    GameState final;  // the state the ceremony reads
    int turns = 0;
    AwardTable awards{};
    play::Record record;  // the game's seed, its start and every action: it replays to `final`
};

// Player k of a simulated game is "Pk" with face k (face 2 matters to one woman).
// The game's draws come from `seed` alone (the policies draw from a source derived from it), so a
// seed replays its game exactly. The catalogues must be filled. Throws RuleBroken naming the seed,
// the turn and what broke.
GameResult PlayGame(const GameSetup& setup, uint64_t seed, GameObserver* observer = nullptr);

}  // namespace glimrow::sim
