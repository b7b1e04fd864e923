// The host's room: the one match of a networked game, the seats around it and the connections of the
// players on other computers. The host's match alone decides; a client only asks, for its own seat, on
// its own turn, and anything else is answered with an error that changes nothing. The host paces what no
// player decides (the die's spin, the pauses, the passing of the turn) and plays its computer seats.
#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QObject>
#include <QString>
#include <QTimer>
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>

#include "core/module1.h"
#include "core/pacing.h"
#include "core/random.h"
#include "net/protocol.h"
#include "net/screen.h"
#include "play/history.h"
#include "play/match.h"
#include "play/policy.h"

class QWebSocket;

namespace glimrow::net {

class Gate;

struct RoomSetup {
    GameState game;  // the new game: players, names, faces, the play period (NewGame already done)
    std::array<SeatKind, kMaxPlayers + 1> seats{};
    uint64_t seed = 0;       // the match's random source; it never leaves the host
    double timeScale = 1.0;  // on every wait the host paces (0: none, for tests)
    GameSpeed speed = GameSpeed::Normal;
    play::Policy* computer = nullptr;  // how the computer seats play; required when any seat is, or becomes, one
    // A room opened again (the host resumed its game): its code, and for each remote seat the digest of
    // the secret its player keeps (SeatDigest), so that only that player takes the seat back. Empty: new.
    QString code{};
    std::array<QByteArray, kMaxPlayers + 1> digests{};
    play::History* history = nullptr;  // the game's story, told by the match as it plays (none: untold)
    // A room on a game server: the seat of the player who made it, who alone begins the game and hands
    // dropped seats to the computer (0: the host plays at the computer the room runs on).
    int creator = 0;
};

// What a client may cost the room before it is sent away: a burst of messages and a steady rate after
// it (an accepted action costs nothing), and a number of refused messages (each accepted action
// forgives one).
inline constexpr double kBurstMessages = 40;
inline constexpr double kMessagesPerSecond = 20;
inline constexpr int kMaxStrikes = 10;
// Connections that have not joined yet, and how long one may take to join (and, before, to finish its
// WebSocket handshake, counted from its accept). Past the number, the oldest waiting connection of the
// address with the most of them gives way: a flood from one address keeps no player from another out.
inline constexpr int kMaxWaitingConnections = 16;
inline constexpr int kJoinWithinMs = 15'000;
// Connections from one address (net::AddressKey) at a room that listens itself, and at all.
inline constexpr int kMaxConnectionsPerAddress = 16;
inline constexpr int kMaxRoomConnections = 256;

class Room : public QObject {
    Q_OBJECT
public:
    explicit Room(RoomSetup setup, QObject* parent = nullptr);
    ~Room() override;

    // Listens for players; port 0 takes any free port. False (with `error()`) when it cannot.
    bool Listen(const QHostAddress& address, quint16 port = 0);
    // A connection a game server accepted for this room (its path named the room's code); the room owns
    // it from now on. Any path is taken by Listen too: the room code, or none from links of older versions.
    // `address`: the player's as the limits count it (AddressKey; empty: the connection's peer).
    void Adopt(QWebSocket* socket, const QString& address = {});
    // The connection of the player who made the room on a server, greeted there and its Create read:
    // it takes the creator's seat.
    void AdoptCreator(QWebSocket* socket);
    int creator() const { return setup_.creator; }
    bool closed() const { return closed_; }

    // What a server keeps of the room over its restart: the game's record, the seats, the digests of the
    // secrets of the seats taken (never a secret) and `idleMs`, how long nothing has happened in it (the
    // server's clock). A room that was saved comes back with every player away, every seat nobody took
    // still open, the game where it stood, and its idle time in `idleMs` (when given); nullptr, with why,
    // for bytes that are not such a room. `base` gives the pacing and the computer's policy.
    QByteArray Save(qint64 idleMs = 0) const;
    static std::unique_ptr<Room> Restore(const QByteArray& bytes, const RoomSetup& base, QString& why,
                                         QObject* parent = nullptr, qint64* idleMs = nullptr);
    quint16 port() const;
    QString error() const { return error_; }
    // What a player needs besides the address; it does not let anyone take a seat already taken.
    QString code() const { return code_; }

