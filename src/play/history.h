// The game's story: every player's values, money and successes week by week, and a log of every turn
// (who, which square, what they answered, what changed). The match feeds it as it plays, so every driver
// keeps one alike; the windows chart it and read the log out in the player's language. Kept with a saved
// game as compact text and read back as untrusted input.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/module1.h"
#include "core/scene.h"
#include "core/state.h"

namespace glimrow {
struct Session;
}

namespace glimrow::play {

// What the charts follow: the five values, the money and the successful pick-ups, in the status frame's order.
enum Measure : int8_t { kStr, kInt, kCool, kClear, kLike, kMoney, kLove };
inline constexpr int kMeasures = 7;

// One player's measures at one moment, in fixed widths as the game keeps them.
struct Values {
    std::array<int16_t, 5> value{};  // Str, Int, Cool, Clear, Like
    int32_t Money = 0;
    int16_t Love = 0;
    int32_t Get(int measure) const;
    bool operator==(const Values&) const = default;
};
Values ValuesOf(const PlayerRecord& p);

// A week of the calendar: the values of a row stand as they were when that week began. The row after
// the last month is (Monthno + 1, 1): the game as it ended.
struct WeekMark {
    int16_t month = 0;
    int8_t week = 0;
    bool operator==(const WeekMark&) const = default;
};

// One line of the log: a square landed on, an answer given, a good on a shelf looked at (picked, not yet
// bought), or what changed for another player.
struct LogEntry {
    enum Kind : uint8_t { Square, Answer, Change, Look };
    int16_t month = 0;
    int8_t week = 0;
    int8_t who = 0;      // whose turn it was
    int8_t subject = 0;  // whose values changed (the player of the turn but for a Change)
    Kind kind = Square;
    int8_t square = 0;               // SquareKindCode
    uint16_t caption = 0;            // the choice pressed: 1-based into the captions, 0 none
    std::array<int16_t, 5> value{};  // changes of Str..Like
    int16_t love = 0;
    int32_t money = 0;
    int8_t item = 0;         // a possession whose flag was set, 0 none
    int8_t itemValue = 0;    // its new flag: 1 gained, 0 lost
    uint8_t approaches = 0;  // pick-up attempts counted
    bool Changed() const;    // whether anything changed
    bool operator==(const LogEntry&) const = default;
};

class History {
public:
    // Bounds that no game reaches, so that no file can make the reader hold an unbounded history.
    static constexpr std::size_t kMaxWeeks = 4 * 99 + 2;
    static constexpr std::size_t kMaxEntries = 60000;
    static constexpr std::size_t kMaxCaptions = 4000;
    static constexpr std::size_t kMaxCaptionBytes = 255;

    // A fresh story that begins with the game as it stands now.
    void Start(const GameState& m);
    // Whether this story leads up to the game in `m`: the same players, and its last week the game's.
    bool Fits(const GameState& m) const;

    int players() const { return players_; }
    bool empty() const { return marks_.empty(); }
    std::span<const WeekMark> weeks() const { return marks_; }
    // Player cno's (1..players) values at the start of week row `row`.
    const Values& At(std::size_t row, int cno) const;
    std::span<const LogEntry> log() const { return log_; }
    // The caption of an entry as the game wrote it (a content text); empty for none.
    std::string_view Caption(uint16_t id) const;

    // ---- fed by the match ----
    // The walk has ended on a square of `kind`.
    void Opened(const GameState& m, int16_t kind);
    // A step ran: choices shown (their captions are kept for the answer), or the state changed.
    void Ran(const GameState& m, const Step& s);
    // A choice was pressed; the session names the good of a shelf picture.
    void Pressed(const GameState& m, const Session& s, ButtonSet set, int index);
    // The turn passed on; a new week (or the end) adds a row.
    void Passed(const GameState& m, TurnPass pass);
    // A saved game took the place of the one in play: the story goes on if it leads up to it, else
    // begins afresh there.
    void Loaded(const GameState& m);

    // Memory the story holds (its buffers' capacities), for the size goals.
    std::size_t Bytes() const;

    // Compact text for the settings store (letters, digits, '+', '/', '='), and back. Decode checks every
    // size, number and range and refuses a damaged story.
    std::string Encode() const;
    static std::optional<History> Decode(std::string_view text);

    // The weeks as CSV: one line per week and player, names as the game has them.
    std::string Csv(const GameState& m) const;

    // The same story (what Encode keeps).
    bool operator==(const History& o) const;

private:
    LogEntry& Begin(const GameState& m, LogEntry::Kind kind, int16_t subject);
    LogEntry& For(const GameState& m, int16_t subject, bool item);
    uint16_t CaptionId(std::string_view caption);
    void AddWeek(const GameState& m);

    int players_ = 0;
    std::vector<WeekMark> marks_;
    std::vector<Values> values_;  // players_ per week
    std::vector<LogEntry> log_;
    std::vector<std::string> captions_;
    // The turn in progress: the square open, the captions on show, where its entries begin.
    int8_t square_ = 0;
    std::size_t segment_ = 0;
    std::array<std::array<uint16_t, 5>, 8> shown_{};
};

}  // namespace glimrow::play
