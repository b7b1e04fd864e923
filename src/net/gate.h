// Where connections come in, for the host's room and the game server alike. Every connection is counted
// from the moment it is accepted: against the limit of its address and of all connections, and, until its
// WebSocket handshake is whole, against a deadline and a bound on connections still in their handshake.
// When that bound is reached (or the process is out of descriptors), the oldest handshaking connection of
// the busiest address goes, so that a flood from one address cannot keep a player from another out. Out of
// descriptors with nothing to let go, new connections are accepted and closed at once with a descriptor
// kept in reserve, and accepting pauses a moment: no spinning on a listening socket that stays ready.
#pragma once

#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>
#include <cstdint>
#include <map>
#include <memory>
#include <unordered_map>

class QSocketNotifier;
class QTcpServer;
class QTcpSocket;
class QWebSocket;
class QWebSocketServer;

namespace glimrow::net {

// The address a limit counts a connection under: IPv4 as itself (an IPv4-mapped IPv6 address too), IPv6 by
// its /64 network (what one subscriber is usually given), never with a scope. Empty for no address.
QString AddressKey(const QHostAddress& address);
// The same for an address given as text (an X-Real-IP header); empty for text that is no address.
QString AddressKey(const QString& text);

// Every connection is a file: the soft limit is raised to the hard one. Call once at start.
void RaiseFileLimit();

struct GateLimits {
    int maxConnections = 10'000;  // at once, from accept to close
    int perAddress = 32;          // from one address (AddressKey) at once, from accept to close
    int handshaking = 256;        // still in their WebSocket handshake at once
    int handshakeMs = 15'000;     // from accept to a whole handshake
    // Proxies whose connections are not counted under their own address: the owner counts each under the
    // address the proxy names (Count).
    QList<QHostAddress> trustedProxies;
};

class Gate : public QObject {
    Q_OBJECT
public:
    explicit Gate(GateLimits limits, QObject* parent = nullptr);
    ~Gate() override;

    // Listens; port 0 takes any free port. False (with `error()`) when it cannot.
    bool Listen(const QHostAddress& address, quint16 port);
    quint16 port() const;
    QString error() const { return error_; }
    // No more connections; those still in their handshake go.
    void Close();

    int connections() const;
    int handshaking() const;
    bool Trusted(const QHostAddress& peer) const;
    // Counts a connection that came through a trusted proxy under the address the proxy named, until the
    // connection goes. False (nothing counted) when that address has its limit already.
    bool Count(QObject* socket, const QString& key);

signals:
    // A connection whose handshake was whole in time, counted under `key` (a trusted proxy's own: the
    // owner counts it again under the address the proxy names). The receiver owns the socket.
    void arrived(QWebSocket* socket, const QString& key);
    // A connection let go by a limit: why (one of a few fixed reasons, for a log that counts them) and
    // the address.
    void refused(const QString& why, const QString& key);

private:
    struct State;
    void Readable();
    bool TakeOne();
    void Take(int fd);
    void OutOfFiles();
    bool Evict(const QString& why);
    void LetGo(uint64_t id, const QString& why);
    void Expire();
    void Arm();
    void Upgraded();

    GateLimits limits_;
    std::shared_ptr<State> state_;
    QTcpServer* listener_ = nullptr;
    QSocketNotifier* notifier_ = nullptr;
    QWebSocketServer* ws_ = nullptr;
    QTimer deadline_;
    QTimer resume_;
    int reserve_ = -1;  // a descriptor kept to accept and close one connection when out of them
    QString error_;
};

}  // namespace glimrow::net
