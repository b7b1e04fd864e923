// glimrow-net-bot: network play without a window, as separate processes.
//   glimrow-net-bot host [--players N] [--months M] [--seats crrr] [--seed S] [--scale X] [--port P]
//       Opens a room on the loopback address, prints its invitation link, starts once every remote seat
//       is taken, and prints the final state when the game is over.
//   glimrow-net-bot join LINK [--policy random|first|computer] [--seed S] [--secret-file FILE] [--verbose]
//       Joins the room of the link and plays its seat with the policy, printing the final state. With a
//       secret file the seat's secret is kept there (readable by the user alone), and a file already
//       holding one takes that seat back.
//   glimrow-net-bot create HOST:PORT|wss://HOST:PORT [--players N] [--seats rrrc] [--seat K] [--months M] [...join's options]
//       Makes a room on the game server at the address, prints its invitation link, plays seat K (default
//       1) as join does and begins the game once every seat on the network is taken.
// Players (join, create) with --rejoin N take their seat back up to N times when the connection ends
// before the game does (a server restarting, say).
// All give up after --limit seconds (default 300). Exit status 0 only for a game played to its end.
#include <QCoreApplication>
#include <QFile>
#include <QHostAddress>
#include <QStringList>
#include <QTimer>
#include <cstdio>
#include <memory>
#include <optional>

#include "net/bot.h"
#include "net/client.h"
#include "net/room.h"
#include "play/policy.h"
#include "play/record.h"

using namespace glimrow;

namespace {

QString Option(const QStringList& args, const QString& name, const QString& fallback) {
    const qsizetype i = args.indexOf(name);
    return i >= 0 && i + 1 < args.size() ? args[i + 1] : fallback;
}

void Print(const std::string& text) {
    std::fputs(text.c_str(), stdout);
    std::fflush(stdout);
}

int Host(const QStringList& args, QCoreApplication& app, std::unique_ptr<play::Policy>& policy) {
    net::RoomSetup setup;
    setup.game.Allno = static_cast<int16_t>(std::clamp(Option(args, "--players", "4").toInt(), 2, kMaxPlayers));
    setup.game.Monthno = static_cast<int16_t>(std::clamp(Option(args, "--months", "2").toInt(), 1, 99));
    for (int k = 1; k <= kMaxPlayers; ++k) {
        setup.game.Player[static_cast<std::size_t>(k)].Name = "P" + std::to_string(k);
        setup.game.Player[static_cast<std::size_t>(k)].Imgno = static_cast<int16_t>(k);
    }
    setup.game.NewGame();
    const QString seats = Option(args, "--seats", "crrr");
    for (int k = 1; k <= setup.game.Allno; ++k) {
        const QChar c = k - 1 < seats.size() ? seats[k - 1] : QLatin1Char('r');
        setup.seats[static_cast<std::size_t>(k)] =
            c == QLatin1Char('c') ? net::SeatKind::Computer : net::SeatKind::Remote;
    }
    setup.seed = Option(args, "--seed", "1").toULongLong();
    setup.timeScale = std::max(0.0, Option(args, "--scale", "0").toDouble());
    setup.computer = policy.get();
    auto* room = new net::Room(setup, &app);
    if (!room->Listen(QHostAddress::LocalHost, static_cast<quint16>(Option(args, "--port", "0").toUInt()))) {
        std::fprintf(stderr, "cannot listen: %s\n", qPrintable(room->error()));
        return 2;
    }
    Print((net::Invitation{QStringLiteral("127.0.0.1"), room->port(), room->code()}.Link() + QLatin1Char('\n'))
              .toStdString());
    QObject::connect(room, &net::Room::seatsChanged, room, [room] {
        if (!room->started()) room->Start();
    });
    QObject::connect(room, &net::Room::seatDropped, room, [room](int seat) {
        // After the end, players leaving is no news.
        if (room->match() == nullptr || !room->match()->over()) Print("dropped " + std::to_string(seat) + "\n");
    });
    QObject::connect(room, &net::Room::ended, room, [room, &app] {
        Print("final\n" + play::StateText(room->match()->state()));
        // The last result still has to reach the players before the room closes.
        QTimer::singleShot(500, &app, [room, &app] {
            room->Close(QStringLiteral("the game is over"));
            app.exit(0);
        });
    });
    return -1;
}

// A player on a client, as many times over as its connection is lost and `--rejoin` allows: each
// attempt is a new client that takes the seat back with its kept secret.
struct Player {
    QCoreApplication& app;
    play::Policy& policy;
    QStringList args;
    std::optional<net::Invitation> at;  // known once joined or once the room is made
    std::optional<net::Create> create;  // a room still to make on a server
    net::Invitation server;             // the server a room is made on (its code empty)
    QString secretFile;
    int seat = 0;
    QByteArray secret;
    int rejoins = 0;
    bool verbose = false;
    bool begun = false;
    net::Client* client = nullptr;
    net::Bot* bot = nullptr;

