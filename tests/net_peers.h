// What the network tests play with: a player with a bot's hands, a raw connection that sends whatever
// a test gives it and keeps every message that comes back, read as a client reads it, and rooms whose
// players all hang up at once.
#pragma once

#include <netinet/in.h>
#include <sys/socket.h>

#include <QAbstractSocket>
#include <QDir>
#include <QHostAddress>
#include <QPointer>
#include <QString>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>
#include <QWebSocket>
#include <QtTest>
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "net/bot.h"
#include "net/client.h"
#include "net/protocol.h"
#include "play/policy.h"
#include "play/record.h"

namespace glimrow::net {

// A player with a bot's hands.
struct Player {
    std::unique_ptr<Client> client = std::make_unique<Client>();
    std::unique_ptr<Bot> bot;
    Player(play::Policy& policy, uint64_t seed) : bot(std::make_unique<Bot>(*client, policy, seed)) {}
};

// A game's final state as text, for comparing across computers.
inline std::string Final(const GameState& m) {
    return play::StateText(m);
}

// A connection that sends whatever a test gives it and keeps every message that comes back.
struct RawPeer {
    static constexpr int kReplyMs = 5'000;

    QWebSocket ws;
    std::vector<Message> got;
    std::vector<std::string> unreadable;
    bool closed = false;

    // `path`: the room's code after the address ("/CODE"), or nothing.
    explicit RawPeer(quint16 port, const QString& path = {}) {
        QObject::connect(&ws, &QWebSocket::binaryMessageReceived, [this](const QByteArray& b) {
            ReadResult r = Read(b);
            if (r) {
                got.push_back(std::move(r.message));
            } else {
                unreadable.push_back(r.refused);
            }
        });
        QObject::connect(&ws, &QWebSocket::disconnected, [this] { closed = true; });
        ws.open(QUrl(QStringLiteral("ws://127.0.0.1:%1%2").arg(port).arg(path)));
    }
    // Whether the connection stands (false once the other side closed it).
    bool Open() {
        return QTest::qWaitFor([this] { return ws.state() == QAbstractSocket::ConnectedState || closed; }, kReplyMs) &&
               !closed;
    }
    void Send(const Message& m) { ws.sendBinaryMessage(Write(m)); }
    // The first message of kind T from index `from` on that `fits`, waiting for it.
    template <typename T>
    const T* Next(std::size_t from, const std::function<bool(const T&)>& fits = {}) {
        const T* found = nullptr;
        (void)QTest::qWaitFor(
            [&] {
                for (std::size_t i = from; i < got.size() && found == nullptr; ++i) {
                    const T* m = std::get_if<T>(&got[i]);
                    if (m != nullptr && (!fits || fits(*m))) found = m;
                }
                return found != nullptr;
            },
            kReplyMs);
        return found;
    }
};

// Every connection of this process to one of `ports` ends with a reset when it is closed (a linger of
// nothing), as one does whose computer went away: the other side's next write to it fails. Returns how many.
inline int ResetOnClose(const std::vector<quint16>& ports) {
    int marked = 0;
    const QStringList fds =
        QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& name : fds) {
        bool ok = false;
        const int fd = name.toInt(&ok);
        sockaddr_storage peer{};
        socklen_t size = sizeof peer;
        if (!ok || ::getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &size) != 0) continue;
        in_port_t at = 0;
        if (peer.ss_family == AF_INET) at = reinterpret_cast<const sockaddr_in*>(&peer)->sin_port;
        if (peer.ss_family == AF_INET6) at = reinterpret_cast<const sockaddr_in6*>(&peer)->sin6_port;
        const linger none{1, 0};
        const bool ours = std::find(ports.begin(), ports.end(), ntohs(at)) != ports.end();
        if (ours && ::setsockopt(fd, SOL_SOCKET, SO_LINGER, &none, sizeof none) == 0) ++marked;
    }
    return marked;
}

