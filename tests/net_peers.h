// What the network tests play with: a player with a bot's hands, and a raw connection that sends whatever
// a test gives it and keeps every message that comes back, read as a client reads it.
#pragma once

#include <QAbstractSocket>
#include <QString>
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

}  // namespace glimrow::net
