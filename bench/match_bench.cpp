// Whole games through the match alone: four players, twelve months, every way and choice drawn at
// random by the simplest driver that plays a match, with the record kept or not. Read beside sim_bench,
// whose games go through the same match with every check on: the difference is the price of the checks
// and the policies. The goal is 2 M turns a second and no allocation per turn.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "alloc_count.h"
#include "core/random.h"
#include "play/match.h"

namespace glimrow {
namespace {

// Plays one game to its end; returns its turns.
int PlayOut(GameState& m, uint64_t seed, bool keep, std::vector<play::Option>& options) {
    SeededRandom rnd(seed), choices(seed ^ 0x9E3779B97F4A7C15ull);
    play::Match x(m, rnd, seed);
    x.KeepRecord(keep);
    int turns = 0;
    while (!x.over()) {
        switch (x.phase()) {
            case play::Phase::Die:
                x.SpinDie();
                x.StopDie();
                break;
            case play::Phase::Walk: {
                options.clear();
                for (int d = 0; d < 4; ++d) {
                    if (x.CanWalk(d)) options.push_back({ButtonSet::Work, d});
                }
                x.Walk(options[static_cast<std::size_t>(Draw(choices, static_cast<int>(options.size())) - 1)].index);
                break;
            }
            case play::Phase::Square: {
                options.clear();
                x.panel().Options(options);
                const play::Option o =
                    options[static_cast<std::size_t>(Draw(choices, static_cast<int>(options.size())) - 1)];
                x.Press(o.set, o.index);
                break;
            }
            case play::Phase::Scene:
                x.PauseElapsed();
                break;
            case play::Phase::BetweenTurns:
                ++turns;
                x.NextTurn();
                break;
            case play::Phase::Ended:
                break;
        }
    }
    return turns;
}

void MatchGames(benchmark::State& state) {
    const bool keep = state.range(0) != 0;
    std::vector<play::Option> options;
    options.reserve(64);
    uint64_t seed = 1;
    int64_t turns = 0;
    const uint64_t before = bench::Allocations();
    for (auto _ : state) {
        GameState m;
        m.Allno = 4;
        m.Monthno = 12;
        for (int k = 1; k <= kMaxPlayers; ++k) m.Player[k].Imgno = static_cast<int16_t>(k);
        m.NewGame();
        turns += PlayOut(m, seed++, keep, options);
        benchmark::DoNotOptimize(m.Player[1].Money);
    }
    state.SetItemsProcessed(turns);
    state.counters["turns/s"] = benchmark::Counter(static_cast<double>(turns), benchmark::Counter::kIsRate);
    state.counters["x goal"] = benchmark::Counter(static_cast<double>(turns) / 2e6, benchmark::Counter::kIsRate);
    state.counters["allocs/turn"] =
        turns > 0 ? static_cast<double>(bench::Allocations() - before) / static_cast<double>(turns) : 0;
}
BENCHMARK(MatchGames)->Arg(1)->Arg(0)->ArgName("record")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace glimrow
