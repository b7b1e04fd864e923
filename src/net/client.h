// A player's side of a networked game: connects to a host's room, says its version, joins with the room
// code (and the seat's secret when it comes back), keeps a mirror of the game it is shown and sends its
// own seat's actions. What the host sends is checked like anything else from the network.
#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <QString>
#include <QUrl>
#include <QWebSocket>
#include <optional>

#include "net/protocol.h"

namespace glimrow::net {

// A connected client pings the host this often and gives it up after this long without a word from it
// (a host that crashed on a network that never said so).
inline constexpr int kPingEveryMs = 1000;
inline constexpr int kSilenceMs = 5000;

class Client : public QObject {
    Q_OBJECT
public:
    explicit Client(QObject* parent = nullptr);
    ~Client() override;

    // Connects and joins: `seat` 0 asks for any seat never taken, a seat with its secret takes it back.
    void Join(const QUrl& url, const QString& room, int seat = 0, const QByteArray& secret = {},
              const QString& name = {}, int face = 0);
    // Makes a room on a game server (`server`: ws://HOST:PORT) under a new code and takes the creator's seat
    // in it; `created` tells the code, then the client is joined as after Join.
    void Create(const QUrl& server, const net::Create& room);
    // The creator's commands on a server: the game begins; a dropped seat goes to the computer. False (and
    // nothing sent) without a seat.
    bool Begin();
    bool HandOver(int seat);
    // The room's code, as asked for or as the server made it.
    const QString& room() const { return room_; }
    // This seat's action on the game as last shown. False (and nothing sent) when the game is not
    // this seat's turn here or the client has no seat.
    bool Act(net::Act::Kind kind, int a = 0, int b = 0);
    void Leave();

    bool joined() const { return seat_ != 0; }
    int seat() const { return seat_; }
    // The seat's secret, for coming back: kept by the player's computer, never shown.
    const QByteArray& secret() const { return secret_; }
    const View& view() const { return view_; }
    const Seats& seats() const { return seats_; }
    bool started() const { return started_; }
    // Whether this seat is the one that made the room on a game server: it alone begins the game and
    // hands dropped seats to the computer, also after coming back with its link.
    bool creating() const { return seat_ != 0 && creator_ == seat_; }
    bool myTurn() const;
    // Why the connection ended (empty while it stands or before it began).
    const QString& why() const { return why_; }

signals:
    void created(const QString& code);
    void welcomed();
    void applied(const glimrow::net::Applied& a);
    void seatsChanged();
    void refused(const QString& code, const QString& reason);
    void closed(const QString& why);

private:
    void Received(const QByteArray& bytes);
    void End(const QString& why);

    QWebSocket socket_;
    QTimer ping_;
    QElapsedTimer heard_;  // since the host last said anything, a pong included
    QString room_;
    int askSeat_ = 0;
    QByteArray askSecret_;
    std::optional<net::Create> create_;
    QString name_;
    int face_ = 0;
    bool hello_ = false;
    int seat_ = 0;
    QByteArray secret_;
    View view_;
    Seats seats_{};
    bool started_ = false;
    int creator_ = 0;
    QString why_;
    bool ended_ = false;
};

}  // namespace glimrow::net
