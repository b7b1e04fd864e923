// glimrow-net-bot: network play without a window, as separate processes.
//   glimrow-net-bot host [--players N] [--months M] [--seats crrr] [--seed S] [--scale X] [--port P]
//       Opens a room on the loopback address, prints its invitation link, starts once every remote seat
//       is taken, and prints the final state when the game is over.
//   glimrow-net-bot join LINK [--policy random|first|computer] [--seed S] [--secret-file FILE] [--verbose]
//       Joins the room of the link and plays its seat with the policy, printing the final state. With a
//       secret file the seat's secret is kept there (readable by the user alone), and a file already
//       holding one takes that seat back.
// Both give up after --limit seconds (default 300). Exit status 0 only for a game played to its end.
#include <QCoreApplication>
#include <QFile>
#include <QHostAddress>
#include <QStringList>
#include <QTimer>
#include <cstdio>
#include <memory>

#include "net/bot.h"
#include "net/client.h"
#include "net/room.h"
#include "play/record.h"
#include "play/policy.h"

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

int Join(const QStringList& args, QCoreApplication& app, std::unique_ptr<play::Policy>& policy) {
    const std::optional<net::Invitation> at = args.size() > 2 ? net::ReadInvitation(args[2]) : std::nullopt;
    if (!at) {
        std::fprintf(stderr, "join needs an invitation link glimrow://HOST:PORT/CODE\n");
        return 2;
    }
    // Loopback only: this tool is for tests on one machine.
    if (!QHostAddress(at->host).isLoopback()) {
        std::fprintf(stderr, "the bot joins rooms on the loopback address only\n");
        return 2;
    }
    const QString secretFile = Option(args, "--secret-file", {});
    int seat = 0;
    QByteArray secret;
    if (!secretFile.isEmpty()) {
        QFile f(secretFile);
        if (f.open(QIODevice::ReadOnly)) {
            const QList<QByteArray> parts = f.readAll().trimmed().split(' ');
            if (parts.size() == 2) {
                seat = parts[0].toInt();
                secret = QByteArray::fromHex(parts[1]);
            }
        }
    }
    auto* client = new net::Client(&app);
    auto* bot = new net::Bot(*client, *policy, Option(args, "--seed", "7").toULongLong(), &app);
    const bool verbose = args.contains(QStringLiteral("--verbose"));
    QObject::connect(client, &net::Client::welcomed, client, [client, secretFile] {
        Print("seat " + std::to_string(client->seat()) + "\n");
        if (secretFile.isEmpty()) return;
        // Readable by the user alone from its first byte.
        QFile f(secretFile);
        const auto ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate, ownerOnly) && f.setPermissions(ownerOnly)) {
            f.write(QByteArray::number(client->seat()) + ' ' + client->secret().toHex() + '\n');
        }
    });
    if (verbose) {
        QObject::connect(bot, &net::Bot::acting, bot, [client](int64_t) {
            Print(std::string("act ") + std::string(play::PhaseName(client->view().phase)) + "\n");
        });
    }
    QObject::connect(client, &net::Client::applied, client, [client, &app](const net::Applied&) {
        if (client->view().phase == play::Phase::Ended) {
            Print("final\n" + play::StateText(client->view().state));
            app.exit(0);
        }
    });
    QObject::connect(client, &net::Client::closed, client, [&app](const QString& why) {
        std::fprintf(stderr, "the connection ended: %s\n", qPrintable(why));
        app.exit(1);
    });
    client->Join(at->Address(), at->code, seat, secret);
    return -1;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    std::unique_ptr<play::Policy> policy = play::MakePolicy(Option(args, "--policy", "random").toStdString());
    if (policy == nullptr || args.size() < 2) {
        std::fprintf(stderr, "usage: glimrow-net-bot host|join ... (see the source's opening)\n");
        return 2;
    }
    int status = -1;
    if (args[1] == QLatin1String("host")) {
        status = Host(args, app, policy);
    } else if (args[1] == QLatin1String("join")) {
        status = Join(args, app, policy);
    } else {
        std::fprintf(stderr, "usage: glimrow-net-bot host|join ...\n");
        return 2;
    }
    if (status >= 0) return status;
    QTimer::singleShot(std::clamp(Option(args, "--limit", "300").toInt(), 1, 3600) * 1000, &app, [&app] {
        std::fprintf(stderr, "gave up: the game did not end in time\n");
        app.exit(3);
    });
    return app.exec();
}
