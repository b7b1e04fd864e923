// Load on the game server, all on the loopback address: glimrow-server runs as its own process and this
// one opens N rooms of four headless players each (one makes the room, three join by its link). Once all
// N rooms are full, every game begins at once, every player a random policy acting as soon as its turn
// shows, the server's pauses set to nothing. Bounded by a time limit. Reports games completed with the
// same final state on all four players, actions a second, an action's round trip (sent until its own
// result is back) p50 and p99, the server's memory per room (resident memory grown while the rooms were
// made and played, divided by N) and its CPU while the games play, beside the goals.
//   server_load --server PATH [--rooms N] [--months M] [--seconds S] [--check]
// At the end every player hangs up at once and the server is sent SIGTERM. With --check (the test's small
// run) the status is 1 unless every game completed alike and the server lived through the hang-ups and
// ended cleanly on SIGTERM; the speed and memory goals are only printed.
#include <sys/resource.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "net/bot.h"
#include "net/client.h"
#include "net/epoll_dispatcher.h"
#include "play/policy.h"
#include "play/record.h"

using namespace glimrow;
using Clock = std::chrono::steady_clock;

namespace {

constexpr double kGoalP99Ms = 50;
constexpr double kGoalKbPerRoom = 100;
constexpr int kCreatingAtOnce = 50;  // rooms being made at one time

QString Arg(const QStringList& args, const char* name, const QString& fallback) {
    const qsizetype i = args.indexOf(QLatin1String(name));
    return i >= 0 && i + 1 < args.size() ? args[i + 1] : fallback;
}

// Resident memory (kB) and CPU time (s) of a process, from /proc.
long RssKb(qint64 pid) {
    QFile f(QStringLiteral("/proc/%1/status").arg(pid));
    if (!f.open(QIODevice::ReadOnly)) return 0;
    const auto m = QRegularExpression(QStringLiteral("VmRSS:\\s+(\\d+)")).match(QString::fromLatin1(f.readAll()));
    return m.captured(1).toLong();
}
double CpuSeconds(qint64 pid) {
    QFile f(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!f.open(QIODevice::ReadOnly)) return 0;
    const QString text = QString::fromLatin1(f.readAll());
    const QStringList fields = text.mid(text.lastIndexOf(u')') + 2).split(u' ');
    if (fields.size() < 13) return 0;
    return (fields[11].toDouble() + fields[12].toDouble()) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

double Percentile(std::vector<float> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, static_cast<std::size_t>(p * static_cast<double>(v.size() - 1) + 0.5))];
}

struct Seat {
    std::unique_ptr<net::Client> client = std::make_unique<net::Client>();
    std::unique_ptr<net::Bot> bot;
    Clock::time_point sent;
    int64_t waiting = -1;  // the seq the bot's last action answered, until its result is back
    std::string final;
    bool lost = false;  // its connection ended before the game did
};

struct Room {
    std::array<Seat, 4> seats;
    bool begun = false;
    bool joined = false;
    bool lost = false;
};

}  // namespace

