// The shared game state: calendar, the four players, the move in progress and the resource folders.
// Every window reads and writes it; rules take it by reference so tests can use a fresh one.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace glimrow {

// Square kinds as the board table stores them.
enum SquareKindCode : int16_t { kJob = 1, kEvent = 2, kPickUp = 3, kShop = 4 };

inline constexpr int kMaxPlayers = 4;
inline constexpr int kItemCount = 34;
// The longest name the name box takes (Qt's line edit counts UTF-16 units: one per character of the
// names the hall of fame can keep), far more than the status frame can show. A name read from a file is
// held to it too, so that no hand-edited file can hand the windows a name of any length to lay out.
inline constexpr std::size_t kNameMaxLength = 64;
// A UTF-8 name's length as the name box counts it.
std::size_t NameLength(std::string_view utf8);

struct PlayerRecord {
    std::string Name;
    int16_t Imgno = 0;  // face 1..4
    int16_t Str = 0;
    int16_t Int = 0;
    int16_t Cool = 0;
    int16_t Clear = 0;
    int16_t Like = 0;
    int32_t Money = 0;
    int16_t Love = 0;   // successful pick-ups
    int16_t Love2 = 0;  // pick-up attempts
    int16_t Mapx = 0;   // board position = the map picture's offset
    int16_t Mapy = 0;
    std::array<int16_t, kItemCount + 1> Item{};  // possession flags, 1-based
    bool Computer = false;                       // the computer plays this seat; a new game keeps it, as the name

    // The values every player starts a new game with; name and face stay as chosen.
    void ResetForNewGame();

    bool operator==(const PlayerRecord&) const = default;
};

struct GameState {
    // Calendar and turn.
    int16_t Allno = 0;
    int16_t Monthno = 0;
    int16_t Weekno = 0;  // kept in save slots, read by no rule
    int16_t NowMonth = 0;
    int16_t NowWeek = 0;
    int16_t Chara = 0;

    std::array<PlayerRecord, kMaxPlayers + 1> Player{};  // 1-based, [0] unused

    // The move in progress.
    int16_t Steps = 0;
    int16_t SquareKind = 0;
    std::array<int16_t, 5> OpenDir{};  // 1-based: up, right, down, left

    // Resource folders, each ending in a path separator.
    std::string GifPath;
    std::string SoundPath;

    PlayerRecord& Current() { return Player.at(Chara); }
    const PlayerRecord& Current() const { return Player.at(Chara); }

    // Initform's part that touches no window: all four records to the starting values,
    // first player, first month, first week.
    void NewGame();
};

inline constexpr int16_t kStartMapx = -320;
inline constexpr int16_t kStartMapy = -128;

}  // namespace glimrow
