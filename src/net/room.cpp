// The host's room: joining, seats and their secrets, the checks on every client message, the host's pacing.
#include "net/room.h"

#include <QCryptographicHash>
#include <QPointer>
#include <QRandomGenerator>
#include <QTcpServer>
#include <QTcpSocket>
#include <QWebSocket>
#include <QWebSocketServer>
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "core/board.h"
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
    double tokens = kBurstMessages;
    QElapsedTimer since;  // the last refill of the tokens
    QTimer joinBy;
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
        socket->disconnect(this);
        socket->abort();
        socket->deleteLater();
    }
}

bool Room::Listen(const QHostAddress& address, quint16 port) {
    if (server_ == nullptr) {
        server_ = new QWebSocketServer(QStringLiteral("Glimrow Street"), QWebSocketServer::NonSecureMode, this);
        server_->setMaxPendingConnections(kMaxWaitingConnections);
        server_->setHandshakeTimeout(std::chrono::milliseconds(kJoinWithinMs));
        connect(server_, &QWebSocketServer::newConnection, this, &Room::Accept);
        // The room listens itself and hands each connection to the WebSocket server, so that its TCP socket
        // can send small messages at once (the WebSocket server keeps its own sockets out of reach).
        tcp_ = new QTcpServer(this);
        tcp_->setMaxPendingConnections(kMaxWaitingConnections);
        connect(tcp_, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* s = tcp_->nextPendingConnection()) {
                s->setSocketOption(QAbstractSocket::LowDelayOption, 1);
                server_->handleConnection(s);
            }
        });
    }
    if (!tcp_->listen(address, port)) {
        error_ = tcp_->errorString();
        return false;
    }
    return true;
}

quint16 Room::port() const {
    return tcp_ != nullptr ? tcp_->serverPort() : 0;
}

int Room::strikes(int seat) const {
    for (const auto& [socket, peer] : peers_) {
        if (peer->seat == seat) return peer->strikes;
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

void Room::Accept() {
    while (QWebSocket* socket = server_->nextPendingConnection()) Adopt(socket);
}

void Room::Adopt(QWebSocket* socket) {
    const auto waiting =
        std::count_if(peers_.begin(), peers_.end(), [](const auto& e) { return e.second->seat == 0; });
    if (closed_ || waiting >= kMaxWaitingConnections) {
        socket->close(QWebSocketProtocol::CloseCodeTooMuchData, QStringLiteral("the room is busy"));
        socket->deleteLater();
        return;
    }
    AddPeer(socket);
    Send(socket, Hello{kProtocolVersion});
}

void Room::AdoptCreator(QWebSocket* socket) {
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
            if (guard) Drop(guard, QStringLiteral("no seat was asked for in time"));
        },
        Qt::QueuedConnection);
    peer->joinBy.start(kJoinWithinMs);
    connect(socket, &QWebSocket::binaryMessageReceived, this,
            [this, socket](const QByteArray& bytes) { Received(socket, bytes); });
    connect(socket, &QWebSocket::textMessageReceived, this,
            [this, socket](const QString&) { Received(socket, QByteArray()); });
    connect(socket, &QWebSocket::disconnected, this, [this, socket] { Gone(socket); });
    return *peers_.emplace(socket, std::move(peer)).first->second;
}

void Room::Send(QWebSocket* socket, const Message& m) {
    socket->sendBinaryMessage(Write(m));
    socket->flush();
}

void Room::Refuse(Peer& p, const char* code, const QString& reason, bool strike) {
    Send(p.socket, Error{QLatin1String(code), reason});
    emit refused(p.seat, QLatin1String(code), reason);
    if (strike && ++p.strikes >= kMaxStrikes) Drop(p.socket, QStringLiteral("too many refused messages"));
}

// The connection ends; its seat (if any) waits for its player. Safe to call twice.
void Room::Drop(QWebSocket* socket, const QString& why) {
    if (peers_.find(socket) == peers_.end()) return;
    socket->close(QWebSocketProtocol::CloseCodePolicyViolated, why);
    Gone(socket);
}

void Room::Gone(QWebSocket* socket) {
    const auto it = peers_.find(socket);
    if (it == peers_.end()) return;
    const int seat = it->second->seat;
    socket->disconnect(this);
    socket->deleteLater();
    peers_.erase(it);
    if (seat == 0 || closed_) return;
    SeatInfo& s = seats_[static_cast<std::size_t>(seat)];
    if (s.kind != SeatKind::Remote) return;
    s.state = SeatState::Dropped;
    BroadcastSeats();
    emit seatDropped(seat);
}

void Room::Received(QWebSocket* socket, const QByteArray& bytes) {
    const auto it = peers_.find(socket);
    if (it == peers_.end() || closed_) return;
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
                other->seat = 0;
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
        if (seats_[i].kind != SeatKind::Remote) continue;
        d[i] = secrets_[i].isEmpty() ? setup_.digests[i] : SeatDigest(secrets_[i]);
    }
    return d;
}

void Room::Close(const QString& why) {
    if (closed_) return;
    closed_ = true;
    pace_.stop();
    spin_.stop();
    for (auto& [socket, peer] : peers_) {
        socket->disconnect(this);
        socket->close(QWebSocketProtocol::CloseCodeGoingAway, why);
        socket->deleteLater();
    }
    peers_.clear();
    if (tcp_ != nullptr) tcp_->close();
}

void Room::Broadcast(int seat, const play::Action& action, std::span<const Step> steps) {
    ++seq_;
    if (!steps.empty()) {
        if (const auto* pause = std::get_if<step::Pause>(&steps.back())) pauseMs_ = pause->ms;
    }
    Applied a{seat, action, Scene(steps.begin(), steps.end()), view()};
    const QByteArray bytes = Write(a);
    for (auto& [socket, peer] : peers_) {
        if (peer->seat == 0) continue;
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
        if (peer->seat == 0) continue;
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
