// How many scenes the rules of each square kind build per second, and how many heap allocations a scene
// costs: a visit opens the square and answers it the way a player would, without a window.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "alloc_count.h"
#include "core/module1.h"
#include "core/random.h"
#include "core/scene.h"
#include "squares/events.h"
#include "squares/jobs.h"
#include "squares/pickups.h"
#include "squares/shops.h"
#include "squares/square.h"

namespace glimrow {
namespace {

// Four players in the middle of a game, with the values and money that let most women listen and most
// goods be bought.
GameState MidGame() {
    GameState m;
    m.Allno = 4;
    m.Monthno = 12;
    for (int k = 1; k <= kMaxPlayers; ++k) m.Player[k].Name = "P" + std::to_string(k);
    m.NewGame();
    m.NowMonth = 6;
    for (int k = 1; k <= kMaxPlayers; ++k) {
        PlayerRecord& p = m.Player[k];
        p.Str = p.Int = p.Cool = p.Clear = p.Like = 45;
        p.Money = 500000;
        for (int n : {12, 18, 25, 29, 30}) p.Item[n] = 1;
    }
    m.Chara = 2;
    return m;
}

// One visit of a kind: its scenes, in the order a player meets them. Returns how many were built.
using Visit = int (*)(const GameState& m, Random& rnd, int turn);

int JobVisit(const GameState& m, Random& rnd, int turn) {
    Session s;
    benchmark::DoNotOptimize(OpenJob(m, s, rnd));
    benchmark::DoNotOptimize(AnswerJob(m, s, ButtonSet::Work, turn & 1, rnd));
    return 2;
}

int EventVisit(const GameState& m, Random& rnd, int turn) {
    Session s;
    benchmark::DoNotOptimize(IbentIbent(m, s, rnd));
    benchmark::DoNotOptimize(AnswerEvent(m, s, ButtonSet::Ibent, turn & 1, rnd));
    return 2;
}

int PickUpVisit(const GameState& m, Random& rnd, int turn) {
    Session s;
    benchmark::DoNotOptimize(OpenPickUp(m, s, rnd));
    const Scene approach = AnswerPickUp(m, s, ButtonSet::Love, 0, rnd);
    benchmark::DoNotOptimize(approach);
    if (approach.back() == Step{step::EndTurn{}}) return 2;
    benchmark::DoNotOptimize(AnswerPickUp(m, s, ButtonSet::Love2, turn & 1, rnd));
    return 3;
}

// A goods shop: a good picked, bought and decided again, then leaving; a salon: one treatment, its
// buttons again, then leaving.
int ShopVisit(const GameState& m, Random& rnd, int turn) {
    Session s;
    benchmark::DoNotOptimize(OpenShop(m, s, rnd));
    if (s.shelf != 0) {
        benchmark::DoNotOptimize(AnswerShop(m, s, ButtonSet::Item, turn % 5, rnd));
        benchmark::DoNotOptimize(AnswerShop(m, s, ButtonSet::Shop, 0, rnd));
        benchmark::DoNotOptimize(ResumeShop(m, s));
        benchmark::DoNotOptimize(AnswerShop(m, s, ButtonSet::Shop, 1, rnd));
        return 5;
    }
    const ButtonSet salon = ShopName(s.shop) == "エステサロン" ? ButtonSet::Shop2 : ButtonSet::Shop3;
    benchmark::DoNotOptimize(AnswerShop(m, s, salon, turn % 3, rnd));
    benchmark::DoNotOptimize(ResumeShop(m, s));
    benchmark::DoNotOptimize(AnswerShop(m, s, salon, 3, rnd));
    return 4;
}

void Scenes(benchmark::State& state, Visit visit) {
    const GameState m = MidGame();
    SeededRandom rnd(1);
    int64_t scenes = 0;
    int turn = 0;
    const uint64_t before = bench::Allocations();
    for (auto _ : state) scenes += visit(m, rnd, turn++);
    const auto allocations = static_cast<double>(bench::Allocations() - before);
    state.SetItemsProcessed(scenes);
    state.counters["scenes/s"] = benchmark::Counter(static_cast<double>(scenes), benchmark::Counter::kIsRate);
    state.counters["allocs/scene"] = scenes > 0 ? allocations / static_cast<double>(scenes) : 0;
}

BENCHMARK_CAPTURE(Scenes, job, JobVisit);
BENCHMARK_CAPTURE(Scenes, event, EventVisit);
BENCHMARK_CAPTURE(Scenes, pickup, PickUpVisit);
BENCHMARK_CAPTURE(Scenes, shop, ShopVisit);

}  // namespace
}  // namespace glimrow
