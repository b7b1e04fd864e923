// glimrow-sim: plays many whole games without a window through the game's own rules, checking at every
// step what must always hold, and reports awards, final values and how often each square's draws came up.
#include <unistd.h>

#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "play/match.h"
#include "play/record.h"
#include "sim/game.h"
#include "play/policy.h"
#include "sim/tally.h"

using namespace glimrow;
using namespace glimrow::sim;

namespace {

// Printed to stdout for --help, and to stderr after a problem reported by Usage.
constexpr const char* kUsage =
    "usage: glimrow-sim [--games N] [--players 2..4] [--months 3..99] [--seed S]\n"
    "                   [--policy random|first|computer[,...]] [--json] [--record FILE] [--history FILE]\n"
    "       glimrow-sim --replay FILE\n"
    "  Plays N whole games (default 1000) of 4 players and 12 months from seed 1. Game g is played from\n"
    "  seed S + g, so any one game replays alone with --games 1 --seed S+g. --policy names one policy for\n"
    "  every player or one per player, comma-separated (default random). --json prints the report as JSON.\n"
    "  --record FILE writes the game's record (with --games 1). --replay FILE plays a record and prints the\n"
    "  state it ends in. --history FILE writes the game's values week by week as CSV (with --games 1).\n";

// These defaults are the ones kUsage promises: 1000 games, 4 players, 12 months, seed 1, random
// policy.
struct Options {
    int64_t games = 1000;
    int players = 4;
    int months = 12;
    uint64_t seed = 1;
    std::vector<std::string> policies{"random"};
    bool json = false;
    std::string record;   // where the game's record goes
    std::string replay;   // the record to play
    std::string history;  // where the game's weeks go, as CSV
};

// Exits with status 2, which keeps bad arguments apart from the status 1 of a failed run.
[[noreturn]] void Usage(const std::string& problem) {
    std::cerr << "glimrow-sim: " << problem << "\n" << kUsage;
    std::exit(2);
}

// The whole text must be a number within [lo, hi]. For example, "12x" stops parsing at x and is
// refused. "-1" is refused for uint64_t because from_chars accepts no minus sign for unsigned
// types. Overflow sets ec and is refused too.
template <typename T>
T Number(std::string_view text, T lo, T hi, const char* what) {
    T v{};
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc{} || end != text.data() + text.size() || v < lo || v > hi) {
        Usage(std::string(what) + " must be a number from " + std::to_string(lo) + " to " + std::to_string(hi));
    }
    return v;
}

// Splits at every comma and keeps empty parts. For example, "random,first" gives
// {"random","first"} and "a,,b" gives three parts, the middle one empty.
std::vector<std::string> Split(std::string_view s) {
    std::vector<std::string> parts;
    for (;;) {
        const auto comma = s.find(',');
        parts.emplace_back(s.substr(0, comma));
        if (comma == std::string_view::npos) return parts;
        s.remove_prefix(comma + 1);
    }
}

Options Parse(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // Takes the next argument as this flag's value and moves i past it, so the loop does not
        // read the value as a flag.
        auto value = [&]() -> std::string_view {
            if (i + 1 >= argc) Usage(std::string(arg) + " needs a value");
            return argv[++i];
        };
        if (arg == "--games") {
            // The upper bound is 2^40 games.
            o.games = Number<int64_t>(value(), 1, int64_t{1} << 40, "--games");
        } else if (arg == "--players") {
            o.players = Number<int>(value(), 2, kMaxPlayers, "--players");
        } else if (arg == "--months") {
            o.months = Number<int>(value(), 3, 99, "--months");
        } else if (arg == "--seed") {
            // Any 64-bit seed is allowed. Later, seed + g wraps modulo 2^64 as unsigned
            // arithmetic.
            o.seed = Number<uint64_t>(value(), 0, UINT64_MAX, "--seed");
        } else if (arg == "--policy") {
            o.policies = Split(value());
        } else if (arg == "--record") {
            o.record = value();
        } else if (arg == "--history") {
            o.history = value();
        } else if (arg == "--replay") {
            o.replay = value();
        } else if (arg == "--json") {
            o.json = true;
        } else if (arg == "--help" || arg == "-h") {
            std::cout << kUsage;
            std::exit(0);
        } else {
            Usage("unknown argument " + std::string(arg));
        }
    }
    // These checks run after the loop, so the order of the flags does not matter.
    if (!o.record.empty() && o.games != 1) Usage("--record writes the record of one game: add --games 1");
    if (!o.history.empty() && o.games != 1) Usage("--history writes the story of one game: add --games 1");
    // A single name is copied to every seat. This happens after the loop, so --policy first
    // --players 3 still gives three "first". A list of a different length from the player count is
    // refused below.
    if (o.policies.size() == 1) o.policies.resize(static_cast<std::size_t>(o.players), o.policies.front());
    if (o.policies.size() != static_cast<std::size_t>(o.players)) {
        Usage("--policy names one policy, or one for each of the " + std::to_string(o.players) + " players");
    }
    return o;
}

