// The host's room: joining, seats and their secrets, the checks on every client message, the host's pacing.
#include "net/room.h"

#include <QCryptographicHash>
#include <QPointer>
#include <QRandomGenerator>
#include <QWebSocket>
#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/board.h"
#include "net/gate.h"
#include "persist/hall_of_fame.h"

namespace glimrow::net {

namespace {

// The policies' source is a different stream from the match's, derived from the same seed.
constexpr uint64_t kChoiceStream = 0x9E3779B97F4A7C15ull;
// The window's die and walk ticks; the die spins at this pace at the least, so a wait for a player costs
// the host next to nothing.
constexpr int kDieTickMs = 100;
constexpr int kWalkTickMs = 100;
constexpr int kMinSpinMs = 10;
// How long a computer seat lets the die spin and thinks over a choice.
constexpr int kComputerDieMs = 600;
constexpr int kComputerThinkMs = 500;

}  // namespace

QString NewRoomCode() {
    QString code;
    constexpr quint32 n = sizeof(kRoomCodeAlphabet) - 1;
    for (int i = 0; i < kRoomCodeLength; ++i) {
        code.append(QLatin1Char(kRoomCodeAlphabet[QRandomGenerator::system()->bounded(n)]));
    }
    return code;
}

QByteArray NewSecret() {
    QByteArray s(kSecretBytes, Qt::Uninitialized);
    QRandomGenerator::system()->generate(s.begin(), s.end());
    return s;
}

QByteArray SeatDigest(const QByteArray& secret) {
    return QCryptographicHash::hash(secret, QCryptographicHash::Sha256);
}

bool SameSecret(const QByteArray& a, const QByteArray& b) {
    // The lengths are no secret (every secret has the same); the bytes are compared to the end.
    if (a.size() != b.size() || a.isEmpty()) return false;
    unsigned char diff = 0;
    for (qsizetype i = 0; i < a.size(); ++i) diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    return diff == 0;
}

struct Room::Peer {
    QWebSocket* socket = nullptr;
    bool hello = false;  // its version was heard and matched
    int seat = 0;        // 0 until it has joined
    int strikes = 0;
    QString address;     // as the limits count it
    uint64_t order = 0;  // when it came, among the room's connections
    double tokens = kBurstMessages;
    QElapsedTimer since;  // the last refill of the tokens
    QTimer joinBy;
    bool gone = false;  // its connection ended or was let go: nothing is sent to it, and Purge erases it
};

// Held by every way into the room from outside (a connection's message or end, a timer, a call of the
// host's or the server's): while any is held no peer is erased, so neither a walk over the peers nor a
// handler holding one loses it when a write ends a connection. The outermost lets the gone ones go.
class Room::Hold {
public:
    explicit Hold(Room& room) : room_(room) { ++room_.holds_; }
    ~Hold() {
        if (--room_.holds_ == 0 && room_.leaving_) room_.Purge();
    }
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;

private:
    Room& room_;
};

Room::Room(RoomSetup setup, QObject* parent)
    : QObject(parent),
      setup_(std::move(setup)),
      game_(setup_.game),
      rnd_(setup_.seed),
      choices_(setup_.seed ^ kChoiceStream),
      code_(LooksLikeRoomCode(setup_.code) ? setup_.code : NewRoomCode()) {
    for (int k = 1; k <= kMaxPlayers; ++k) {
        const auto i = static_cast<std::size_t>(k);
        seats_[i].kind = k <= game_.Allno ? setup_.seats[i] : SeatKind::Local;
        seats_[i].state = SeatState::Open;
        if (k <= game_.Allno) game_.Player[i].Computer = seats_[i].kind == SeatKind::Computer;
        if (k <= game_.Allno && seats_[i].kind == SeatKind::Remote) {
            if (setup_.digests[i].isEmpty()) {
                secrets_[i] = NewSecret();
            } else {
                // A seat of a room opened again waits for its own player, who alone holds its secret.
                seats_[i].state = SeatState::Dropped;
            }
        }
    }
    if (setup_.creator < 0 || setup_.creator > game_.Allno ||
        (setup_.creator > 0 && seats_[static_cast<std::size_t>(setup_.creator)].kind != SeatKind::Remote)) {
        setup_.creator = 0;
    }
    pace_.setSingleShot(true);
    connect(&pace_, &QTimer::timeout, this, &Room::PaceStep);
    // Every action broadcast redraws the turn's screen as the windows draw it.
    connect(this, &Room::applied, this, [this](const Applied& a) { screen_.Take(a.action, a.steps); });
    connect(&spin_, &QTimer::timeout, this, &Room::Spin);
}

Room::~Room() {
    closed_ = true;
    for (auto& [socket, peer] : peers_) {
        if (peer->gone) continue;  // let go already
        socket->disconnect(this);
        socket->abort();
        socket->deleteLater();
    }
}

bool Room::Listen(const QHostAddress& address, quint16 port) {
    if (gate_ == nullptr) {
        GateLimits limits;
        limits.maxConnections = kMaxRoomConnections;
        limits.perAddress = kMaxConnectionsPerAddress;
        limits.handshaking = kMaxWaitingConnections;
        limits.handshakeMs = kJoinWithinMs;
        gate_ = new Gate(std::move(limits), this);
        connect(gate_, &Gate::arrived, this, [this](QWebSocket* socket, const QString& key) { Adopt(socket, key); });
    }
    if (!gate_->Listen(address, port)) {
        error_ = gate_->error();
        return false;
    }
    return true;
}

quint16 Room::port() const {
    return gate_ != nullptr ? gate_->port() : 0;
}

int Room::strikes(int seat) const {
    for (const auto& [socket, peer] : peers_) {
        if (peer->seat == seat && !peer->gone) return peer->strikes;
    }
    return 0;
}

View Room::view() const {
    View v;
    v.seq = seq_;
    v.state = game_;
    v.state.GifPath.clear();
    v.state.SoundPath.clear();
    if (match_) {
        v.phase = match_->phase();
        v.back = match_->back();
        if (v.phase == play::Phase::Square || v.phase == play::Phase::Scene) match_->panel().Options(v.options);
    }
    return v;
}

// ---- connections ----

void Room::Adopt(QWebSocket* socket, const QString& address) {
    Hold hold(*this);
    if (closed_) {
        socket->close(QWebSocketProtocol::CloseCodeTooMuchData, QStringLiteral("the room is busy"));
        socket->deleteLater();
        return;
    }
    const QString key = address.isEmpty() ? AddressKey(socket->peerAddress()) : address;
    // The room full of connections that have not joined: the oldest of the address with the most of them
    // (the newcomer counted) gives way, so idle connections from one address keep nobody else out.
    std::unordered_map<QString, int> waiting{{key, 1}};
    int most = 1;
    int count = 0;
    for (const auto& [s, peer] : peers_) {
        if (peer->seat != 0 || peer->gone) continue;
        ++count;
        most = std::max(most, ++waiting[peer->address]);
    }
    if (count >= kMaxWaitingConnections) {
        QWebSocket* victim = nullptr;
        uint64_t oldest = UINT64_MAX;
        for (const auto& [s, peer] : peers_) {
            if (peer->seat == 0 && !peer->gone && waiting[peer->address] == most && peer->order < oldest) {
                oldest = peer->order;
                victim = s;
            }
        }
        if (victim == nullptr) {  // the newcomer's address alone has the most: it is the one that goes
            socket->close(QWebSocketProtocol::CloseCodeTooMuchData, QStringLiteral("the room is busy"));
            socket->deleteLater();
            emit refused(0, QLatin1String(kErrLimit), QStringLiteral("the room is busy"));
            return;
        }
        Drop(victim, QStringLiteral("the room is busy"));
        emit refused(0, QLatin1String(kErrLimit), QStringLiteral("the room is busy"));
    }
    Peer& p = AddPeer(socket);
    p.address = key;
    p.order = ++arrivals_;
    Send(socket, Hello{kProtocolVersion});
}

void Room::AdoptCreator(QWebSocket* socket) {
    Hold hold(*this);
    if (closed_ || setup_.creator == 0) {
        socket->close(QWebSocketProtocol::CloseCodeGoingAway, QStringLiteral("the room is closed"));
        socket->deleteLater();
        return;
    }
    Peer& p = AddPeer(socket);
    p.hello = true;
    Seat(p, setup_.creator);
}

Room::Peer& Room::AddPeer(QWebSocket* socket) {
    // Qt refuses anything far larger before it is held whole; the reader refuses the rest with an answer.
    socket->setMaxAllowedIncomingMessageSize(static_cast<quint64>(4 * kMaxMessageBytes));
    socket->setMaxAllowedIncomingFrameSize(static_cast<quint64>(4 * kMaxMessageBytes));
    auto peer = std::make_unique<Peer>();
    peer->socket = socket;
    peer->since.start();
    peer->joinBy.setSingleShot(true);
    // Queued: the timer belongs to the peer that Drop lets go.
    connect(
        &peer->joinBy, &QTimer::timeout, this,
        [this, guard = QPointer<QWebSocket>(socket)] {
            Hold hold(*this);
            if (guard) Drop(guard, QStringLiteral("no seat was asked for in time"));
        },
        Qt::QueuedConnection);
    peer->joinBy.start(kJoinWithinMs);
    connect(socket, &QWebSocket::binaryMessageReceived, this,
            [this, socket](const QByteArray& bytes) { Received(socket, bytes); });
    connect(socket, &QWebSocket::textMessageReceived, this,
            [this, socket](const QString&) { Received(socket, QByteArray()); });
    // Also in the middle of a write of the room's own (a failed one ends its connection at once).
    connect(socket, &QWebSocket::disconnected, this, [this, socket] {
        Hold hold(*this);
        const auto it = peers_.find(socket);
        if (it != peers_.end()) Leave(*it->second);
    });
    return *peers_.emplace(socket, std::move(peer)).first->second;
}

void Room::Send(QWebSocket* socket, const Message& m) {
    socket->sendBinaryMessage(Write(m));
    socket->flush();
}

void Room::Refuse(Peer& p, const char* code, const QString& reason, bool strike) {
    if (p.gone) return;
    Send(p.socket, Error{QLatin1String(code), reason});
    emit refused(p.seat, QLatin1String(code), reason);
    if (strike && ++p.strikes >= kMaxStrikes) Drop(p.socket, QStringLiteral("too many refused messages"));
}

// The room lets the connection go; its seat (if any) waits for its player. Safe to call twice.
void Room::Drop(QWebSocket* socket, const QString& why) {
    const auto it = peers_.find(socket);
    if (it == peers_.end() || it->second->gone) return;
    Leave(*it->second);
    socket->close(QWebSocketProtocol::CloseCodePolicyViolated, why);
}

// The connection is done with: let go at once, its peer only marked (under a Hold, always) until Purge.
void Room::Leave(Peer& p) {
    Q_ASSERT(holds_ > 0);
    if (p.gone) return;
    p.gone = true;
    p.joinBy.stop();
    p.socket->disconnect(this);
    p.socket->deleteLater();
    leaving_ = true;
}

// The peers marked gone are erased, with no Hold left standing; a seat among them waits for its player.
// Telling the others may end more connections: it goes on until none is left.
void Room::Purge() {
    ++holds_;
    while (leaving_) {
        leaving_ = false;
        std::vector<int> dropped;
        for (auto it = peers_.begin(); it != peers_.end();) {
            if (!it->second->gone) {
                ++it;
                continue;
            }
            const int seat = it->second->seat;
            it = peers_.erase(it);
            if (seat == 0 || closed_) continue;
            SeatInfo& s = seats_[static_cast<std::size_t>(seat)];
            if (s.kind != SeatKind::Remote) continue;
            s.state = SeatState::Dropped;
            dropped.push_back(seat);
        }
        if (dropped.empty()) continue;
        BroadcastSeats();
        for (const int seat : dropped) emit seatDropped(seat);
    }
    --holds_;
}

void Room::Received(QWebSocket* socket, const QByteArray& bytes) {
    Hold hold(*this);
    const auto it = peers_.find(socket);
    if (it == peers_.end() || it->second->gone || closed_) return;
    Peer& p = *it->second;
    // The budget: tokens refill with time up to the burst; an empty purse refuses the message.
    p.tokens =
        std::min(kBurstMessages, p.tokens + kMessagesPerSecond * static_cast<double>(p.since.restart()) / 1000.0);
    if (p.tokens < 1.0) {
        Refuse(p, kErrFlood, QStringLiteral("too many messages"));
        return;
    }
    p.tokens -= 1.0;
    if (bytes.isEmpty()) {
        Refuse(p, kErrMalformed, QStringLiteral("messages are binary CBOR"));
        return;
    }
    const ReadResult r = Read(bytes);
    if (!r) {
        Refuse(p, kErrMalformed, QString::fromStdString(r.refused));
        return;
    }
    Handle(p, r.message);
}

void Room::Handle(Peer& p, const Message& m) {
    if (const auto* hello = std::get_if<Hello>(&m)) {
        if (p.hello) {
            Refuse(p, kErrUnexpected, QStringLiteral("hello was said already"));
        } else if (hello->version != kProtocolVersion) {
            Send(p.socket, Error{QLatin1String(kErrVersion), VersionMismatch(kProtocolVersion, hello->version)});
            Drop(p.socket, VersionMismatch(kProtocolVersion, hello->version));
        } else {
            p.hello = true;
        }
        return;
    }
    if (!p.hello) {
        Refuse(p, kErrUnexpected, QStringLiteral("hello comes first"));
        return;
    }
    if (const auto* join = std::get_if<Join>(&m)) {
        HandleJoin(p, *join);
    } else if (const auto* act = std::get_if<net::Act>(&m)) {
        HandleAct(p, *act);
    } else if (std::holds_alternative<Begin>(m) || std::holds_alternative<HandOver>(m)) {
        HandleCreator(p, m);
    } else {
        Refuse(p, kErrUnexpected, QStringLiteral("the host sends that message, not a player"));
    }
}

void Room::HandleJoin(Peer& p, const Join& j) {
    if (p.seat != 0) {
        Refuse(p, kErrUnexpected, QStringLiteral("this connection has a seat already"));
        return;
    }
    if (!SameSecret(j.room.toUtf8(), code_.toUtf8())) {
        Refuse(p, kErrRoom, QStringLiteral("no room has that code"));
        return;
    }
    // A name goes as far as the hall of fame: one it could not keep is refused, as the name box refuses it.
    if (!j.name.isEmpty() && !persist::NameFitsHallOfFame(j.name.toStdString())) {
        Refuse(p, kErrName, QStringLiteral("that name cannot be kept"));
        return;
    }
    int seat = j.seat;
    if (seat == 0) {
        for (int k = 1; k <= game_.Allno && seat == 0; ++k) {
            const SeatInfo& s = seats_[static_cast<std::size_t>(k)];
            if (s.kind == SeatKind::Remote && s.state == SeatState::Open) seat = k;
        }
        if (seat == 0) {
            Refuse(p, kErrFull, QStringLiteral("every seat is taken"));
            return;
        }
    } else {
        // Whatever is wrong, the answer is the same: it tells nobody which seats exist or are whose.
        const auto i = static_cast<std::size_t>(seat);
        const bool ok = seat <= game_.Allno && seats_[i].kind == SeatKind::Remote &&
                        (secrets_[i].isEmpty() ? !setup_.digests[i].isEmpty() &&
                                                     SameSecret(SeatDigest(j.secret), setup_.digests[i])
                                               : SameSecret(j.secret, secrets_[i]));
        if (!ok) {
            // The seat's own player, whose seat went to the computer meanwhile, is told so (no strike).
            if (seat <= game_.Allno && !handed_[i].isEmpty() && SameSecret(SeatDigest(j.secret), handed_[i])) {
                Refuse(p, kErrHanded, QStringLiteral("the seat was handed to the computer"), false);
                return;
            }
            Refuse(p, kErrSeat, QStringLiteral("that seat cannot be taken with that secret"));
            return;
        }
        // The player is back on another connection: the old one, if any is left, is told and goes (a second
        // copy of the game that holds the same secret so never takes the seat back and forth).
        for (auto& [socket, other] : peers_) {
            if (other.get() != &p && other->seat == seat) {
                other->seat = 0;  // a connection already gone, not yet erased, no longer drops the seat
                if (other->gone) continue;
                Send(socket,
                     Error{QLatin1String(kErrTaken), QStringLiteral("the seat was taken back on another connection")});
                Drop(socket, QStringLiteral("the seat was taken back on another connection"));
                break;
            }
        }
    }
    const auto i = static_cast<std::size_t>(seat);
    // A seat of a room opened again holds its secret from the moment its player proves it.
    if (secrets_[i].isEmpty()) secrets_[i] = j.secret;
    // A player taking a seat back keeps the name and face it has: what the join window sends then is not
    // a new choice (a resumed game's players are in its story and its hall of fame by those names).
    if (j.seat != 0) {
        Seat(p, seat);
        return;
    }
    if (!match_ && !j.name.isEmpty()) game_.Player[i].Name = j.name.toStdString();
    // A face another seat shows stays that seat's: every player keeps a face of their own.
    const bool faceTaken = std::any_of(game_.Player.begin() + 1, game_.Player.begin() + 1 + game_.Allno,
                                       [&](const PlayerRecord& other) {
                                           return &other != &game_.Player[i] && other.Imgno == j.face;
                                       });
    if (!match_ && j.face != 0 && !faceTaken) game_.Player[i].Imgno = static_cast<int16_t>(j.face);
    Seat(p, seat);
}

// The connection takes the seat; its secret goes to it alone.
void Room::Seat(Peer& p, int seat) {
    const auto i = static_cast<std::size_t>(seat);
    p.seat = seat;
    p.joinBy.stop();
    seats_[i].state = SeatState::Connected;
    Send(p.socket, Welcome{seat, secrets_[i], seats_, started(), view(), setup_.creator, screen()});
    BroadcastSeats();
    emit joined(seat);
    emit seatsChanged();
}

void Room::HandleCreator(Peer& p, const Message& m) {
    if (setup_.creator == 0 || p.seat != setup_.creator) {
        Refuse(p, kErrHost, QStringLiteral("only the player who made the room may do that"));
        return;
    }
    if (std::holds_alternative<Begin>(m)) {
        if (!Start()) {
            Refuse(p, kErrRefused,
                   started() ? QStringLiteral("the game has begun already") : QStringLiteral("a seat is still open"));
        }
    } else if (!HandToComputer(std::get<HandOver>(m).seat)) {
        Refuse(p, kErrRefused, QStringLiteral("only a seat whose player is away can be handed to the computer"));
    }
}

void Room::HandleAct(Peer& p, const net::Act& a) {
    if (p.seat == 0) {
        Refuse(p, kErrUnexpected, QStringLiteral("join the room first"));
        return;
    }
    if (!match_) {
        Refuse(p, kErrRefused, QStringLiteral("the game has not started"));
        return;
    }
    if (p.seat != game_.Chara || seats_[static_cast<std::size_t>(p.seat)].kind != SeatKind::Remote) {
        Refuse(p, kErrNotYourTurn, QStringLiteral("it is not this seat's turn"));
        return;
    }
    if (a.seq != seq_) {
        // An honest client can cross the host's own pacing (a seat handed over, say): no strike.
        Refuse(p, kErrStale, QStringLiteral("the game has moved on since"), false);
        return;
    }
    const play::Result r = Apply(p.seat, a.kind, a.a, a.b);
    if (!r) {
        Refuse(p, kErrRefused, QString::fromUtf8(r.refused.data(), static_cast<qsizetype>(r.refused.size())));
        return;
    }
    // The game itself bounds how many actions it accepts: they cost nothing of the budget.
    p.strikes = std::max(0, p.strikes - 1);
    p.tokens = std::min(kBurstMessages, p.tokens + 1.0);
}

// ---- the game ----

bool Room::Start() {
    Hold hold(*this);
    if (match_ || closed_) return false;
    for (int k = 1; k <= game_.Allno; ++k) {
        const SeatInfo& s = seats_[static_cast<std::size_t>(k)];
        if (s.kind == SeatKind::Remote && s.state == SeatState::Open) return false;
        if (s.kind == SeatKind::Computer && setup_.computer == nullptr) return false;
    }
    match_.emplace(game_, rnd_, setup_.seed);
    if (setup_.history != nullptr) match_->Chronicle(setup_.history);
    BroadcastSeats();
    emit seatsChanged();
    Pace();
    return true;
}

play::Result Room::LocalAct(int seat, net::Act::Kind kind, int a, int b) {
    Hold hold(*this);
    if (!match_) return play::Result{"the game has not started", {}};
    if (seat < 1 || seat > game_.Allno || seats_[static_cast<std::size_t>(seat)].kind != SeatKind::Local) {
        return play::Result{"that seat is not played here", {}};
    }
    if (seat != game_.Chara) return play::Result{"it is not this seat's turn", {}};
    return Apply(seat, kind, a, b);
}

play::Result Room::Apply(int seat, net::Act::Kind kind, int a, int b) {
    play::Result r;
    play::Action action;
    const play::Phase was = match_->phase();
    switch (kind) {
        case net::Act::Stop:
            r = match_->StopDie();
            action = {play::Action::Die, static_cast<int16_t>(match_->spins()), game_.Steps};
            break;
        case net::Act::Walk:
            r = match_->Walk(a);
            action = {play::Action::Walk, static_cast<int16_t>(a), 0};
            break;
        case net::Act::Press:
            // An out-of-range set is refused before it becomes a ButtonSet.
            if (a < 0 || a >= play::Panel::kSets) return play::Result{"no such button set", {}};
            r = match_->Press(static_cast<ButtonSet>(a), b);
            action = {play::Action::Press, static_cast<int16_t>(a), static_cast<int16_t>(b)};
            break;
    }
    if (!r) return r;
    // A shelf good picked beside a waiting scene leaves the scene's pause running.
    const bool beside = was == play::Phase::Scene && match_->phase() == play::Phase::Scene &&
                        std::none_of(r.steps.begin(), r.steps.end(),
                                     [](const Step& s) { return std::holds_alternative<step::Pause>(s); });
    Broadcast(seat, action, r.steps);
    if (!beside) Pace();
    return r;
}

bool Room::HandToComputer(int seat) {
    Hold hold(*this);
    if (seat < 1 || seat > game_.Allno || setup_.computer == nullptr) return false;
    SeatInfo& s = seats_[static_cast<std::size_t>(seat)];
    if (s.kind != SeatKind::Remote || s.state == SeatState::Connected) return false;
    s.kind = SeatKind::Computer;
    s.state = SeatState::Open;
    // Every window shows the seat as the computer's from now on, and a resumed game keeps it so.
    game_.Player[static_cast<std::size_t>(seat)].Computer = true;
    const QByteArray& secret = secrets_[static_cast<std::size_t>(seat)];
    handed_[static_cast<std::size_t>(seat)] =
        secret.isEmpty() ? setup_.digests[static_cast<std::size_t>(seat)] : SeatDigest(secret);
    secrets_[static_cast<std::size_t>(seat)].fill('\0');
    secrets_[static_cast<std::size_t>(seat)].clear();
    BroadcastSeats();
    emit seatsChanged();
    if (match_ && seat == game_.Chara) Pace();
    return true;
}

play::Result Room::ChangePeriod(int months) {
    Hold hold(*this);
    if (!match_ || closed_) return play::Result{"the game has not started", {}};
    const play::Result r = match_->ChangePeriod(months);
    if (r) {
        Broadcast(0, {play::Action::Period, static_cast<int16_t>(months), 0}, r.steps);
        // A period that ends the game ends it when its turn passes, which the host paces as ever.
        if (match_->phase() == play::Phase::BetweenTurns || match_->phase() == play::Phase::Ended) Pace();
    }
    return r;
}

std::array<QByteArray, kMaxPlayers + 1> Room::digests() const {
    std::array<QByteArray, kMaxPlayers + 1> d{};
    for (int k = 1; k <= game_.Allno; ++k) {
        const auto i = static_cast<std::size_t>(k);
        // A seat nobody took has a secret drawn, and nobody holds it: it stays open for whoever comes.
        if (seats_[i].kind != SeatKind::Remote || seats_[i].state == SeatState::Open) continue;
        d[i] = secrets_[i].isEmpty() ? setup_.digests[i] : SeatDigest(secrets_[i]);
    }
    return d;
}

void Room::Close(const QString& why) {
    if (closed_) return;
    Hold hold(*this);
    closed_ = true;
    pace_.stop();
    spin_.stop();
    for (auto& [socket, peer] : peers_) {
        if (peer->gone) continue;
        Leave(*peer);
        socket->close(QWebSocketProtocol::CloseCodeGoingAway, why);
    }
    if (gate_ != nullptr) gate_->Close();
}

void Room::Broadcast(int seat, const play::Action& action, std::span<const Step> steps) {
    ++seq_;
    if (!steps.empty()) {
        if (const auto* pause = std::get_if<step::Pause>(&steps.back())) pauseMs_ = pause->ms;
    }
    Applied a{seat, action, Scene(steps.begin(), steps.end()), view()};
    const QByteArray bytes = Write(a);
    for (auto& [socket, peer] : peers_) {
        if (peer->seat == 0 || peer->gone) continue;
        socket->sendBinaryMessage(bytes);
        // Out now rather than on the loop's next turn: sooner, and one turn less for every connection.
        socket->flush();
    }
    emit applied(a);
}

void Room::BroadcastSeats() {
    SeatNews news{seats_, started(), {}, {}};
    for (int k = 1; k <= game_.Allno; ++k) {
        const PlayerRecord& p = game_.Player[static_cast<std::size_t>(k)];
        news.names.push_back(QString::fromStdString(p.Name));
        news.faces.push_back(p.Imgno);
    }
    const QByteArray bytes = Write(news);
    for (auto& [socket, peer] : peers_) {
        if (peer->seat == 0 || peer->gone) continue;
        socket->sendBinaryMessage(bytes);
        socket->flush();
    }
}

int Room::Wait(int ms) const {
    return static_cast<int>(std::lround(Paced(ms, setup_.speed) * setup_.timeScale));
}

// What the host does next, and when: spin the die while it waits for a player, let a scene's pause
// elapse, pass an ended turn on, play a computer seat.
void Room::Pace() {
    pace_.stop();
    spin_.stop();
    if (!match_ || closed_) return;
    const SeatKind kind = seats_[static_cast<std::size_t>(game_.Chara)].kind;
    switch (match_->phase()) {
        case play::Phase::Die:
            looked_ = {};
            spin_.start(std::max(kMinSpinMs, Wait(kDieTickMs)));
            if (kind == SeatKind::Computer) pace_.start(Wait(kComputerDieMs));
            break;
        case play::Phase::Walk:
            if (kind == SeatKind::Computer) pace_.start(Wait(kWalkTickMs));
            break;
        case play::Phase::Square:
            if (kind == SeatKind::Computer) pace_.start(Wait(kComputerThinkMs));
            break;
        case play::Phase::Scene:
            pace_.start(Wait(pauseMs_));
            break;
        case play::Phase::BetweenTurns:
            pace_.start(0);
            break;
        case play::Phase::Ended:
            emit ended();
            break;
    }
}

void Room::Spin() {
    if (!match_ || !match_->SpinDie()) spin_.stop();
}

void Room::PaceStep() {
    Hold hold(*this);
    if (!match_ || closed_) return;
    switch (match_->phase()) {
        case play::Phase::Scene: {
            const play::Result r = match_->PauseElapsed();
            if (r) Broadcast(0, {play::Action::Pause, 0, 0}, r.steps);
            Pace();
            break;
        }
        case play::Phase::BetweenTurns: {
            const play::Result r = match_->NextTurn();
            if (r) Broadcast(0, {play::Action::Next, 0, 0}, r.steps);
            Pace();
            break;
        }
        default:
            if (seats_[static_cast<std::size_t>(game_.Chara)].kind == SeatKind::Computer) PlayComputer();
            break;
    }
}

// A computer seat's move: the die stops, a way is chosen, a choice taken, as the simulator's driver does.
void Room::PlayComputer() {
    play::Policy& policy = *setup_.computer;
    std::vector<play::Option> options;
    switch (match_->phase()) {
        case play::Phase::Die:
            Apply(game_.Chara, net::Act::Stop, 0, 0);
            return;
        case play::Phase::Walk: {
            for (int d = kUp; d <= kLeft; ++d) {
                if (match_->CanWalk(d)) options.push_back({ButtonSet::Work, d});
            }
            if (options.empty()) return;
            const std::size_t k = policy.ChooseOn(game_, play::Situation{}, play::Question::Direction, options, choices_);
            Apply(game_.Chara, net::Act::Walk, options[std::min(k, options.size() - 1)].index, 0);
            return;
        }
        case play::Phase::Square: {
            match_->panel().Options(options);
            // A shelf good already picked this visit is not picked again.
            std::erase_if(options, [&](const play::Option& o) {
                return o.set == ButtonSet::Item && looked_[static_cast<std::size_t>(o.index)];
            });
            if (options.empty()) return;
            const std::size_t k =
                policy.ChooseOn(game_, play::Situation{match_->square(), &match_->session(), &match_->panel()},
                                play::Question::Choice, options, choices_);
            const play::Option o = options[std::min(k, options.size() - 1)];
            if (o.set == ButtonSet::Item) looked_[static_cast<std::size_t>(o.index)] = true;
            Apply(game_.Chara, net::Act::Press, static_cast<int>(o.set), o.index);
            return;
        }
        default:
            return;
    }
}

}  // namespace glimrow::net