    void Start();
};

void Player::Start() {
    if (client != nullptr) {
        client->deleteLater();
        bot->deleteLater();
    }
    client = new net::Client(&app);
    bot = new net::Bot(*client, policy, Option(args, "--seed", "7").toULongLong(), client);
    net::Client* c = client;
    QObject::connect(c, &net::Client::created, c, [this, c](const QString& code) {
        at = server;
        at->code = code;
        Print(at->Link().toStdString() + "\n");
    });
    QObject::connect(c, &net::Client::welcomed, c, [this, c] {
        seat = c->seat();
        secret = c->secret();
        create.reset();
        Print("seat " + std::to_string(c->seat()) + "\n");
        if (secretFile.isEmpty()) return;
        // Readable by the user alone from its first byte.
        QFile f(secretFile);
        const auto ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate, ownerOnly) && f.setPermissions(ownerOnly)) {
            f.write(QByteArray::number(c->seat()) + ' ' + c->secret().toHex() + '\n');
        }
    });
    // The player who made a room begins its game once every seat on the network is taken.
    QObject::connect(c, &net::Client::seatsChanged, c, [this, c] {
        if (begun || c->started() || c->seat() == 0 || at == std::nullopt || !args.contains(QStringLiteral("create"))) {
            return;
        }
        const net::Seats& s = c->seats();
        for (int k = 1; k <= c->view().state.Allno; ++k) {
            const net::SeatInfo& i = s[static_cast<std::size_t>(k)];
            if (i.kind == net::SeatKind::Remote && i.state != net::SeatState::Connected) return;
        }
        begun = c->Begin();
    });
    if (verbose) {
        QObject::connect(bot, &net::Bot::acting, bot, [c](int64_t) {
            Print(std::string("act ") + std::string(play::PhaseName(c->view().phase)) + "\n");
        });
    }
    QObject::connect(c, &net::Client::applied, c, [this, c](const net::Applied&) {
        if (c->view().phase == play::Phase::Ended) {
            Print("final\n" + play::StateText(c->view().state));
            app.exit(0);
        }
    });
    QObject::connect(c, &net::Client::closed, c, [this](const QString& why) {
        std::fprintf(stderr, "the connection ended: %s\n", qPrintable(why));
        if (rejoins > 0 && seat != 0 && at) {
            --rejoins;
            QTimer::singleShot(300, &app, [this] { Start(); });
            return;
        }
        app.exit(1);
    });
    if (create) {
        c->Create(server.Address(), *create);
    } else {
        c->Join(at->Address(), at->code, seat, secret);
    }
}

int Join(const QStringList& args, QCoreApplication& app, std::unique_ptr<play::Policy>& policy) {
    auto* player = new Player{app, *policy, args, {}, {}, {}, {}, 0, {}, 0, false, false, nullptr, nullptr};
    QObject::connect(&app, &QObject::destroyed, [player] { delete player; });
    if (args[1] == QLatin1String("create")) {
        const std::optional<net::Invitation> server = args.size() > 2 ? net::ReadServer(args[2]) : std::nullopt;
        if (!server) {
            std::fprintf(stderr, "create needs the server's address HOST:PORT (or wss://HOST:PORT)\n");
            return 2;
        }
        player->server = *server;
        net::Create c;
        const int players = std::clamp(Option(args, "--players", "4").toInt(), 2, kMaxPlayers);
        const QString seats = Option(args, "--seats", QStringLiteral("rrrr").left(players));
        for (int k = 1; k <= players; ++k) {
            const QChar kind = k - 1 < seats.size() ? seats[k - 1] : QLatin1Char('r');
            c.seats.push_back(kind == QLatin1Char('c') ? net::SeatKind::Computer : net::SeatKind::Remote);
            c.names.push_back(QStringLiteral("P%1").arg(k));
            c.faces.push_back(k);
        }
        c.seat = std::clamp(Option(args, "--seat", "1").toInt(), 1, players);
        c.months = std::clamp(Option(args, "--months", "2").toInt(), 1, 99);
        player->create = c;
    } else {
        player->at = args.size() > 2 ? net::ReadInvitation(args[2]) : std::nullopt;
        if (!player->at) {
            std::fprintf(stderr, "join needs an invitation link glimrow://HOST:PORT/CODE\n");
            return 2;
        }
    }
    // Loopback only: this tool is for tests on one machine.
    const QString host = player->at ? player->at->host : player->server.host;
    if (!QHostAddress(host).isLoopback()) {
        std::fprintf(stderr, "the bot plays on the loopback address only\n");
        return 2;
    }
    player->secretFile = Option(args, "--secret-file", {});
    if (!player->secretFile.isEmpty()) {
        QFile f(player->secretFile);
        if (f.open(QIODevice::ReadOnly)) {
            const QList<QByteArray> parts = f.readAll().trimmed().split(' ');
            if (parts.size() == 2) {
                player->seat = parts[0].toInt();
                player->secret = QByteArray::fromHex(parts[1]);
            }
        }
    }
    player->rejoins = std::clamp(Option(args, "--rejoin", "0").toInt(), 0, 100);
    player->verbose = args.contains(QStringLiteral("--verbose"));
    player->Start();
    return -1;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    std::unique_ptr<play::Policy> policy = play::MakePolicy(Option(args, "--policy", "random").toStdString());
    if (policy == nullptr || args.size() < 2) {
        std::fprintf(stderr, "usage: glimrow-net-bot host|join|create ... (see the source's opening)\n");
        return 2;
    }
    int status = -1;
    if (args[1] == QLatin1String("host")) {
        status = Host(args, app, policy);
    } else if (args[1] == QLatin1String("join") || args[1] == QLatin1String("create")) {
        status = Join(args, app, policy);
    } else {
        std::fprintf(stderr, "usage: glimrow-net-bot host|join|create ...\n");
        return 2;
    }
    if (status >= 0) return status;
    QTimer::singleShot(std::clamp(Option(args, "--limit", "300").toInt(), 1, 3600) * 1000, &app, [&app] {
        std::fprintf(stderr, "gave up: the game did not end in time\n");
        app.exit(3);
    });
    return app.exec();
}