// When every player of a room hangs up: as the creator asks the game to begin, in the middle of the game,
// or at the end's ceremony.
enum class HangUp { AtBegin, MidGame, AtCeremony };

inline const char* Name(HangUp at) {
    switch (at) {
        case HangUp::AtBegin:
            return "at the begin";
        case HangUp::MidGame:
            return "mid-game";
        case HangUp::AtCeremony:
            return "at the ceremony";
    }
    return "";
}

// One room's players, every one joined, its creator (the seat that begins) first: connections that only
// ask to begin, or players with a bot's hands.
struct Party {
    std::vector<std::unique_ptr<RawPeer>> raw;
    std::vector<std::unique_ptr<Player>> players;
};

// The creators begin, and when every room has come to the moment, every player of every room hangs up at
// once, each connection to one of `ports` ending with a reset. A creator that hangs up at the begin is a raw
// connection: its begin leaves at once and the reset right after it. False if a room never came to the
// moment within `ms` (they hang up all the same).
inline bool HangUpTogether(HangUp at, std::vector<Party>& parties, const std::vector<quint16>& ports, int ms) {
    bool reached = true;
    for (Party& party : parties) {
        if (!party.raw.empty()) {
            party.raw.front()->Send(Begin{});
            party.raw.front()->ws.flush();
        } else if (party.players.empty() || !party.players.front()->client->Begin()) {
            reached = false;
        }
    }
    if (at != HangUp::AtBegin) {
        const auto there = [at](const std::unique_ptr<Player>& p) {
            const View& v = p->client->view();
            return at == HangUp::MidGame ? v.seq >= 12 : v.phase == play::Phase::Ended;
        };
        reached = reached && QTest::qWaitFor(
                                 [&] {
                                     return std::all_of(parties.begin(), parties.end(), [&](const Party& party) {
                                         return std::all_of(party.players.begin(), party.players.end(), there);
                                     });
                                 },
                                 ms);
    }
    if (ResetOnClose(ports) == 0) reached = false;
    parties.clear();
    return reached;
}

// A network between a player and a host on the loopback address that the test can cut: every connection
// through it is relayed to the host's port; Cut ends them all at once as a lost network does (the host
// sees its sockets close, the player's computer sees the connection go), and while it refuses, a new
// connection is closed as soon as it comes.
struct Relay {
    QTcpServer server;
    quint16 to = 0;
    bool refusing = false;
    int connections = 0;  // accepted, refused ones too
    std::vector<std::pair<QPointer<QTcpSocket>, QPointer<QTcpSocket>>> pairs;

    explicit Relay(quint16 hostPort) : to(hostPort) {
        QObject::connect(&server, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* in = server.nextPendingConnection()) {
                ++connections;
                if (refusing) {
                    in->abort();
                    in->deleteLater();
                    continue;
                }
                auto* out = new QTcpSocket(in);
                QObject::connect(in, &QTcpSocket::readyRead, out, [in, out] {
                    if (out->state() == QAbstractSocket::ConnectedState) out->write(in->readAll());
                });
                QObject::connect(out, &QTcpSocket::connected, in, [in, out] { out->write(in->readAll()); });
                QObject::connect(out, &QTcpSocket::readyRead, in, [in, out] { in->write(out->readAll()); });
                QObject::connect(out, &QTcpSocket::disconnected, in, [in] { in->disconnectFromHost(); });
                QObject::connect(in, &QTcpSocket::disconnected, in, [in, out] {
                    out->disconnectFromHost();
                    in->deleteLater();
                });
                out->connectToHost(QHostAddress::LocalHost, to);
                pairs.emplace_back(in, out);
            }
        });
        (void)server.listen(QHostAddress::LocalHost, 0);
    }
    quint16 port() const { return server.serverPort(); }
    // Every connection through it ends now, on both sides.
    void Cut() {
        for (auto& [in, out] : pairs) {
            if (out != nullptr) out->abort();
            if (in != nullptr) in->abort();
        }
        pairs.clear();
    }
};

}  // namespace glimrow::net
