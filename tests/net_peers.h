// What the network tests play with: a player with a bot's hands, and a raw connection that sends whatever
// a test gives it and keeps every message that comes back, read as a client reads it.
#pragma once

#include <QAbstractSocket>
#include <QHostAddress>
#include <QPointer>
#include <QString>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>
#include <QWebSocket>
#include <QtTest>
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
