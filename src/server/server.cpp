// The game server's rooms, connections, limits, log, idle rooms and the state folder.
#include "server/server.h"

#include <fcntl.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QNetworkRequest>
#include <QPointer>
#include <QRandomGenerator>
#include <QWebSocket>
#include <algorithm>
#include <utility>

#include "net/gate.h"
#include "persist/durable.h"
#include "persist/hall_of_fame.h"

namespace glimrow::server {

namespace {

// Far beyond a 99-month game's record; a bigger file is no room of ours.
constexpr qint64 kMaxRoomFileBytes = 16 * 1024 * 1024;
// For each refusal reason, at most one log line a second; it is also the interval of the timer
// that reports what was left out.
constexpr int kRefusedLogEveryMs = 1000;

}  // namespace

// Only the first four characters and an ellipsis reach the log, so "ABCDEFG" logs as "ABCD…" and
// the whole code is never written there.
QString LogName(const QString& code) {
    return code.left(4) + QStringLiteral("…");
}

// A connection whose address named a room this server does not hold: it may make it.
struct Server::Lobby {
    QWebSocket* socket = nullptr;
    QString code;
    QString address;
    // Set once the client's hello names this protocol version; anything sent before that is
    // refused.
    bool hello = false;
    // Counts the refusals that did not close; reaching net::kMaxStrikes closes the connection.
    int strikes = 0;
    // Single-shot, started when the lobby is made; it refuses and closes a connection that has not
    // made a room in net::kJoinWithinMs.
    QTimer deadline;
};

// The sweep runs every quarter of the shorter of the idle and ended times, kept to between 100 ms
// and 30 s. With ended 60 and idle 1800 that is 60 * 1000 / 4 = 15000 ms; with ended 1 it is 250
// ms. Neither timer runs until Listen.
Server::Server(Config config, play::Policy& computer, std::function<void(const QString&)> log, QObject* parent)
    : QObject(parent), config_(std::move(config)), computer_(computer), log_(std::move(log)) {
    const int smallest = std::max(1, std::min(config_.idleSeconds, config_.endedSeconds));
    sweep_.setInterval(std::clamp(smallest * 1000 / 4, 100, 30'000));
    connect(&sweep_, &QTimer::timeout, this, &Server::Sweep);
    leftOut_.setInterval(kRefusedLogEveryMs);
    connect(&leftOut_, &QTimer::timeout, this, &Server::TellLeftOut);
}

// closing_ is set first so that refusals during teardown are not logged. Each lobby socket is
// unhooked before it is aborted, so its disconnected signal cannot reach LobbyGone and erase from
// lobbies_ while the loop walks it.
Server::~Server() {
    closing_ = true;
    for (auto& [socket, lobby] : lobbies_) {
        Unhook(socket);
        socket->abort();
        socket->deleteLater();
    }
    lobbies_.clear();
    rooms_.clear();
}

// The gate is made here and owned by this object. The sweep starts only once listening has worked;
// on failure error() holds the gate's reason.
bool Server::Listen() {
    net::GateLimits limits;
    limits.maxConnections = config_.maxConnections;
    limits.perAddress = config_.maxPerAddress;
    limits.handshaking = config_.maxHandshaking;
    limits.handshakeMs = config_.handshakeSeconds * 1000;
    limits.trustedProxies = config_.trustedProxies;
    gate_ = new net::Gate(std::move(limits), this);
    connect(gate_, &net::Gate::arrived, this, &Server::Arrived);
    connect(gate_, &net::Gate::refused, this, [this](const QString& why, const QString& address) {
        if (!closing_) RefusedConnection(address, why);
    });
    if (!gate_->Listen(config_.address, config_.port)) {
        error_ = gate_->error();
        return false;
    }
    sweep_.start();
    return true;
}

// Zero until Listen has made the gate.
quint16 Server::port() const {
    return gate_ != nullptr ? gate_->port() : 0;
}

int Server::connections() const {
    return gate_ != nullptr ? gate_->connections() : 0;
}

// Null for a code not held. The room is owned by rooms_ and goes when CloseRoom erases its entry.
const net::Room* Server::room(const QString& code) const {
    const auto it = rooms_.find(code);
    return it == rooms_.end() ? nullptr : it->second.room.get();
}

void Server::Log(const QString& line) const {
    if (log_) log_(line);
}

// The first refusal for a reason is always logged, since a new entry's timer is not yet valid.
// Later ones within a second of the last logged line are only counted. For example, five refusals
// in 300 ms log the first and count 4; a sixth at 1.2 s logs with "(and 4 more like it left out)".
void Server::Refused(const QString& reason, const QString& line) {
    Quiet& q = quiet_[reason];
    if (q.logged.isValid() && q.logged.elapsed() < kRefusedLogEveryMs) {
        ++q.leftOut;
        if (!leftOut_.isActive()) leftOut_.start();
        return;
    }
    Log(q.leftOut == 0 ? line : QStringLiteral("%1 (and %2 more like it left out)").arg(line).arg(q.leftOut));
    q.leftOut = 0;
    q.logged.start();
}

void Server::RefusedConnection(const QString& address, const QString& why) {
    Refused(why, QStringLiteral("refused a connection from %1: %2").arg(address, why));
}

// What a storm of refusals left out is told once it is over.
void Server::TellLeftOut() {
    // Each reason whose count is not zero and whose last line is at least a second old gets one
    // "refused N more" line. The timer stops only when no reason is still inside its second.
    bool waiting = false;
    for (auto& [reason, q] : quiet_) {
        if (q.leftOut == 0) continue;
        if (q.logged.elapsed() < kRefusedLogEveryMs) {
            waiting = true;
            continue;
        }
        Log(QStringLiteral("refused %1 more: %2").arg(q.leftOut).arg(reason));
        q.leftOut = 0;
        q.logged.start();
    }
    if (!waiting) leftOut_.stop();
}

// ---- connections ----

// A connection whose handshake is whole, counted under its address by the gate; one through a trusted
// proxy is counted again under the address the proxy names.
void Server::Arrived(QWebSocket* socket, const QString& key) {
    // The X-Real-IP header is read only from a trusted proxy and cut to 65 bytes. If it gives no
    // key, the proxy's own key stays. Count places the connection under the named address too, so
    // the per-address limit falls on the player. While closing, every arrival is closed without a
    // log line.
    QString address = key;
    bool ok = !closing_;
    if (ok && gate_->Trusted(socket->peerAddress())) {
        const QString real = net::AddressKey(QString::fromLatin1(socket->request().rawHeader("X-Real-IP").left(65)));
        if (!real.isEmpty()) address = real;
        ok = gate_->Count(socket, address);
    }
    if (!ok) {
        socket->close(QWebSocketProtocol::CloseCodePolicyViolated, QStringLiteral("too many connections"));
        socket->deleteLater();
        if (!closing_) {
            RefusedConnection(address, QStringLiteral("too many connections from one address"));
        }
        return;
    }
    Route(socket, address);
}

// A path without a code gets a Hello and an Error before the close. A code the server holds hands
// the socket to that room; any other code puts the socket in a lobby.
void Server::Route(QWebSocket* socket, const QString& address) {
    const std::optional<QString> code = net::RoomCodeInPath(socket->requestUrl().path());
    if (!code) {
        socket->sendBinaryMessage(net::Write(net::Hello{net::kProtocolVersion}));
        socket->sendBinaryMessage(net::Write(net::Error{
            QLatin1String(net::kErrRoom), QStringLiteral("the address names no room: ws://HOST:PORT/CODE")}));
        socket->close(QWebSocketProtocol::CloseCodePolicyViolated, QStringLiteral("no room code in the address"));
        socket->deleteLater();
        Refused(QStringLiteral("no room code in the address"),
                QStringLiteral("refused a connection from %1: no room code in its address").arg(address));
        return;
    }
    const auto it = rooms_.find(*code);
    if (it != rooms_.end()) {
        it->second.room->Adopt(socket, address);
        return;
    }
    // Nobody holds the room: the connection may make it.
    auto lobby = std::make_unique<Lobby>();
    lobby->socket = socket;
    lobby->code = *code;
    lobby->address = address;
    // The socket itself cuts off any frame or message larger than four times the protocol's
    // message limit, before anything is parsed.
    socket->setMaxAllowedIncomingMessageSize(static_cast<quint64>(4 * net::kMaxMessageBytes));
    socket->setMaxAllowedIncomingFrameSize(static_cast<quint64>(4 * net::kMaxMessageBytes));
    lobby->deadline.setSingleShot(true);
    // The guard makes a socket deleted before the timeout find no lobby. The connection is queued
    // because LobbyRefuse ends in LobbyGone, which destroys the Lobby and this timer; queuing
    // keeps that out of the timer's own timeout call.
    connect(
        &lobby->deadline, &QTimer::timeout, this,
        [this, guard = QPointer<QWebSocket>(socket)] {
            const auto l = guard ? lobbies_.find(guard.data()) : lobbies_.end();
            if (l != lobbies_.end())
                LobbyRefuse(*l->second, net::kErrRoom, QStringLiteral("no room was made in time"), true);
        },
        Qt::QueuedConnection);
    lobby->deadline.start(net::kJoinWithinMs);
    connect(socket, &QWebSocket::binaryMessageReceived, this,
            [this, socket](const QByteArray& bytes) { LobbyReceived(socket, bytes); });
    // A text message is passed on as empty bytes, which LobbyReceived refuses as not binary.
    connect(socket, &QWebSocket::textMessageReceived, this,
            [this, socket](const QString&) { LobbyReceived(socket, QByteArray()); });
    connect(socket, &QWebSocket::disconnected, this, [this, socket] { LobbyGone(socket); });
    lobbies_.emplace(socket, std::move(lobby));
    socket->sendBinaryMessage(net::Write(net::Hello{net::kProtocolVersion}));
}

// The lobby's hooks on a connection; its count goes on until it is gone.
void Server::Unhook(QWebSocket* socket) {
    // Only the slots this server connected on the socket are removed; the lobby's deadline timer
    // is connected elsewhere.
    disconnect(socket, &QWebSocket::binaryMessageReceived, this, nullptr);
    disconnect(socket, &QWebSocket::textMessageReceived, this, nullptr);
    disconnect(socket, &QWebSocket::disconnected, this, nullptr);
}

// Does nothing for a socket that is not in a lobby, so a second call, or a call after the socket
// moved to a room, is harmless. Erasing destroys the Lobby and its deadline timer.
void Server::LobbyGone(QWebSocket* socket) {
    const auto it = lobbies_.find(socket);
    if (it == lobbies_.end()) return;
    Unhook(socket);
    socket->deleteLater();
    lobbies_.erase(it);
}

// The log line is rate-limited by the error code. When close is set, or the strikes reach the
// limit, LobbyGone destroys l, so every caller returns at once after this call.
void Server::LobbyRefuse(Lobby& l, const char* code, const QString& reason, bool close) {
    QWebSocket* socket = l.socket;
    socket->sendBinaryMessage(net::Write(net::Error{QLatin1String(code), reason}));
    Refused(QLatin1String(code),
            QStringLiteral("refused %1 from %2: %3: %4").arg(LogName(l.code), l.address, QLatin1String(code), reason));
    if (close || ++l.strikes >= net::kMaxStrikes) {
        socket->close(QWebSocketProtocol::CloseCodePolicyViolated, reason);
        LobbyGone(socket);
    }
}

// A second hello is a strike, and a wrong version closes at once. After hello only Create can
// succeed; a Join here is refused because no room with this code was held when the connection
// arrived.
void Server::LobbyReceived(QWebSocket* socket, const QByteArray& bytes) {
    const auto it = lobbies_.find(socket);
    if (it == lobbies_.end()) return;
    Lobby& l = *it->second;
    if (bytes.isEmpty()) {
        LobbyRefuse(l, net::kErrMalformed, QStringLiteral("messages are binary CBOR"), false);
        return;
    }
    const net::ReadResult r = net::Read(bytes);
    if (!r) {
        LobbyRefuse(l, net::kErrMalformed, QString::fromStdString(r.refused), false);
        return;
    }
    if (const auto* hello = std::get_if<net::Hello>(&r.message)) {
        if (l.hello) {
            LobbyRefuse(l, net::kErrUnexpected, QStringLiteral("hello was said already"), false);
        } else if (hello->version != net::kProtocolVersion) {
            LobbyRefuse(l, net::kErrVersion, net::VersionMismatch(net::kProtocolVersion, hello->version), true);
        } else {
            l.hello = true;
        }
        return;
    }
    if (!l.hello) {
        LobbyRefuse(l, net::kErrUnexpected, QStringLiteral("hello comes first"), false);
    } else if (const auto* create = std::get_if<net::Create>(&r.message)) {
        CreateRoom(l, *create);
    } else if (std::holds_alternative<net::Join>(r.message)) {
        LobbyRefuse(l, net::kErrRoom, QStringLiteral("no room has that code"), false);
    } else {
        LobbyRefuse(l, net::kErrUnexpected, QStringLiteral("there is no room here to do that in"), false);
    }
}

// A token bucket for each address: it holds at most roomsPerMinute tokens and refills at that many
// a minute. With 10, a new address may make 10 rooms at once; 30 s after emptying it holds 5.
// since restarts on every attempt, refused ones too, so refilling counts from the last attempt.
bool Server::TakeCreation(const QString& address) {
    const double burst = std::max(1, config_.roomsPerMinute);
    auto [it, fresh] = creations_.try_emplace(address);
    Bucket& b = it->second;
    if (fresh) {
        b.tokens = burst;
    } else {
        b.tokens = std::min(burst, b.tokens + burst * static_cast<double>(b.since.elapsed()) / 60'000.0);
    }
    b.since.restart();
    if (b.tokens < 1.0) return false;
    b.tokens -= 1.0;
    return true;
}

// Checks in order: the room limit (closes), each name (a strike), the creation rate (closes), and
// the code (closes). A refused name spends no token, because the bucket is taken only after the
// names pass.
void Server::CreateRoom(Lobby& l, const net::Create& c) {
    if (static_cast<int>(rooms_.size()) >= config_.maxRooms) {
        LobbyRefuse(l, net::kErrLimit, QStringLiteral("the server holds as many rooms as it can; try again later"),
                    true);
        return;
    }
    for (const QString& name : c.names) {
        // A name goes as far as the hall of fame, as the name box has it.
        if (!persist::NameFitsHallOfFame(name.toStdString())) {
            LobbyRefuse(l, net::kErrName, QStringLiteral("that name cannot be kept"), false);
            return;
        }
    }
    if (!TakeCreation(l.address)) {
        LobbyRefuse(l, net::kErrLimit, QStringLiteral("too many rooms made from one address; wait a minute"), true);
        return;
    }
    // Two lobbies can hold the same code, so another one may have made this room since this
    // connection arrived.
    if (rooms_.count(l.code) != 0) {
        LobbyRefuse(l, net::kErrRoom, QStringLiteral("that room code is taken"), true);
        return;
    }
    net::RoomSetup setup;
    // Players are counted from 1, so seat k of the message becomes player k + 1.
    setup.game.Allno = static_cast<int16_t>(c.seats.size());
    setup.game.Monthno = static_cast<int16_t>(c.months);
    for (std::size_t k = 0; k < c.seats.size(); ++k) {
        setup.game.Player[k + 1].Name = c.names[k].toStdString();
        setup.game.Player[k + 1].Imgno = static_cast<int16_t>(c.faces[k]);
        setup.seats[k + 1] = c.seats[k];
    }
    setup.game.NewGame();
    setup.seed = QRandomGenerator::system()->generate64();
    setup.timeScale = config_.timeScale;
    setup.speed = static_cast<GameSpeed>(c.speed);
    setup.computer = &computer_;
    setup.code = l.code;
    setup.creator = c.seat;

    // Copied before erase, because erasing the lobby destroys l.
    const QString code = l.code;
    const QString address = l.address;
    QWebSocket* socket = l.socket;
    // The connection leaves the lobby for its room.
    Unhook(socket);
    lobbies_.erase(socket);

    Entry& e = rooms_[code];
    e.room = std::make_unique<net::Room>(std::move(setup));
    e.active.start();
    // Watch goes after the entry is in place, since it keeps a pointer to rooms_[code].
    Watch(code, e.room.get());
    const int remote = static_cast<int>(std::count(c.seats.begin(), c.seats.end(), net::SeatKind::Remote));
    Log(QStringLiteral("room %1 made from %2: %3 seats, %4 of people on the network, %5 months")
            .arg(LogName(code), address)
            .arg(c.seats.size())
            .arg(remote)
            .arg(c.months));
    // Created goes out before the room takes the socket, so it comes before any message the room
    // sends.
    socket->sendBinaryMessage(net::Write(net::Created{code}));
    e.room->AdoptCreator(socket);
    emit roomCreated(code);
}

// ---- rooms ----

void Server::Watch(const QString& code, net::Room* room) {
    // The lambdas keep a pointer to the entry, which they need as long as it stays in rooms_.
    // Erasing the entry destroys the room, and Qt then drops these connections.
    Entry* e = &rooms_[code];
    const QString name = LogName(code);
    connect(room, &net::Room::joined, this, [this, e, name](int seat) {
        e->Touch();
        Log(QStringLiteral("room %1: seat %2 joined").arg(name).arg(seat));
    });
    connect(room, &net::Room::seatDropped, this, [this, e, name](int seat) {
        e->Touch();
        // Drops after the game is over are not logged.
        if (!e->over) Log(QStringLiteral("room %1: seat %2 dropped").arg(name).arg(seat));
    });
    connect(room, &net::Room::refused, this, [this, name](int seat, const QString& why, const QString& reason) {
        Refused(QStringLiteral("room: ") + why,
                QStringLiteral("room %1: refused seat %2: %3: %4").arg(name).arg(seat).arg(why, reason));
    });
    connect(room, &net::Room::applied, this, [e](const net::Applied&) { e->Touch(); });
    connect(room, &net::Room::seatsChanged, this, [this, e, name, room] {
        e->Touch();
        // begun makes "the game begins" appear once.
        if (room->started() && !e->begun) {
            e->begun = true;
            Log(QStringLiteral("room %1: the game begins").arg(name));
        }
    });
    // Runs once for each room. overSince starts the ended-seconds count that Sweep checks, and the
    // save file is removed.
    connect(room, &net::Room::ended, this, [this, e, name, room, code] {
        if (e->over) return;
        e->over = true;
        e->overSince.start();
        // A game over never comes back, whatever restart comes before its room closes.
        if (!config_.stateDir.isEmpty()) QFile::remove(FileOf(code));
        Log(QStringLiteral("room %1: game over after %2 months").arg(name).arg(room->view().state.Monthno));
    });
}

// The save file goes even for a room that is not over, so a room closed for idling is not
// restored. The room is closed before its entry, and with it the room, is erased.
void Server::CloseRoom(const QString& code, const QString& why) {
    const auto it = rooms_.find(code);
    if (it == rooms_.end()) return;
    it->second.room->Close(why);
    if (!config_.stateDir.isEmpty()) QFile::remove(FileOf(code));
    Log(QStringLiteral("room %1 closed: %2").arg(LogName(code), why));
    rooms_.erase(it);
    emit roomClosed(code);
}

// The codes are gathered first because CloseRoom erases from rooms_. The qint64 product matters:
// an idle time of 30 days is 2,592,000,000 ms, more than an int holds.
void Server::Sweep() {
    std::vector<std::pair<QString, QString>> closing;
    for (const auto& [code, e] : rooms_) {
        if (e.over && e.overSince.elapsed() >= qint64{config_.endedSeconds} * 1000) {
            closing.emplace_back(code, QStringLiteral("the game is over"));
        } else if (e.Idle() >= qint64{config_.idleSeconds} * 1000) {
            closing.emplace_back(code, QStringLiteral("nothing happened for %1 s").arg(config_.idleSeconds));
        }
    }
    for (const auto& [code, why] : closing) CloseRoom(code, why);
    // An address that could make a room whole again is forgotten.
    std::erase_if(creations_, [](const auto& e) { return e.second.since.elapsed() > 60'000; });
}

// For example, code ABCD maps to ABCD.room in the state folder.
QString Server::FileOf(const QString& code) const {
    // The code is one of the code alphabet's characters only (checked wherever one comes in).
    return QDir(config_.stateDir).filePath(code + QStringLiteral(".room"));
}

// ---- the state folder ----

int Server::SaveAll(bool* ok) {
    // With no state folder nothing is written, ok stays true and 0 is returned.
    if (ok != nullptr) *ok = true;
    if (config_.stateDir.isEmpty()) return 0;
    const auto failed = [&](const QString& what) {
        Log(QStringLiteral("could not save: %1").arg(what));
        if (ok != nullptr) *ok = false;
    };
    if (!QDir().mkpath(config_.stateDir)) {
        failed(config_.stateDir);
        return 0;
    }
    // Every room is written beside its file first, the folder's disk is synced once, and then every file
    // takes its place by a rename: each file is its old whole or its new whole after a power cut.
    std::vector<QString> written;
    for (const auto& [code, e] : rooms_) {
        // Over rooms are skipped, since their file was removed when they ended, and so are closed
        // ones.
        if (e.over || e.room->closed()) continue;
        const QString temp = FileOf(code) + QStringLiteral(".new");
        QFile f(temp);
        // The room's idle time is written with it, and Restore reads it back into idleBefore.
        const QByteArray bytes = e.room->Save(e.Idle());
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size() || !f.flush()) {
            failed(temp);
            // The half-written .new file is removed; the old .room file, if any, is untouched.
            f.remove();
            continue;
        }
        f.close();
        written.push_back(code);
    }
    if (written.empty()) return 0;
    // One syncfs flushes the filesystem holding the folder, covering every .new file before any
    // rename. A failed sync is reported, but the renames still go ahead.
    const int dir = ::open(QFile::encodeName(config_.stateDir).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0 || ::syncfs(dir) != 0) failed(QStringLiteral("sync"));
    if (dir >= 0) ::close(dir);
    int saved = 0;
    for (const QString& code : written) {
        if (::rename(QFile::encodeName(FileOf(code) + QStringLiteral(".new")).constData(),
                     QFile::encodeName(FileOf(code)).constData()) != 0) {
            failed(FileOf(code));
            continue;
        }
        ++saved;
    }
    // Every file is in the same folder, so one sync of the first file's folder makes all the
    // renames lasting.
    if (!persist::SyncFolderOf(QFile::encodeName(FileOf(written.front())).toStdString()))
        failed(QStringLiteral("sync"));
    // saved counts only the renames that worked and can be fewer than the files written.
    Log(QStringLiteral("saved %1 room(s) to %2").arg(saved).arg(config_.stateDir));
    return saved;
}

// Files are read in name order. A file that cannot become a room is renamed .damaged, so it is not
// read again on the next start. A room whose game has ended is removed.
int Server::Restore() {
    if (config_.stateDir.isEmpty()) return 0;
    QDir dir(config_.stateDir);
    // A save cut short leaves its new files; the old ones stand.
    for (const QString& name : dir.entryList({QStringLiteral("*.room.new")}, QDir::Files)) dir.remove(name);
    net::RoomSetup base;
    base.timeScale = config_.timeScale;
    base.computer = &computer_;
    int restored = 0;
    for (const QString& name : dir.entryList({QStringLiteral("*.room")}, QDir::Files, QDir::Name)) {
        const QString path = dir.filePath(name);
        const QString code = QFileInfo(name).completeBaseName();
        QString why;
        std::unique_ptr<net::Room> room;
        qint64 idle = 0;
        QFile f(path);
        // A code already held is also set aside, under the same message.
        if (!net::LooksLikeRoomCode(code) || rooms_.count(code) != 0) {
            why = QStringLiteral("its name is no room code");
        } else if (!f.open(QIODevice::ReadOnly) || f.size() > kMaxRoomFileBytes) {
            why = QStringLiteral("it cannot be read");
        } else {
            room = net::Room::Restore(f.read(kMaxRoomFileBytes), base, why, nullptr, &idle);
            // The code inside the file must match its name, so ABCD.room must hold room ABCD.
            if (room && room->code() != code) {
                room.reset();
                why = QStringLiteral("it holds another room");
            }
        }
        f.close();
        if (!room) {
            Log(QStringLiteral("set aside %1: %2").arg(name, why));
            dir.rename(name, name + QStringLiteral(".damaged"));
            continue;
        }
        if (room->match() != nullptr && room->match()->phase() == play::Phase::Ended) {
            Log(QStringLiteral("removed %1: its game is over").arg(name));
            dir.remove(name);
            continue;
        }
        Entry& e = rooms_[code];
        e.room = std::move(room);
        e.active.start();
        e.idleBefore = idle;
        // A game already under way is marked begun, so "the game begins" is not logged again after
        // a restore.
        e.begun = e.room->started();
        Watch(code, e.room.get());
        const GameState& g = e.room->view().state;
        Log(e.room->started() ? QStringLiteral("room %1 restored: month %2 week %3 of %4")
                                    .arg(LogName(code))
                                    .arg(g.NowMonth)
                                    .arg(g.NowWeek)
                                    .arg(g.Monthno)
                              : QStringLiteral("room %1 restored: waiting for its players").arg(LogName(code)));
        ++restored;
    }
    return restored;
}

// closing_ refuses new arrivals without logging. Stopping the sweep keeps CloseRoom from erasing a
// room and removing its file in the moments before exit. Lobby sockets are copied out first
// because LobbyGone erases from lobbies_. Rooms are closed but left in rooms_, and their files
// stay on disk.
void Server::CloseAll(const QString& why) {
    closing_ = true;
    sweep_.stop();
    if (gate_ != nullptr) gate_->Close();
    std::vector<QWebSocket*> lobbies;
    for (const auto& [socket, lobby] : lobbies_) lobbies.push_back(socket);
    for (QWebSocket* socket : lobbies) {
        socket->close(QWebSocketProtocol::CloseCodeGoingAway, why);
        LobbyGone(socket);
    }
    for (auto& [code, e] : rooms_) e.room->Close(why);
}

}  // namespace glimrow::server
