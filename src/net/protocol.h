// The messages of network play and their wire form: one CBOR map per WebSocket binary message, its
// "type" naming it and every field named. The reader takes untrusted bytes: the size, the type and every
// field (kind, range, length) are checked before a message is handed on, and a bad one is refused with
// its reason. Nothing here knows a socket; the room and the client send and read through it.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QUrl>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "core/module1.h"
#include "core/scene.h"
#include "play/match.h"
#include "play/panel.h"

namespace glimrow::net {

// Raised whenever the meaning of a message changes; both sides say theirs first and differing
// versions never play together.
inline constexpr int kProtocolVersion = 2;
// Far beyond the largest message a game sends (a long scene with the whole state: a few kilobytes).
inline constexpr qsizetype kMaxMessageBytes = 64 * 1024;
inline constexpr qsizetype kMaxTextBytes = 2048;  // one text of a step, in UTF-8
inline constexpr std::size_t kMaxSteps = 256;     // steps one action shows
inline constexpr qsizetype kSecretBytes = 16;     // a seat's secret: 128 random bits
inline constexpr qsizetype kRoomCodeLength = 10;
// No 0/O, 1/I/L: a code read aloud or copied by hand comes out the same.
inline constexpr char kRoomCodeAlphabet[] = "ABCDEFGHJKMNPQRSTUVWXYZ23456789";

// What sits in a seat of a networked game.
enum class SeatKind : int8_t {
    Local,     // a person at the host's computer
    Computer,  // the host's computer player
    Remote,    // a person on another computer
};
// Where a remote seat stands.
enum class SeatState : int8_t {
    Open,       // never taken
    Connected,  // its player is connected
    Dropped,    // its player's connection is gone; the seat waits for the player's secret
};

struct SeatInfo {
    SeatKind kind = SeatKind::Local;
    SeatState state = SeatState::Open;
    bool operator==(const SeatInfo&) const = default;
};
using Seats = std::array<SeatInfo, kMaxPlayers + 1>;  // 1-based, as the players

// The game as every computer is shown it after an action: the whole state (without the host's own
// folders), where the turn stands and the choices the current player may take. Clients never hold the
// random source: what the die and the squares draw reaches them only as the outcome.
struct View {
    int64_t seq = 0;  // how many actions the host has sent; an action names the view it answers
    GameState state;
    play::Phase phase = play::Phase::Die;
    int back = -1;                      // the way back in a walk, -1 at its first step
    std::vector<play::Option> options;  // the usable choices of the open square
};

// Both sides' first message.
struct Hello {
    int version = kProtocolVersion;
};
// A client asks for a seat of the room: seat 0 for any seat never taken, or a seat and its secret to
// take it back. A name and face (face 0: keep the host's) count only before the game starts.
struct Join {
    QString room;
    int seat = 0;
    QByteArray secret;
    QString name;
    int face = 0;
};
// The action of the seat whose turn it is, on the view `seq`.
struct Act {
    enum Kind : int8_t { Stop, Walk, Press };
    int64_t seq = 0;
    Kind kind = Stop;
    int a = 0;  // Walk: the direction; Press: the button set
    int b = 0;  // Press: the index
};
// To the client that joined: its seat, that seat's secret (to this client alone), the seats and the game.
struct Welcome {
    int seat = 0;
    QByteArray secret;
    Seats seats{};
    bool started = false;
    View view;
    int creator = 0;  // the seat of the player who made the room on a game server (0: a host's room)
    // What the windows show of the turn in play (its pictures, message, notices and choices with their
    // captions), as steps that redraw it on a window that saw none of the turn; empty between turns.
    // Optional on the wire: a host that sends none leaves a player to the turn's plain start.
    Scene screen;
};
// An action the host's match took, with the steps it showed and the game after it.
struct Applied {
    int seat = 0;  // who acted: a player, or 0 for the host's own pacing
    play::Action action;
    Scene steps;
    View view;
};
// The seats changed (a player joined, dropped, a seat handed to the computer, the game started), with the
// players' names and faces as they stand: a joining player's own count until the start.
struct SeatNews {
    Seats seats{};
    bool started = false;
    std::vector<QString> names;  // players 1.. in order
    std::vector<int> faces;
};
// A refusal: nothing changed. `code` is for programs, `reason` for people and logs.
struct Error {
    QString code;
    QString reason;
};

// A player asks a game server for a room of its own, whose code is the last part of the address it
// connected to, and takes `seat` in it. Every seat is a person on the network or the server's computer
// player; the creator names every seat and picks its face (each seat a face of its own), and the play
// period and the speed.
struct Create {
    int seat = 1;
    std::vector<SeatKind> seats;  // seats 1..the number of players
    std::vector<QString> names;
    std::vector<int> faces;
    int months = 12;
    int speed = 0;  // GameSpeed
};
// The server made the room: its code, for the invitation. The creator's Welcome follows.
struct Created {
    QString room;
};
// From the player who made a room on a server: the game begins (every seat on the network taken).
struct Begin {};
// From the player who made a room on a server: a dropped seat is played by the computer from now on.
struct HandOver {
    int seat = 0;
};

using Message = std::variant<Hello, Join, Act, Welcome, Applied, SeatNews, Error, Create, Created, Begin, HandOver>;

// Error codes.
inline constexpr const char* kErrVersion = "version";
inline constexpr const char* kErrMalformed = "malformed";
inline constexpr const char* kErrUnexpected = "unexpected";
inline constexpr const char* kErrRoom = "room";
inline constexpr const char* kErrSeat = "seat";
inline constexpr const char* kErrNotYourTurn = "turn";
inline constexpr const char* kErrStale = "stale";
inline constexpr const char* kErrRefused = "refused";
inline constexpr const char* kErrFlood = "flood";
inline constexpr const char* kErrFull = "full";
inline constexpr const char* kErrName = "name";
inline constexpr const char* kErrHost = "host";    // only the room's creator may do that
inline constexpr const char* kErrLimit = "limit";  // the server holds no more (rooms, connections, creations)
inline constexpr const char* kErrHanded = "handed";  // the seat whose secret this is went to the computer
inline constexpr const char* kErrTaken = "taken";    // the seat was taken back on another connection

QByteArray Write(const Message& m);

// A message read, or why not (`message` then holds nothing of the input).
struct ReadResult {
    Message message;
    std::string refused;
    explicit operator bool() const { return refused.empty(); }
};
// Never throws.
ReadResult Read(const QByteArray& bytes);

// Where a room is: the invitation link glimrow://HOST:PORT/CODE a host hands its players, or
// glimrows://HOST[:PORT]/CODE for a server behind a proxy that speaks TLS (port 443 unless named).
struct Invitation {
    QString host;
    quint16 port = 0;
    QString code;
    bool secure = false;  // TLS (wss://): the server's certificate is checked as a browser would
    QString Link() const;
    // The WebSocket address the client connects to: the code is its path, so that a proxy in front of
    // many servers can send every connection of a room to the one server holding it.
    QUrl Address() const;
};
inline constexpr quint16 kServerPort = 7420;  // a game server's port unless its address names one
inline constexpr quint16 kSecurePort = 443;
// A link as a player pastes it (spaces around it forgiven); nothing for anything else.
std::optional<Invitation> ReadInvitation(const QString& link);
// A game server's address as a player types it: HOST, HOST:PORT, [IPv6]:PORT, or a link or WebSocket
// address of one (glimrow://, glimrows://, ws://, wss://; any room code in it dropped). Without a port,
// kServerPort, or kSecurePort when secure. An Invitation with no code; nothing for anything else.
std::optional<Invitation> ReadServer(const QString& text);
// Whether a text could be a room code: its length, from the code alphabet.
bool LooksLikeRoomCode(const QString& code);
// The room code in a WebSocket address's path ("/CODE"), or nothing when the path holds none.
std::optional<QString> RoomCodeInPath(const QString& path);

// Small messages go out at once: without it the stack holds one back for the answer to the last
// (Nagle's algorithm against delayed acknowledgement), some 40 ms a move.
void SendAtOnce(QObject* webSocket);

// Why two protocol versions do not play together, naming both.
QString VersionMismatch(int ours, int theirs);

}  // namespace glimrow::net
