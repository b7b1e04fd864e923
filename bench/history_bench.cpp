// The story of the longest game of the most players: 99 months of four, played by each policy. Counters
// give the memory the story holds and the bytes its text takes in the settings file, each beside its
// goal ("x goal" above 1 is over it): 512 KiB in memory and 192 KiB on disk, so that six kept games
// (five slots and the autosave) stay about a megabyte and the autosave of every turn stays quick.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "play/history.h"
#include "sim/game.h"
#include "play/policy.h"

namespace glimrow {
namespace {

constexpr double kMemoryGoal = 512 * 1024;
constexpr double kFileGoal = 192 * 1024;

void LongestGameStory(benchmark::State& state, const char* policy) {
    uint64_t seed = 1;
    double memory = 0, file = 0, entries = 0;
    int games = 0;
    for (auto _ : state) {
        play::History h;
        std::vector<std::unique_ptr<play::Policy>> seats;
        sim::GameSetup setup;
        setup.players = 4;
        setup.months = 99;
        for (int k = 1; k <= 4; ++k) {
            seats.push_back(play::MakePolicy(policy));
            setup.seats[static_cast<std::size_t>(k)] = seats.back().get();
        }
        setup.history = &h;
        benchmark::DoNotOptimize(sim::PlayGame(setup, seed++));
        const std::string text = h.Encode();
        memory = std::max(memory, static_cast<double>(h.Bytes()));
        file = std::max(file, static_cast<double>(text.size()));
        entries += static_cast<double>(h.log().size());
        ++games;
    }
    state.counters["memory bytes"] = memory;
    state.counters["memory x goal"] = memory / kMemoryGoal;
    state.counters["file bytes"] = file;
    state.counters["file x goal"] = file / kFileGoal;
    state.counters["log lines"] = entries / games;
}
BENCHMARK_CAPTURE(LongestGameStory, random, "random")->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK_CAPTURE(LongestGameStory, first, "first")->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK_CAPTURE(LongestGameStory, computer, "computer")->Unit(benchmark::kMillisecond)->Iterations(3);

// The story's text written and read back, as every autosave and load of such a game does.
void EncodeDecode(benchmark::State& state) {
    play::History h;
    std::vector<std::unique_ptr<play::Policy>> seats;
    sim::GameSetup setup;
    setup.players = 4;
    setup.months = 99;
    for (int k = 1; k <= 4; ++k) {
        seats.push_back(play::MakePolicy("first"));
        setup.seats[static_cast<std::size_t>(k)] = seats.back().get();
    }
    setup.history = &h;
    sim::PlayGame(setup, 1);
    for (auto _ : state) benchmark::DoNotOptimize(play::History::Decode(h.Encode()));
}
BENCHMARK(EncodeDecode)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace glimrow
