// A player's side of a networked game: connects to a host's room, says its version, joins with the room
// code (and the seat's secret when it comes back), keeps a mirror of the game it is shown and sends its
// own seat's actions. What the host sends is checked like anything else from the network.
#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QUrl>
#include <QWebSocket>
#include <memory>
#include <optional>

#include "net/protocol.h"

namespace glimrow::net {

// A connected client pings the host this often and gives it up after this long without a word from it
// (a host that crashed on a network that never said so).
inline constexpr int kPingEveryMs = 1000;
inline constexpr int kSilenceMs = 5000;
// A seated client that loses its connection comes back by itself with its seat's secret for this long,
// its tries spaced from the first to the longest pause, each given up after its own while.
inline constexpr int kRejoinWithinMs = 60'000;
inline constexpr int kRetryFirstMs = 500;
inline constexpr int kRetryLongestMs = 5'000;
inline constexpr int kTryWithinMs = 5'000;

// Why a client's connection ended, for the windows to tell the player.
enum class Ending {
    None,        // it stands, or never began
    Lost,        // the connection went and did not come back (the host or the network went)
    Left,        // this player left
    Version,     // the host plays another version of the protocol
    Untrusted,   // the server's TLS certificate is not trusted here
    Refused,     // the host refused the seat asked for (a wrong code, no seat, a secret that does not fit)
    Handed,      // the seat went to the computer while its player was away
    Taken,       // the seat was taken back on another connection (another copy of the game, with its secret)
    Restarting,  // the game server is restarting
};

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
    // The seat of the player who made the room on a game server (0: a host's room).
    int creator() const { return creator_; }
    bool myTurn() const;
    // Why the connection ended (empty while it stands or before it began).
    const QString& why() const { return why_; }
    Ending ending() const { return ending_; }
    // A seated client whose connection goes tries to take its seat back for `ms` (0: it ends at once, the
    // default), saying `reconnecting` and then `welcomed` again or `closed`.
    void SetRejoin(int ms) { rejoinMs_ = ms; }
    bool retrying() const { return retrying_; }
    // What the host's window shows of the turn in play, as the seat's Welcome last told it.
    const Scene& screen() const { return screen_; }

signals:
    void created(const QString& code);
    void welcomed();
    void applied(const glimrow::net::Applied& a);
    void seatsChanged();
    void refused(const QString& code, const QString& reason);
    void closed(const QString& why);
    // The connection went; the client is trying to take its seat back.
    void reconnecting();

private:
    void Received(const QByteArray& bytes);
    void End(const QString& why, Ending ending = Ending::Lost);
    // The socket went (or never came): a seated client tries again while it may, else it ends.
    void Lost(const QString& why, Ending ending = Ending::Lost);
    void Open();
    void StopTrying();
    void Retry();

    std::unique_ptr<QWebSocket> socket_;
    QUrl url_;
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
    Ending ending_ = Ending::None;
    bool ended_ = false;
    bool leaving_ = false;
    Scene screen_;
    // Coming back after a lost connection.
    int rejoinMs_ = 0;
    bool retrying_ = false;
    bool restarting_ = false;  // the server said it restarts
    int retryMs_ = kRetryFirstMs;
    QElapsedTimer lostFor_;
    QTimer retry_;
    QTimer tryBy_;
};

}  // namespace glimrow::net
