// Whole simulated games per second: four players, twelve months, every seat on the random policy,
// every check on, as glimrow-sim plays them. The goal is a million turns a second on one core, which is
// 10,000 such games in under 2 s; the counters give the figures the goal is read from.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "alloc_count.h"
#include "sim/game.h"
#include "play/policy.h"
#include "play/strategy.h"

namespace glimrow {
namespace {

void WholeGames(benchmark::State& state) {
    play::RandomPolicy random;
    play::FirstPolicy first;
    play::Policy* policy = state.range(0) == 0 ? static_cast<play::Policy*>(&random) : &first;
    const sim::GameSetup setup{4, 12, {nullptr, policy, policy, policy, policy}};
    uint64_t seed = 1;
    int64_t turns = 0;
    const uint64_t before = bench::Allocations();
    for (auto _ : state) {
        const sim::GameResult r = sim::PlayGame(setup, seed++);
        turns += r.turns;
        benchmark::DoNotOptimize(r.awards);
    }
    const auto games = static_cast<double>(state.iterations());
    state.SetItemsProcessed(turns);
    state.counters["games/s"] = benchmark::Counter(games, benchmark::Counter::kIsRate);
    state.counters["turns/s"] = benchmark::Counter(static_cast<double>(turns), benchmark::Counter::kIsRate);
    // Seconds for 10,000 games, the figure the goal of 2 s is stated in.
    state.counters["s/10k games"] =
        benchmark::Counter(games / 10000.0, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    // The measured rate over the goal's million turns a second: 1 or more meets it.
    state.counters["x goal"] = benchmark::Counter(static_cast<double>(turns) / 1e6, benchmark::Counter::kIsRate);
    state.counters["allocs/turn"] =
        turns > 0 ? static_cast<double>(bench::Allocations() - before) / static_cast<double>(turns) : 0;
}
BENCHMARK(WholeGames)->Arg(0)->Arg(1)->ArgName("first")->Unit(benchmark::kMillisecond);

// A computer player's thinking: one computer seat against three random ones. Its every choice is played
// out through the rules on copies of the game, so it is by far the dearest seat; in the window it thinks
// while a person waits for its next move. The goal: 20 ms of thinking per turn at most, so a computer
// turn never holds the window up beside its pauses of most of a second (and 2,000 measured games take
// a minute or two).
void ComputerSeat(benchmark::State& state) {
    play::RandomPolicy random;
    play::ComputerPolicy computer;
    const sim::GameSetup setup{4, 12, {nullptr, &computer, &random, &random, &random}};
    uint64_t seed = 1;
    int64_t computerTurns = 0;
    const uint64_t before = bench::Allocations();
    for (auto _ : state) {
        const sim::GameResult r = sim::PlayGame(setup, seed++);
        computerTurns += r.turns / 4;
        benchmark::DoNotOptimize(r.awards);
    }
    // The random seats' share of the time is a thousandth of the computer's, so all of it counts as its.
    state.counters["ms/computer turn"] = benchmark::Counter(static_cast<double>(computerTurns) / 1000.0,
                                                            benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["x goal"] =
        benchmark::Counter(static_cast<double>(computerTurns) / 50.0, benchmark::Counter::kIsRate);
    // Nearly all of them the play-outs' copies of the game and their scenes.
    state.counters["allocs/computer turn"] =
        computerTurns > 0 ? static_cast<double>(bench::Allocations() - before) / static_cast<double>(computerTurns)
                          : 0;
}
BENCHMARK(ComputerSeat)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace glimrow