    const Seats& seats() const { return seats_; }
    bool started() const { return match_.has_value(); }
    // The game as every client is shown it.
    View view() const;
    // What the windows show of the turn in play, as steps that redraw it (sent with every Welcome).
    Scene screen() const { return screen_.Steps(); }
    // The host's match; empty before Start.
    const play::Match* match() const { return match_ ? &*match_ : nullptr; }
    int strikes(int seat) const;  // for the host's window: how badly a seat's client behaves

    // The game begins, once every remote seat has been taken. False while one has not (or if begun).
    bool Start();
    // The action of a seat the host's own player plays (SeatKind::Local). A refusal changes nothing.
    play::Result LocalAct(int seat, net::Act::Kind kind, int a = 0, int b = 0);
    // A remote seat is played by the computer from now on (its player's secret no longer takes it).
    bool HandToComputer(int seat);
    // The host changes the play period; refused as the match refuses it.
    play::Result ChangePeriod(int months);
    // What the host keeps to open the room again: the digest of each remote seat's secret (empty for
    // the others and for a seat whose player has not come yet). Never the secrets themselves.
    std::array<QByteArray, kMaxPlayers + 1> digests() const;
    // The game ends for everyone: every client is told and let go.
    void Close(const QString& why);

signals:
    void seatsChanged();
    void seatDropped(int seat);
    void applied(const glimrow::net::Applied& a);
    void ended();
    // A player took a seat (new, or back after a drop).
    void joined(int seat);
    // A message was refused (seat 0: a connection without a seat); for the log, never with a secret.
    void refused(int seat, const QString& code, const QString& reason);

private:
    struct Peer;
    class Hold;
    void Received(QWebSocket* socket, const QByteArray& bytes);
    void Leave(Peer& p);
    void Purge();
    void Handle(Peer& p, const Message& m);
    void HandleJoin(Peer& p, const Join& j);
    void HandleAct(Peer& p, const net::Act& a);
    void HandleCreator(Peer& p, const Message& m);
    Peer& AddPeer(QWebSocket* socket);
    void Seat(Peer& p, int seat);
    void Refuse(Peer& p, const char* code, const QString& reason, bool strike = true);
    void Send(QWebSocket* socket, const Message& m);
    void Drop(QWebSocket* socket, const QString& why);
    play::Result Apply(int seat, net::Act::Kind kind, int a, int b);
    void Broadcast(int seat, const play::Action& action, std::span<const Step> steps);
    void BroadcastSeats();
    void Pace();
    void PaceStep();
    void Spin();
    void PlayComputer();
    int Wait(int ms) const;

    RoomSetup setup_;
    GameState game_;
    SeededRandom rnd_;
    SeededRandom choices_;
    std::optional<play::Match> match_;
    Seats seats_{};
    std::array<QByteArray, kMaxPlayers + 1> secrets_{};
    // The digest of the secret of each seat handed to the computer, so its player is told why it is gone.
    std::array<QByteArray, kMaxPlayers + 1> handed_{};
    Screen screen_;  // what the windows show of the turn in play, for a player who comes back mid-turn
    QString code_;
    QString error_;
    int64_t seq_ = 0;
    int pauseMs_ = 0;                                      // the pause the scene waits on
    std::array<bool, play::Panel::kMaxWidgets> looked_{};  // shelf goods a computer seat picked this visit
    Gate* gate_ = nullptr;
    uint64_t arrivals_ = 0;
    // A connection that ends is marked gone at once and erased only when nothing in the room stands on
    // the peers any more (see Hold): a write that fails in the middle of a walk over them ends its
    // connection without breaking the walk.
    std::map<QWebSocket*, std::unique_ptr<Peer>> peers_;
    int holds_ = 0;
    bool leaving_ = false;  // a peer is marked gone and not yet erased
    QTimer pace_;
    QTimer spin_;
    bool closed_ = false;
};

// A room code: kRoomCodeLength characters drawn by the system's secure source from an alphabet without
// look-alikes (no 0/O, 1/I/L).
QString NewRoomCode();
// A seat's secret: kSecretBytes from the system's secure source.
QByteArray NewSecret();
// The digest of a seat's secret a host keeps in its autosave (SHA-256).
QByteArray SeatDigest(const QByteArray& secret);
// Equal bytes, compared in a time that does not depend on where they differ.
bool SameSecret(const QByteArray& a, const QByteArray& b);

}  // namespace glimrow::net
