// How many scenes the job rules build per second: the offer of a job square, and the shift of each of the
// twenty jobs, with the game's own random source.
#include <benchmark/benchmark.h>

#include <string>

#include "core/module1.h"
#include "core/random.h"
#include "squares/jobs.h"

namespace glimrow {
namespace {

GameState FourPlayersFirstTurn() {
    GameState m;
    m.Allno = 4;
    m.NewGame();
    return m;
}

void JobOffer(benchmark::State& state) {
    const GameState m = FourPlayersFirstTurn();
    ClockRandom rnd;
    for (auto _ : state) benchmark::DoNotOptimize(IbentWork(m, rnd));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(JobOffer);

// The argument is the job's number, the Tag of its button.
void JobShift(benchmark::State& state) {
    const GameState m = FourPlayersFirstTurn();
    const std::string tag = std::to_string(state.range(0));
    ClockRandom rnd;
    for (auto _ : state) benchmark::DoNotOptimize(btn_Work_Click(m, tag, rnd));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(JobShift)->DenseRange(1, 20)->ArgName("job");

}  // namespace
}  // namespace glimrow
