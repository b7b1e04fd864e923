// What many simulated games came to: awards won per seat, final values, and how often each event,
// job, woman and shop came up; as a readable report or as JSON.
#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "sim/awards.h"
#include "sim/game.h"

namespace glimrow::sim {

// A running mean and spread (Welford), with the extremes.
class Spread {
public:
    void Add(double x);
    int64_t Count() const { return n_; }
    double Mean() const { return mean_; }
    double Sd() const;  // sample standard deviation; 0 for fewer than two values
    double Min() const { return min_; }
    double Max() const { return max_; }

private:
    int64_t n_ = 0;
    double mean_ = 0;
    double m2_ = 0;
    double min_ = std::numeric_limits<double>::infinity();
    double max_ = -std::numeric_limits<double>::infinity();
};

// The values compared at the end of a game, one row each in the report.
enum Measure : int { kStr, kInt, kCool, kClear, kLike, kMoney, kApproaches, kSuccesses, kPossessions, kMeasures };

template <std::size_t N>
using Counts = std::array<int64_t, N>;

class Tally final : public GameObserver {
public:
    void Turn(const GameState& m, const TurnRecord& t) override;
    void Game(const GameResult& r);

    int64_t games = 0;
    int64_t turns = 0;
    int64_t purchases = 0;
    Counts<7> die{};             // faces 1..6
    Counts<5> squares{};         // kinds 1..4
    Counts<21> events{};         // 1..20 (the shrine as 16)
    Counts<21> offeredFirst{};   // jobs on btn_Work(0)
    Counts<21> offeredSecond{};  // jobs on btn_Work(1)
    Counts<21> jobsTaken{};
    Counts<25> women{};                                                   // 1..24
    Counts<12> shops{};                                                   // the draw d, 1..11
    std::array<Counts<4>, 12> shelves{};                                  // [d][s], s 1..3, 0 for a salon
    std::array<Counts<kAwardCount + 1>, kMaxPlayers + 1> wins{};          // [player][award]
    std::array<std::array<Spread, kMeasures>, kMaxPlayers + 1> finals{};  // [player][measure]
};

// What the run was, for the report's head.
struct RunInfo {
    int players = 4;
    int months = 12;
    uint64_t seed = 1;
    std::vector<std::string> policies;  // one per seat
    double seconds = 0;
};

std::string TextReport(const Tally& t, const RunInfo& run);
std::string JsonReport(const Tally& t, const RunInfo& run);

// The caption of an award, 1..9, and of a measure.
std::string_view AwardCaption(int award);
std::string_view MeasureCaption(Measure m);

}  // namespace glimrow::sim
