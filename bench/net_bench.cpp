// Network play on loopback: the time from a player's action leaving its computer to every player having
// what it came to, over whole games of four players on the network (the host's pauses set to nothing, so
// only the wire and the host's match are timed). Prints p50, p99 and the worst, and the goal.
//   net_bench [games] [months]
#include <QCoreApplication>
#include <QHostAddress>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <vector>

#include "net/bot.h"
#include "net/client.h"
#include "net/room.h"
#include "play/policy.h"

using namespace glimrow;
using Clock = std::chrono::steady_clock;

namespace {

constexpr double kGoalP99Ms = 20.0;
constexpr int kGameLimitMs = 600'000;  // one game's bound

struct Pending {
    Clock::time_point sent;
    int arrived = 0;
};

// Plays one game; appends every action's time to `ms`. False when the game did not end in time.
bool PlayOne(int months, uint64_t seed, std::vector<double>& ms) {
    play::RandomPolicy policy;
    net::RoomSetup setup;
    setup.game.Allno = 4;
    setup.game.Monthno = static_cast<int16_t>(months);
    for (int k = 1; k <= kMaxPlayers; ++k) {
        setup.game.Player[static_cast<std::size_t>(k)].Name = "P" + std::to_string(k);
        setup.game.Player[static_cast<std::size_t>(k)].Imgno = static_cast<int16_t>(k);
    }
    setup.game.NewGame();
    for (int k = 1; k <= kMaxPlayers; ++k) setup.seats[static_cast<std::size_t>(k)] = net::SeatKind::Remote;
    setup.seed = seed;
    setup.timeScale = 0;
    setup.computer = &policy;
    net::Room room(setup);
    if (!room.Listen(QHostAddress::LocalHost)) {
        std::fprintf(stderr, "cannot listen: %s\n", qPrintable(room.error()));
        return false;
    }
    const QUrl url(QStringLiteral("ws://127.0.0.1:%1").arg(room.port()));

    std::map<int64_t, Pending> pending;  // by the seq the result will carry
    std::vector<std::unique_ptr<net::Client>> clients;
    std::vector<std::unique_ptr<net::Bot>> bots;
    for (int k = 0; k < kMaxPlayers; ++k) {
        clients.push_back(std::make_unique<net::Client>());
        bots.push_back(std::make_unique<net::Bot>(*clients.back(), policy, seed * 10 + static_cast<uint64_t>(k)));
        QObject::connect(bots.back().get(), &net::Bot::acting, [&](int64_t seq) {
            pending[seq + 1] = Pending{Clock::now(), 0};
        });
        QObject::connect(clients.back().get(), &net::Client::applied, [&](const net::Applied& a) {
            const auto it = pending.find(a.view.seq);
            if (a.seat == 0 || it == pending.end()) return;
            if (++it->second.arrived == kMaxPlayers) {
                ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - it->second.sent).count());
                pending.erase(it);
            }
        });
        clients.back()->Join(url, room.code());
    }
    QEventLoop loop;
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
    QObject::connect(&room, &net::Room::seatsChanged, [&] {
        if (!room.started()) room.Start();
    });
    bool ended = false;
    QObject::connect(&room, &net::Room::ended, [&] {
        ended = true;
        // The last result still has to reach the players.
        QTimer::singleShot(200, &loop, &QEventLoop::quit);
    });
    limit.start(kGameLimitMs);
    loop.exec();
    return ended;
}

double Percentile(std::vector<double> v, double p) {
    std::sort(v.begin(), v.end());
    const auto i = static_cast<std::size_t>(p * static_cast<double>(v.size() - 1) + 0.5);
    return v[std::min(i, v.size() - 1)];
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int games = argc > 1 ? std::clamp(std::atoi(argv[1]), 1, 100) : 3;
    const int months = argc > 2 ? std::clamp(std::atoi(argv[2]), 3, 99) : 12;
    std::vector<double> ms;
    for (int g = 0; g < games; ++g) {
        if (!PlayOne(months, 1000 + static_cast<uint64_t>(g), ms)) {
            std::fprintf(stderr, "game %d did not end\n", g + 1);
            return 1;
        }
    }
    if (ms.empty()) return 1;
    const double p99 = Percentile(ms, 0.99);
    std::printf("net_bench: %d games of %d months, 4 players on loopback, %zu actions\n", games, months, ms.size());
    std::printf("action to every player: p50 %.3f ms, p99 %.3f ms, worst %.3f ms (goal p99 < %.0f ms: %s)\n",
                Percentile(ms, 0.5), p99, *std::max_element(ms.begin(), ms.end()), kGoalP99Ms,
                p99 < kGoalP99Ms ? "met" : "missed");
    return 0;
}
