// Changes to a player's status values, money and pick-up count, and the calendar step at a turn's end.
#pragma once

#include <cstdint>
#include <string_view>
#include <tuple>

#include "core/module1.h"

namespace glimrow {

struct StateDelta {
    int16_t Str = 0;
    int16_t Int = 0;
    int16_t Cool = 0;
    int16_t Clear = 0;
    int16_t Like = 0;
    int32_t Money = 0;
    int16_t Love = 0;
    bool operator==(const StateDelta&) const = default;
};

// A value SetState changes: its name in the code, where a player keeps it and where a delta carries it.
// kStateFields lists them once, in SetState's order; code that walks the values (SetState, the status
// display, scene text, saves) goes through ForEachStateField.
template <typename T>
struct StateField {
    std::string_view name;  // "Str"
    T PlayerRecord::*player;
    T StateDelta::*delta;
};
inline constexpr auto kStateFields =
    std::make_tuple(StateField<int16_t>{"Str", &PlayerRecord::Str, &StateDelta::Str},
                    StateField<int16_t>{"Int", &PlayerRecord::Int, &StateDelta::Int},
                    StateField<int16_t>{"Cool", &PlayerRecord::Cool, &StateDelta::Cool},
                    StateField<int16_t>{"Clear", &PlayerRecord::Clear, &StateDelta::Clear},
                    StateField<int16_t>{"Like", &PlayerRecord::Like, &StateDelta::Like},
                    StateField<int32_t>{"Money", &PlayerRecord::Money, &StateDelta::Money},
                    StateField<int16_t>{"Love", &PlayerRecord::Love, &StateDelta::Love});

// Calls fn(field) for every entry of kStateFields, in order.
template <typename Fn>
constexpr void ForEachStateField(Fn&& fn) {
    std::apply([&](const auto&... field) { (fn(field), ...); }, kStateFields);
}

// Adds the deltas to player cno's values. Each value saturates at the limits of its field
// (16-bit values, 32-bit money) rather than wrapping round.
void SetState(GameState& m, int16_t cno, const StateDelta& d);

// What NextChara does after the current player's turn.
enum class TurnPass { NextPlayer, NewWeek, NewMonth, GameOver };

// The calendar step: next player; after the last player the next week; after week 4 the next month;
// after the last month the game is over (Chara 1, week 1, NowMonth = Monthno + 1).
TurnPass AdvanceTurn(GameState& m);

}  // namespace glimrow
