// The game server: many rooms at once, each a net::Room with its own match, reached at ws://HOST:PORT/CODE.
// A connection whose path names a room is handed to it; one naming no room may create it with a Create
// message and becomes the seat of the player who made it. The server runs every match, so no client
// decides anything but its own seat's moves, and a creator who drops is only a dropped player.
// It keeps its limits (rooms, connections, connections from one address, rooms made from one address a
// minute), writes a log line for each event worth a look (never a seat's secret), closes idle rooms,
// and saves every room to its state folder (restored when it starts again).
#pragma once

#include <QElapsedTimer>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>
#include <map>
#include <memory>
#include <unordered_map>

#include "net/room.h"
#include "play/policy.h"

class QWebSocket;

namespace glimrow::net {
class Gate;
}

namespace glimrow::server {

struct Config {
    QHostAddress address = QHostAddress::LocalHost;
    quint16 port = 7420;
    int maxRooms = 2000;
    int maxConnections = 10'000;
    int maxPerAddress = 32;     // connections from one address at once (IPv6: one /64), from accept on
    int maxHandshaking = 512;   // connections still in their WebSocket handshake at once
    int handshakeSeconds = 15;  // from accept to a whole handshake
    int roomsPerMinute = 10;    // rooms made from one address, a burst of as many
    int idleSeconds = 30 * 60;  // a room where nothing happened for this long closes
    int endedSeconds = 60;      // a game over stays this long, for its players to see the end
    QString stateDir;           // where rooms are saved on shutdown (empty: nowhere)
    double timeScale = 1.0;     // on every pause the rooms pace (tests: small)
    // Proxies whose X-Real-IP header names the player's address (for the per-address limits).
    QList<QHostAddress> trustedProxies;
};

class Server : public QObject {
    Q_OBJECT
public:
    // `computer` plays every room's computer seats; it outlives the server. `log` takes one line per event.
    Server(Config config, play::Policy& computer, std::function<void(const QString&)> log, QObject* parent = nullptr);
    ~Server() override;

    bool Listen();
    quint16 port() const;
    QString error() const { return error_; }

    // Rooms saved in the state folder come back, every player away, idle as long as they were; a file that
    // is not a room is set aside (renamed *.damaged) and logged. Returns how many came back.
    int Restore();
    // Every room with a game not over is written to the state folder (each file whole or not at all); a
    // game's file goes as soon as the game is over, so that it never comes back. Returns how many; false
    // in `ok` if any could not be written.
    int SaveAll(bool* ok = nullptr);
    // Every connection is told and let go; the rooms stay saved.
    void CloseAll(const QString& why);

    int rooms() const { return static_cast<int>(rooms_.size()); }
    int connections() const;
    // A room by its code, or nullptr.
    const net::Room* room(const QString& code) const;

signals:
    void roomCreated(const QString& code);
    void roomClosed(const QString& code);

private:
    struct Entry {
        std::unique_ptr<net::Room> room;
        QElapsedTimer active;   // since anything last happened in it
        qint64 idleBefore = 0;  // how long nothing had happened in it when the server before this one saved it
        qint64 Idle() const { return idleBefore + active.elapsed(); }
        void Touch() {
            active.restart();
            idleBefore = 0;
        }
        bool begun = false;
        bool over = false;
        QElapsedTimer overSince;
    };
    struct Lobby;
    struct Bucket {
        double tokens = 0;
        QElapsedTimer since;
    };

    void Arrived(QWebSocket* socket, const QString& key);
    void Route(QWebSocket* socket, const QString& address);
    void LobbyReceived(QWebSocket* socket, const QByteArray& bytes);
    void LobbyRefuse(Lobby& l, const char* code, const QString& reason, bool close);
    void LobbyGone(QWebSocket* socket);
    void Unhook(QWebSocket* socket);
    void CreateRoom(Lobby& l, const net::Create& c);
    bool TakeCreation(const QString& address);
    void Watch(const QString& code, net::Room* room);
    void CloseRoom(const QString& code, const QString& why);
    void Sweep();
    QString FileOf(const QString& code) const;
    void Log(const QString& line) const;
    // A refusal's line: at most one a second for each reason, the next one telling how many were left out.
    void Refused(const QString& reason, const QString& line);
    void RefusedConnection(const QString& address, const QString& why);
    void TellLeftOut();

    Config config_;
    play::Policy& computer_;
    std::function<void(const QString&)> log_;
    net::Gate* gate_ = nullptr;
    QString error_;
    std::map<QString, Entry> rooms_;
    std::map<QWebSocket*, std::unique_ptr<Lobby>> lobbies_;
    std::unordered_map<QString, Bucket> creations_;
    struct Quiet {
        QElapsedTimer logged;  // the reason's last line
        int leftOut = 0;       // since
    };
    std::map<QString, Quiet> quiet_;  // by reason: a few fixed ones
    QTimer leftOut_;
    QTimer sweep_;
    bool closing_ = false;
};

// A room as the log names it: the start of its code, enough to tell rooms apart, not enough to join one.
QString LogName(const QString& code);

}  // namespace glimrow::server