// A progress bar on stderr, only on a terminal and only once the run has taken a second.
class Progress {
public:
    // Drawing is switched on only when stderr is a terminal. Output sent to a file or pipe never
    // gets a bar.
    explicit Progress(int64_t total) : total_(total), shown_(isatty(STDERR_FILENO) == 1), start_(Clock::now()) {}
    ~Progress() { Clear(); }
    // Returns to the start of the line and erases it, so a message that follows starts clean. It
    // also switches drawing off for good.
    void Clear() {
        if (drawn_) std::fputs("\r\033[K", stderr);
        drawn_ = false;
        shown_ = false;
    }
    void Update(int64_t done) {
        // The clock is read only every 64 games. A bar is then drawn only once a second has passed
        // since the start and 100 ms since the last bar. For example, with total 1000 and done
        // 512, filled = 40 × 512 / 1000 = 20 and the bar shows 51%.
        if (!shown_ || (done & 63) != 0) return;
        const auto now = Clock::now();
        if (now - start_ < std::chrono::seconds(1) || now - last_ < std::chrono::milliseconds(100)) return;
        last_ = now;
        constexpr int kWidth = 40;
        const int filled = static_cast<int>(kWidth * done / total_);
        std::string bar(static_cast<std::size_t>(filled), '#');
        bar.resize(kWidth, '.');
        std::fprintf(stderr, "\r[%s] %3d%% %lld/%lld games", bar.c_str(), static_cast<int>(100 * done / total_),
                     static_cast<long long>(done), static_cast<long long>(total_));
        std::fflush(stderr);
        drawn_ = true;
    }

private:
    using Clock = std::chrono::steady_clock;
    int64_t total_;
    bool shown_;
    bool drawn_ = false;
    Clock::time_point start_;
    // This starts at the clock's epoch, so the first update that passes the one-second test is
    // never held back by the 100 ms rule.
    Clock::time_point last_{};
};

// Plays a record file and prints the state it ends in; a file that is no sound record is refused.
int ReplayFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::cerr << "glimrow-sim: cannot open " << path << "\n";
        return 1;
    }
    // Any exception thrown while reading or replaying becomes a message and exit status 1.
    try {
        const play::Record r = play::ReadRecord(in);
        GameState final;
        play::Replay(r, final);
        std::cout << play::StateText(final);
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "glimrow-sim: " << path << " is not a record this program can play: " << e.what() << "\n";
        return 1;
    }
}

}  // namespace

int main(int argc, char** argv) {
    const Options o = Parse(argc, argv);
    // With --replay, no games are played and the other options play no part.
    if (!o.replay.empty()) return ReplayFile(o.replay);

    // setup.seats holds raw pointers into this vector, so it must live until every game has been
    // played.
    std::vector<std::unique_ptr<Policy>> policies;
    GameSetup setup;
    setup.players = static_cast<int16_t>(o.players);
    setup.months = static_cast<int16_t>(o.months);
    for (int k = 1; k <= o.players; ++k) {
        const std::string& name = o.policies[static_cast<std::size_t>(k - 1)];
        auto p = MakePolicy(name);
        if (p == nullptr) Usage("unknown policy " + name);
        setup.seats[static_cast<std::size_t>(k)] = p.get();
        policies.push_back(std::move(p));
    }

    // A single History serves the run. Parse allows --history only with --games 1.
    play::History history;
    if (!o.history.empty()) setup.history = &history;

    Tally tally;
    const auto start = std::chrono::steady_clock::now();
    {
        // Scoped so that the Progress destructor clears the bar before the report is printed.
        Progress progress(o.games);
        for (int64_t g = 0; g < o.games; ++g) {
            // Game g, counted from 0, uses seed S + g and is reported as game g + 1. This is why
            // the replay line below can play it alone.
            const uint64_t seed = o.seed + static_cast<uint64_t>(g);
            try {
                // The tally sees every turn as the observer. Its Game count comes only after any
                // record or history file has been written, so a write failure exits before the
                // game is counted.
                GameResult result = PlayGame(setup, seed, &tally);
                if (!o.record.empty()) {
                    std::ofstream out(o.record, std::ios::binary | std::ios::trunc);
                    out << play::RecordText(result.record);
                    if (!out.flush()) {
                        std::cerr << "glimrow-sim: cannot write " << o.record << "\n";
                        return 1;
                    }
                }
                if (!o.history.empty()) {
                    std::ofstream out(o.history, std::ios::binary | std::ios::trunc);
                    out << history.Csv(result.final);
                    if (!out.flush()) {
                        std::cerr << "glimrow-sim: cannot write " << o.history << "\n";
                        return 1;
                    }
                }
                tally.Game(result);
            } catch (const RuleBroken& e) {
                progress.Clear();
                std::cerr << "glimrow-sim: game " << g + 1 << " broke a rule at " << e.what() << "\n"
                          << "replay it with: glimrow-sim --games 1 --seed " << seed << " --players " << o.players
                          << " --months " << o.months << " --policy ";
                for (int k = 0; k < o.players; ++k)
                    std::cerr << (k ? "," : "") << o.policies[static_cast<std::size_t>(k)];
                std::cerr << "\n";
                return 1;
            }
            progress.Update(g + 1);
        }
    }
    // The time covers the games and any file writes, but not the parsing.
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    const RunInfo run{o.players, o.months, o.seed, o.policies, seconds};
    std::cout << (o.json ? JsonReport(tally, run) : TextReport(tally, run));
    return 0;
}
