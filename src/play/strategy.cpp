// The computer player's judgement: the worth of a game state, choices played out on copies of the game
// through the squares' rules, and the walk towards the square kind worth most.
#include "play/strategy.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "core/board.h"
#include "core/ceremony.h"
#include "play/scene_runner.h"
#include "squares/square.h"

namespace glimrow::play {

namespace {

// How far each award's value moves in one turn of one player, roughly (measured with random players):
// the spread that turns a lead into a chance of winning.
constexpr std::array<double, ceremony::kAwards> kSpreadPerTurn{
    2.1,    // 体力
    0.9,    // 知力
    2.1,    // カッコよさ
    0.8,    // 清潔感
    0.75,   // 好感度
    0.1,    // successful pick-ups
    45000,  // money
    0.45,   // possessions
    0,      // the overall title: not a value
};

// The worth of being short of the date reserve, all of it missing; money far below it is no worse, as
// the money award already counts it.
constexpr double kShortfallWeight = 0.5;

// Play-outs per choice: the first choice of a square, the choices that follow it inside the play-out,
// and those of a square judged from afar for the walk. Common seeds across the options of one choice,
// so their differences are not drowned by luck.
constexpr int kSamples = 8;
constexpr int kNestedSamples = 3;
constexpr int kKindSamples = 4;
constexpr int kMaxDepth = 2;

constexpr double kNever = -1e9;

double Phi(double x) {
    return 0.5 * std::erfc(-x / std::sqrt(2.0));
}

// Counts its draws, so a choice whose play-out draws nothing is played out once.
class SampleRandom final : public Random {
public:
    explicit SampleRandom(uint64_t seed) : gen_(seed) {}
    double Next() override {
        ++draws;
        return gen_.Next();
    }
    int draws = 0;

private:
    SeededRandom gen_;
};

uint64_t SeedFrom(Random& rnd) {
    return static_cast<uint64_t>(rnd.Next() * 9007199254740992.0);  // 2^53
}

// A square being played on a copy of the game.
struct Play {
    GameState m;
    Session s;
    Panel panel;
    bool ended = false;
};

// Plays a scene on the copy as the match would, through its pauses at once.
void Run(Play& x, const SquareRules& sq, Scene scene) {
    const ResumeFn resume = [&] { return sq.resume != nullptr ? sq.resume(x.m, x.s) : Scene{}; };
    SceneRunner runner(x.m, x.panel);
    runner.Answering(&resume);
    SceneStop stop = runner.Play(std::move(scene)).stop;
    while (stop == SceneStop::Pause) stop = runner.Go().stop;
    if (stop == SceneStop::EndTurn || stop == SceneStop::Finish) x.ended = true;
}

// What the play-outs of one choice compare with.
struct Judge {
    int16_t me = 0;
    int32_t moneyBefore = 0;  // the player's money when the choice was put to him
    int16_t kind = 0;
};

double Leaf(const Play& x, const Judge& j) {
    const int32_t money = x.m.Player[j.me].Money;
    // Nothing bought may leave him unable to pay for a date.
    if (j.kind == kShop && money < j.moneyBefore && money < kDateReserve) return kNever;
    return Worth(x.m, j.me);
}

double Settle(const Play& x, const SquareRules& sq, int depth, Random& rnd, const Judge& j);

double OptionWorth(const Play& from, const SquareRules& sq, Option o, int depth, uint64_t seed, int samples,
                   const Judge& j) {
    double total = 0;
    int n = 0;
    for (int i = 0; i < samples; ++i) {
        Play x = from;
        SampleRandom r(seed + static_cast<uint64_t>(i) * 0x9E3779B97F4A7C15ull);
        Run(x, sq, sq.answer(x.m, x.s, o.set, o.index, r));
        total += Settle(x, sq, depth + 1, r, j);
        ++n;
        if (r.draws == 0) break;
    }
    return total / n;
}

// The best that can follow a play-out that has not ended the turn yet.
double Settle(const Play& x, const SquareRules& sq, int depth, Random& rnd, const Judge& j) {
    if (x.ended || depth >= kMaxDepth) return Leaf(x, j);
    std::vector<Option> options;
    x.panel.Options(options);
    // Further down, a good is judged only as the one already picked: looking at others is the first choice's work.
    if (depth > 0) std::erase_if(options, [](const Option& o) { return o.set == ButtonSet::Item; });
    if (options.empty()) return Leaf(x, j);
    const uint64_t seed = SeedFrom(rnd);
    double best = kNever * 2;
    for (const Option& o : options) best = std::max(best, OptionWorth(x, sq, o, depth, seed, kNestedSamples, j));
    return best;
}

int TurnsLeft(const GameState& m) {
    if (m.NowMonth > m.Monthno || m.NowMonth < 1) return 0;
    return std::max(0, (m.Monthno - m.NowMonth) * 4 + (4 - m.NowWeek));
}

// Every player's values, with the calendar: what the worth of the square kinds depends on.
std::vector<int64_t> Fingerprint(const GameState& m) {
    std::vector<int64_t> key{m.Allno, m.Monthno, m.NowMonth, m.NowWeek, m.Chara};
    for (int k = 1; k <= m.Allno && k <= kMaxPlayers; ++k) {
        const PlayerRecord& p = m.Player[k];
        key.insert(key.end(), {p.Str, p.Int, p.Cool, p.Clear, p.Like, p.Money, p.Love, p.Love2, p.Imgno});
        int64_t items = 0;
        for (int n = 1; n <= kItemCount; ++n) items = items * 2 + (p.Item[n] != 0 ? 1 : 0);
        key.push_back(items);
    }
    return key;
}

// Every square kind the walk can end on after stepping `first` from (mapx, mapy) and then `left` more
// steps without turning back, as a bit per kind.
unsigned Reach(int16_t mapx, int16_t mapy, int first, int left) {
    const auto next =
        FindSquare(static_cast<int16_t>(mapx + StepDx(first)), static_cast<int16_t>(mapy + StepDy(first)));
    if (!next) return 0;
    if (left == 0) return 1u << std::clamp<int>(next->kind, 0, 7);
    unsigned kinds = 0;
    for (int d = kUp; d <= kLeft; ++d) {
        if (d == Opposite(first) || !next->open[static_cast<std::size_t>(d)]) continue;
        kinds |= Reach(MapxOf(next->column), MapyOf(next->row), d, left - 1);
    }
    return kinds;
}

std::size_t Best(std::span<const double> worth, std::span<const Option> options) {
    // A good is picked only when buying it is worth more than anything else: picking it again and again
    // for nothing would never end the visit.
    std::size_t best = 0;
    for (std::size_t k = 1; k < worth.size(); ++k) {
        const bool picking = options[k].set == ButtonSet::Item;
        const bool over = picking ? worth[k] > worth[best] + 1e-9 : worth[k] > worth[best] + 1e-12;
        const bool samePreferred = !picking && options[best].set == ButtonSet::Item && worth[k] >= worth[best] - 1e-9;
        if (over || samePreferred) best = k;
    }
    return best;
}

}  // namespace

double Worth(const GameState& m, int16_t cno) {
    const PlayerRecord& me = m.Player.at(cno);
    // Both he and his rival move in the turns left; with none left, only what is still to come this week.
    const double spread = std::max(0.3, std::sqrt(2.0 * TurnsLeft(m)));
    double worth = 0;
    for (int award = 1; award < ceremony::kAwards; ++award) {
        const int32_t mine = ceremony::Score(me, award);
        std::optional<int32_t> rival;
        for (int k = 1; k <= m.Allno && k <= kMaxPlayers; ++k) {
            if (k == cno) continue;
            const int32_t s = ceremony::Score(m.Player[k], award);
            if (!rival || s > *rival) rival = s;
        }
        if (!rival) continue;
        // In doubles: money at the ends of its width would overflow a difference in 32 bits.
        const double lead = static_cast<double>(mine) - static_cast<double>(*rival);
        worth += Phi(lead / (kSpreadPerTurn[static_cast<std::size_t>(award - 1)] * spread));
    }
    if (me.Money < kDateReserve) {
        worth -= kShortfallWeight * std::min(1.0, (kDateReserve - static_cast<double>(me.Money)) / kDateReserve);
    }
    return worth;
}

std::size_t ComputerPolicy::Choose(const GameState& m, Question q, std::span<const Option> options, Random& rnd) {
    return ChooseOn(m, Situation{}, q, options, rnd);
}

std::size_t ComputerPolicy::ChooseOn(const GameState& m, const Situation& at, Question q,
                                     std::span<const Option> options, Random& rnd) {
    if (options.size() <= 1) return 0;
    const std::vector<double> worth = Expect(m, at, q, options, rnd);
    return Best(worth, options);
}

std::vector<double> ComputerPolicy::Expect(const GameState& m, const Situation& at, Question q,
                                           std::span<const Option> options, Random& rnd) {
    if (q == Question::Direction) return ExpectWalk(m, options, rnd);
    if (at.square == nullptr || at.session == nullptr || at.panel == nullptr || at.square->answer == nullptr) {
        return std::vector<double>(options.size(), 0.0);
    }
    return ExpectChoice(m, at, options, rnd);
}

std::vector<double> ComputerPolicy::ExpectChoice(const GameState& m, const Situation& at,
                                                 std::span<const Option> options, Random& rnd) {
    const Play start{m, *at.session, *at.panel, false};
    const Judge j{m.Chara, m.Current().Money, at.session->kind};
    const uint64_t seed = SeedFrom(rnd);
    std::vector<double> worth;
    worth.reserve(options.size());
    for (const Option& o : options) {
        // The good already picked is bought with 購入する, not picked again.
        if (o.set == ButtonSet::Item && at.session->SelItem != 0 && o.index == at.session->SelPos) {
            worth.push_back(kNever);
            continue;
        }
        worth.push_back(OptionWorth(start, *at.square, o, 0, seed, kSamples, j));
    }
    return worth;
}

std::vector<double> ComputerPolicy::ExpectWalk(const GameState& m, std::span<const Option> options, Random& rnd) {
    std::vector<int64_t> key = Fingerprint(m);
    if (kinds_.key != key) {
        kinds_.key = std::move(key);
        const Judge j{m.Chara, m.Current().Money, 0};
        for (int16_t kind = 1; kind <= 4; ++kind) {
            const SquareRules* sq = FindSquareRules(kind);
            if (sq == nullptr || sq->open == nullptr) {
                kinds_.worth[static_cast<std::size_t>(kind)] = Worth(m, m.Chara);
                continue;
            }
            const uint64_t seed = SeedFrom(rnd);
            double total = 0;
            for (int i = 0; i < kKindSamples; ++i) {
                Play x{m, Session{}, Panel{}, false};
                x.m.SquareKind = kind;
                x.s.kind = kind;
                SampleRandom r(seed + static_cast<uint64_t>(i) * 0x9E3779B97F4A7C15ull);
                Run(x, *sq, sq->open(x.m, x.s, r));
                Judge jk = j;
                jk.kind = kind;
                total += Settle(x, *sq, 0, r, jk);
            }
            kinds_.worth[static_cast<std::size_t>(kind)] = total / kKindSamples;
        }
    }
    const PlayerRecord& p = m.Current();
    std::vector<double> worth;
    worth.reserve(options.size());
    for (const Option& o : options) {
        const unsigned reach = Reach(p.Mapx, p.Mapy, o.index, std::max(0, m.Steps - 1));
        double best = kNever;
        for (int kind = 1; kind <= 4; ++kind) {
            if ((reach >> kind) & 1u) best = std::max(best, kinds_.worth[static_cast<std::size_t>(kind)]);
        }
        // A way that leads nowhere known is still a way: no worse than standing still.
        worth.push_back(reach == 0 ? Worth(m, m.Chara) - 1 : best);
    }
    return worth;
}

}  // namespace glimrow::play