int main(int argc, char** argv) {
    // Thousands of players in this one process: the same loop as the server's.
    net::UseEpollLoop();
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QString serverPath = Arg(args, "--server", QCoreApplication::applicationDirPath() + "/glimrow-server");
    const int rooms = std::clamp(Arg(args, "--rooms", QStringLiteral("100")).toInt(), 1, 5000);
    const int months = std::clamp(Arg(args, "--months", QStringLiteral("1")).toInt(), 1, 99);
    const int seconds = std::clamp(Arg(args, "--seconds", QStringLiteral("120")).toInt(), 5, 3600);
    const bool check = args.contains(QStringLiteral("--check"));
    rlimit r{};
    if (getrlimit(RLIMIT_NOFILE, &r) == 0) {
        r.rlim_cur = r.rlim_max;
        setrlimit(RLIMIT_NOFILE, &r);
    }

    QProcess server;
    const QString many = QString::number(rooms * 5 + 100);
    server.start(serverPath,
                 {QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--time-scale"), QStringLiteral("0"),
                  QStringLiteral("--policy"), QStringLiteral("random"), QStringLiteral("--max-rooms"), many,
                  QStringLiteral("--max-connections"), many, QStringLiteral("--max-per-address"), many,
                  QStringLiteral("--max-handshaking"), many, QStringLiteral("--rooms-per-minute"), many});
    QByteArray log;
    quint16 port = 0;
    for (int i = 0; i < 100 && port == 0; ++i) {
        server.waitForReadyRead(100);
        log += server.readAllStandardError();
        port = static_cast<quint16>(
            QRegularExpression(QStringLiteral("port (\\d+)")).match(QString::fromUtf8(log)).captured(1).toUInt());
    }
    if (port == 0) {
        std::fprintf(stderr, "the server did not start: %s\n", log.constData());
        return 2;
    }
    // The server's log is read and dropped as it comes, so its pipe never fills.
    QObject::connect(&server, &QProcess::readyReadStandardError, [&] { server.readAllStandardError(); });
    const qint64 pid = server.processId();
    const long rssBefore = RssKb(pid);
    const QUrl url(QStringLiteral("ws://127.0.0.1:%1").arg(port));

    play::RandomPolicy policy;
    std::vector<std::unique_ptr<Room>> all;
    std::vector<float> ms;
    ms.reserve(1 << 20);
    int64_t actions = 0;
    int completed = 0, differing = 0, made = 0, failed = 0, full = 0;
    long rssPeak = rssBefore;
    const auto start = Clock::now();
    Clock::time_point playing{};
    double cpuPlaying = 0;
    long rssHeld = 0;

    std::function<void()> makeMore;
    // Before the bot's own hooks: a result is timed before the bot answers it with its next action.
    const auto watch = [&](Room& room, Seat& seat) {
        QObject::connect(seat.client.get(), &net::Client::applied, [&, s = &seat, rm = &room](const net::Applied& a) {
            if (s->waiting >= 0 && a.seat == s->client->seat() && a.view.seq > s->waiting) {
                ms.push_back(std::chrono::duration<float, std::milli>(Clock::now() - s->sent).count());
                s->waiting = -1;
                ++actions;
            }
            if (a.view.phase != play::Phase::Ended || !s->final.empty() || s->lost) return;
            s->final = play::StateText(a.view.state);
            if (std::all_of(rm->seats.begin(), rm->seats.end(), [](const Seat& x) { return !x.final.empty(); })) {
                const bool same = std::all_of(rm->seats.begin(), rm->seats.end(),
                                              [&](const Seat& x) { return x.final == rm->seats[0].final; });
                ++(same ? completed : differing);
                if (completed + differing + failed == rooms) app.quit();
            }
        });
        QObject::connect(seat.client.get(), &net::Client::closed, [&, s = &seat, rm = &room](const QString&) {
            if (!s->final.empty() || s->lost) return;
            s->lost = true;
            // A room counts once, lost when any of its players is.
            if (!rm->lost) {
                rm->lost = true;
                ++failed;
                if (completed + differing + failed == rooms) app.quit();
            }
        });
    };
    // Every game begins once all rooms are full, so that all N are held and played at the same time.
    const auto beginAll = [&] {
        playing = Clock::now();
        cpuPlaying = CpuSeconds(pid);
        rssHeld = RssKb(pid);
        for (auto& room : all) room->begun = room->seats[0].client->Begin();
    };
    makeMore = [&] {
        while (made < rooms && made - full < kCreatingAtOnce) {
            auto room = std::make_unique<Room>();
            Room& rm = *room;
            for (std::size_t k = 0; k < 4; ++k) {
                Seat& seat = rm.seats[k];
                watch(rm, seat);
                seat.bot = std::make_unique<net::Bot>(*seat.client, policy, made * 4 + k + 1);
                QObject::connect(seat.bot.get(), &net::Bot::acting, [&seat](int64_t seq) {
                    seat.sent = Clock::now();
                    seat.waiting = seq;
                });
            }
            net::Client& creator = *rm.seats[0].client;
            QObject::connect(&creator, &net::Client::created, [&rm, port](const QString& code) {
                const net::Invitation at{QStringLiteral("127.0.0.1"), port, code};
                for (std::size_t k = 1; k < 4; ++k) rm.seats[k].client->Join(at.Address(), code);
            });
            QObject::connect(&creator, &net::Client::seatsChanged, [&, rm = &rm, c = &creator] {
                if (rm->joined || c->started()) return;
                for (int k = 1; k <= 4; ++k) {
                    if (c->seats()[static_cast<std::size_t>(k)].state != net::SeatState::Connected) return;
                }
                rm->joined = true;
                if (++full == rooms) {
                    QTimer::singleShot(0, beginAll);
                } else {
                    QTimer::singleShot(0, makeMore);
                }
            });
            net::Create c;
            for (int k = 1; k <= 4; ++k) {
                c.seats.push_back(net::SeatKind::Remote);
                c.names.push_back(QStringLiteral("P%1").arg(k));
                c.faces.push_back(k);
            }
            c.months = months;
            creator.Create(url, c);
            all.push_back(std::move(room));
            ++made;
        }
    };
    QTimer sample;
    QObject::connect(&sample, &QTimer::timeout, [&] { rssPeak = std::max(rssPeak, RssKb(pid)); });
    sample.start(200);
    QTimer::singleShot(0, makeMore);
    QTimer::singleShot(seconds * 1000, &app, &QCoreApplication::quit);
    app.exec();

    const auto end = Clock::now();
    const double wall = std::chrono::duration<double>(end - start).count();
    const bool began = playing != Clock::time_point{};
    const double play = began ? std::chrono::duration<double>(end - playing).count() : 0;
    int64_t sent = 0;
    for (const auto& room : all) {
        for (const Seat& seat : room->seats) sent += seat.bot->actions();
    }
    const double cpu = began ? CpuSeconds(pid) - cpuPlaying : 0;
    rssPeak = std::max(rssPeak, RssKb(pid));
    const double kbPerRoom = static_cast<double>(rssPeak - rssBefore) / rooms;
    const double p99 = Percentile(ms, 0.99);
    std::printf("server_load: %d rooms of 4 players, %d-month games, %.1f s (bound %d s), 2 cores shared\n", rooms,
                months, wall, seconds);
    std::printf("rooms full: %d of %d (%d connections) in %.1f s; then every game began at once\n", full, rooms,
                4 * full, began ? std::chrono::duration<double>(playing - start).count() : wall);
    std::printf("games completed alike on all four players: %d of %d (differing %d, connections lost %d) in %.1f s\n",
                completed, rooms, differing, failed, play);
    std::printf("actions: %lld sent, %lld answered, %.0f a second; round trip p50 %.2f ms, p99 %.2f ms (goal < %.0f ms: %s)\n",
                static_cast<long long>(sent), static_cast<long long>(actions),
                play > 0 ? static_cast<double>(actions) / play : 0.0, Percentile(ms, 0.5), p99, kGoalP99Ms,
                began && p99 < kGoalP99Ms ? "met" : "missed");
    std::printf("server memory: %ld kB before; %ld kB with every room full, %.1f kB a room; %ld kB at the peak of play, "
                "%.1f kB a room (goal < %.0f kB: %s)\n",
                rssBefore, rssHeld, began ? static_cast<double>(rssHeld - rssBefore) / rooms : 0.0, rssPeak, kbPerRoom,
                kGoalKbPerRoom, kbPerRoom < kGoalKbPerRoom ? "met" : "missed");
    std::printf("server CPU while the games played: %.1f s in %.1f s, %.0f%% of one core\n", cpu, play,
                play > 0 ? 100.0 * cpu / play : 0.0);
    // Every player hangs up at once; the server lives through it and then ends by itself on SIGTERM.
    all.clear();
    QThread::msleep(500);
    const bool alive = server.state() == QProcess::Running;
    const auto stopping = Clock::now();
    server.terminate();
    const bool stopped = server.waitForFinished(5000);
    const double stopMs = std::chrono::duration<double, std::milli>(Clock::now() - stopping).count();
    const bool clean = alive && stopped && server.exitStatus() == QProcess::NormalExit && server.exitCode() == 0;
    if (!stopped) {
        server.kill();
        server.waitForFinished(5000);
    }
    std::printf("server after every player hung up: %s; %s\n", alive ? "alive" : "gone (crashed)",
                !alive     ? "no SIGTERM sent"
                : !stopped ? "did not end within 5 s of SIGTERM (killed)"
                : clean    ? qPrintable(QStringLiteral("ended %1 ms after SIGTERM").arg(stopMs, 0, 'f', 0))
                           : "ended with an error after SIGTERM");
    if (check) return completed == rooms && clean ? 0 : 1;
    return 0;
}
